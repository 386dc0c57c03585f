#include <gtest/gtest.h>

#include "tests/autoplayer.h"

namespace plink {
namespace {

class WholeGame : public test::PlayTest {};

TEST_F(WholeGame, AGoodPlayerReachesTheBossInNormalAndRemix) {
  for (const char* mode : {"Normal", "Remix"}) {
    SCOPED_TRACE(mode);
    StartGame(mode);
    test::AutoPlayer player(d(), w());
    player.Play(2000);
    EXPECT_EQ(w().BackgroundNumber, 16);
    EXPECT_EQ(w().PartNumber, 16);  // every part of the last background played
    EXPECT_EQ(w().PlayState, 3);    // and the boss sequence would start
    EXPECT_EQ(w().Lives, 5);
    // Every fixture person is a bad guy, hit in the head on his first frame.
    EXPECT_EQ(w().Hits, 107);
    EXPECT_EQ(w().Score, 107 * 2500);
    EXPECT_EQ(w().Misses, 0);
  }
}

}  // namespace
}  // namespace plink
