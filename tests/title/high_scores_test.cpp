// The name entry and the table in the window: what the title says shown in the labels, the
// typed name and its button reaching the title, and the dump. The rules of the placement and
// the table are tested without a window (tests/titlegame/high_scores_test.cpp).
#include <array>
#include <string>

#include "formats/json_writer.h"
#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

struct Entry {
  int64_t score;
  const char* name;
};

class HighScoreTest : public TitleTest {
 protected:
  /// The title window comes back from a game with this score, as the play window leaves it.
  void ComeBackWith(int64_t score) {
    Seed(SaveAfterGame(score));
    Open();
  }
  void ExpectTable(const std::array<Entry, 3>& want) {
    TitleScreen& t = *title_;
    const std::array<const Label*, 3> names = {&t.lblHighScores1Name, &t.lblHighScores2Name, &t.lblHighScores3Name};
    const std::array<const Label*, 3> scores = {&t.lblHighScores1Score, &t.lblHighScores2Score, &t.lblHighScores3Score};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(names[i]->Visible) << i;
      EXPECT_EQ(names[i]->Caption, want[i].name) << i;
      EXPECT_EQ(scores[i]->Caption, std::to_string(want[i].score)) << i;
      // The file holds the same table, in lines 4..12.
      EXPECT_EQ(Line(4 + 3 * static_cast<int>(i)), std::to_string(want[i].score)) << i;
      EXPECT_EQ(Line(5 + 3 * static_cast<int>(i)), want[i].name) << i;
    }
  }
};

TEST_F(HighScoreTest, TheNameEntryIsShownAndItsButtonEntersTheName) {
  ComeBackWith(7000);
  TitleScreen& t = *title_;
  ASSERT_EQ(t.State().TitleStage, 3);
  EXPECT_EQ(t.lblNewHighScore.Caption, "New High Score - 2nd");
  EXPECT_EQ(t.lblNewHighScore2.Caption, "7000");
  EXPECT_EQ(t.lblNewHighScore3.Caption, "7000");
  EXPECT_EQ(t.lblStats1.Caption, "Hits: 42");
  EXPECT_EQ(t.lblStats2.Caption, "Hostagse Shot: 1");
  EXPECT_EQ(t.lblStats3.Caption, "Misses: 7");
  EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/highscoresbg.gif");
  for (const Element* e : std::initializer_list<const Element*>{
           &t.lblNewHighScore, &t.lblNewHighScore2, &t.lblNewHighScore3, &t.lblNewHighScore4, &t.txtNewHighScore,
           &t.cmdNewHighScore, &t.lblStats1, &t.lblStats2, &t.lblStats3}) {
    EXPECT_TRUE(e->Visible) << e->Name();
  }
  EXPECT_FALSE(t.imgModeSelect[1].Visible);
  EXPECT_FALSE(t.lblHighScores1Name.Visible);

  Type("Bob");
  Click(t.cmdNewHighScore);
  EXPECT_FALSE(t.txtNewHighScore.Visible);
  EXPECT_FALSE(t.lblNewHighScore.Visible);
  ExpectTable({{{10000, "Sonic"}, {7000, "Bob"}, {5000, "Tails"}}});
  EXPECT_TRUE(t.lblDivedor[2].Visible);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(HighScoreTest, TheNameKeepsTheFileReadableAndReturnConfirmsIt) {
  ComeBackWith(6000);
  TitleScreen& t = *title_;
  Type("Al, \"Q\" the Great Gunslinger");
  EXPECT_EQ(t.txtNewHighScore.Text, "Al Q the Gre");
  PressKey('\r');
  EXPECT_EQ(t.State().TitleStage, 3);
  EXPECT_FALSE(t.txtNewHighScore.Visible);
  EXPECT_EQ(t.lblHighScores2Name.Caption, "Al Q the Gre");
  // Read back by the next screen without a complaint.
  Click(t.imgClick2Return);
  ChooseButton(4);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.lblHighScores2Name.Caption, "Al Q the Gre");
}

TEST_F(HighScoreTest, TheDumpHoldsTheWindowsVariablesByName) {
  ComeBackWith(6000);
  JsonWriter out;
  title_->Dump(out);
  const std::string& json = out.str();
  for (const char* name :
       {"\"TitleStage\": 3", "\"ModeButtonState\": [", "\"LastScore\": 6000", "\"SettingsShown\": 0",
        "\"CodeKeyCount\": 0", "\"ChallengeInRemix\": 0", "\"GameMode\": \"Normal\"", "\"GodModeSetting\": \"Off\"",
        "\"CreditSetting\": 2", "\"HighScore3Name\": \"Knuckles\"", "\"DataFolder\""}) {
    EXPECT_NE(json.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace plink::test
