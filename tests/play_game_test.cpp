/*
 * Plays one whole game in Normal and then in Remix with an automatic player, and checks the state
 * at the end of the last background, the boss rounds, and the hand-back to the title window.
 */
#include <gtest/gtest.h>

#include "tests/autoplayer.h"

namespace plink {
namespace {

class WholeGame : public test::PlayTest {};

TEST_F(WholeGame, AGoodPlayerPlaysThroughTheBossAndTheCreditsInNormalAndRemix) {
  for (const char* mode : {"Normal", "Remix"}) {
    SCOPED_TRACE(mode);
    StartGame(mode);
    test::AutoPlayer player(d(), w());
    player.Play(2000);
    EXPECT_EQ(w().game().State().BackgroundNumber, 16);
    EXPECT_EQ(w().game().State().PartNumber, 16);  // every part of the last background played
    EXPECT_TRUE(w().tmrCutScene.Enabled);
    // Every fixture person is a bad guy, hit in the head on his first frame.
    EXPECT_EQ(w().game().State().Hits, 107);
    // 107 head shots at 2500 points each make 267500.
    EXPECT_EQ(w().game().State().Score, 107 * 2500);
    EXPECT_EQ(w().game().State().Misses, 0);

    player.PlayTheBoss(20000);
    // The length of the code typed in each of the seven boss rounds; each round adds one hit, so
    // Hits rises by exactly seven.
    const std::vector<size_t> lengths = {1, 3, 4, 5, 5, 5, 2};
    ASSERT_EQ(player.codes.size(), lengths.size()) << "one code a round, none missed";
    for (size_t r = 0; r < lengths.size(); ++r) EXPECT_EQ(player.codes[r].size(), lengths[r]) << r;
    EXPECT_FALSE(w().IsLoaded());
    EXPECT_EQ(w().game().State().Hits, 107 + 7);
    EXPECT_EQ(w().game().State().Lives, 5) << "no code entered wrong, no shot taken from the boss";
    EXPECT_EQ(w().game().State().ReturnAction, 2);
    EXPECT_TRUE(title().IsVisible());
    EXPECT_EQ(title().State().ModesUnlocked, 1);
    EXPECT_TRUE(title().txtNewHighScore.Visible) << "the score asks for a name";
  }
}

}  // namespace
}  // namespace plink
