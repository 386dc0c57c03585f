// The placement headline, the name entry and the table.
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
    PlaySaveVariables v = DefaultSave();
    v.ReturnAction = 2;
    v.Score = score;
    v.Hits = 42;
    v.HostagesShot = 1;
    v.Misses = 7;
    Seed(v);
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

TEST_F(HighScoreTest, TheHeadlineNamesThePlaceAndTheScoreGoesBelowAnEqualOne) {
  struct Case {
    int64_t score;
    const char* headline;
    std::array<Entry, 3> table;
  };
  const Case cases[] = {
      {7000, "New High Score - 2nd", {{{10000, "Sonic"}, {7000, "Bob"}, {5000, "Tails"}}}},
      {10000, "New High Score - 2nd", {{{10000, "Sonic"}, {10000, "Bob"}, {5000, "Tails"}}}},
      {10001, "New High Score - 1st", {{{10001, "Bob"}, {10000, "Sonic"}, {5000, "Tails"}}}},
      {5000, "New High Score - 3rd", {{{10000, "Sonic"}, {5000, "Tails"}, {5000, "Bob"}}}},
      {2501, "New High Score - 3rd", {{{10000, "Sonic"}, {5000, "Tails"}, {2501, "Bob"}}}},
  };
  for (const Case& c : cases) {
    Restart();
    SCOPED_TRACE(c.score);
    ComeBackWith(c.score);
    TitleScreen& t = *title_;
    ASSERT_EQ(t.State().TitleStage, 3);
    EXPECT_EQ(t.lblNewHighScore.Caption, c.headline);
    EXPECT_EQ(t.lblNewHighScore2.Caption, std::to_string(c.score));
    EXPECT_EQ(t.lblNewHighScore3.Caption, std::to_string(c.score));
    EXPECT_EQ(t.lblStats1.Caption, "Hits: 42");
    EXPECT_EQ(t.lblStats2.Caption, "Hostagse Shot: 1");
    EXPECT_EQ(t.lblStats3.Caption, "Misses: 7");
    EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/highscoresbg.gif");
    for (const Element* e : std::initializer_list<const Element*>{
             &t.lblNewHighScore, &t.lblNewHighScore4, &t.txtNewHighScore, &t.cmdNewHighScore, &t.lblStats3}) {
      EXPECT_TRUE(e->Visible) << e->Name();
    }
    EXPECT_FALSE(t.imgModeSelect[1].Visible);
    EXPECT_FALSE(t.lblHighScores1Name.Visible);
    EXPECT_EQ(Line(22), std::to_string(c.score)) << "the score waits in the file until the name comes";

    Type("Bob");
    Click(t.cmdNewHighScore);
    EXPECT_EQ(t.State().TitleStage, 3);
    EXPECT_FALSE(t.txtNewHighScore.Visible);
    EXPECT_FALSE(t.lblNewHighScore.Visible);
    EXPECT_EQ(t.State().LastScore, 0);
    EXPECT_EQ(t.State().EnteredName, "");
    ExpectTable(c.table);
    EXPECT_EQ(Line(22), "0");
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(HighScoreTest, AScoreThatBeatsNoEntryLeavesTheModeSelectUp) {
  ComeBackWith(2500);
  TitleScreen& t = *title_;
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_EQ(t.lblNewHighScore.Caption, "");
  EXPECT_FALSE(t.txtNewHighScore.Visible);
  EXPECT_TRUE(t.imgModeSelect[4].Visible);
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

TEST_F(HighScoreTest, AnEmptyNameIsEnteredAsItIs) {
  ComeBackWith(6000);
  Click(title_->cmdNewHighScore);
  ExpectTable({{{10000, "Sonic"}, {6000, ""}, {5000, "Tails"}}});
}

TEST_F(HighScoreTest, LeavingTheNameEntryLeavesTheScorePendingForTheNextWrite) {
  ComeBackWith(6000);
  TitleScreen& t = *title_;
  Type("Zed");
  Click(t.imgClick2Return);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_FALSE(t.txtNewHighScore.Visible);
  EXPECT_EQ(t.State().LastScore, 6000);
  ChooseButton(4);  // a button click writes the file, and the score with it
  ExpectTable({{{10000, "Sonic"}, {6000, ""}, {5000, "Tails"}}});
}

TEST_F(HighScoreTest, TheTableIsReadFromTheFileAndADamagedOneIsReported) {
  PlaySaveVariables v = DefaultSave();
  v.ModesUnlocked = 2;
  v.HighScore1 = 30000;
  v.HighScore1Name = "Ann";
  Seed(v);
  OpenModeSelect();
  TitleScreen& t = *title_;
  // Through the settings screen, so that the next button click does not write the file.
  OpenSettings();
  Click(t.imgClick2Cancel);
  {
    // A score changed by hand, its check value left as it was.
    std::ifstream in(SavePath(), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    all.replace(all.find("30000"), 5, "90000");
    std::ofstream(SavePath(), std::ios::binary) << all;
  }
  ChooseButton(4);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"High Score Error - Click to reset"}));
  EXPECT_EQ(t.State().TitleStage, 3);
  EXPECT_EQ(t.lblHighScores1Name.Caption, "Sonic");
  EXPECT_EQ(t.lblHighScores1Score.Caption, "10000");
  EXPECT_EQ(Line(4), "10000");
}

TEST_F(HighScoreTest, AStaleShortFileAtLoadIsReportedAndReplaced) {
  std::filesystem::create_directories(root_ / "Data");
  std::ofstream(SavePath(), std::ios::binary) << "Plinkerton Scores - Built In Anti Cheating System\r\n0\r\n";
  Open();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"High Score Error - Click to reset"}));
  EXPECT_EQ(title_->State().HighScore1, 10000);
  EXPECT_EQ(Line(5), "Sonic");
  RunUntil(9000);
  EXPECT_EQ(title_->State().TitleStage, 1) << "the intro runs as usual";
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
