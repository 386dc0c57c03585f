// The placement headline, the name entry and the table.
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/titlegame/title_test.h"

namespace plink::test {
namespace {

// One row of the high score table.
struct Entry {
  int64_t score;
  const char* name;
};

// Drives the window-free title flow through the return from a game and the high score screens.
class HighScoreFlowTest : public TitleFlowTest {
 protected:
  /// The title comes back from a game with this score, as the play window leaves it.
  void ComeBackWith(int64_t score) {
    // SaveAfterGame sets return action 2 with 42 hits, 1 hostage shot and 7 misses, so the load
    // takes the path of a finished game.
    Seed(SaveAfterGame(score));
    Open();
  }
  void ExpectTable(const std::array<Entry, 3>& want) {
    EXPECT_TRUE(screen().TableVisible);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Text(screen().TableNames[i]), want[i].name) << i;
      EXPECT_EQ(Text(screen().TableScores[i]), std::to_string(want[i].score)) << i;
      // The file holds the same table, in lines 4..12.
      EXPECT_EQ(Line(4 + 3 * static_cast<int>(i)), std::to_string(want[i].score)) << i;
      EXPECT_EQ(Line(5 + 3 * static_cast<int>(i)), want[i].name) << i;
    }
  }
  void Confirm(const std::string& name) {
    Run([&] { flow().ConfirmName(name); });
  }
};

TEST_F(HighScoreFlowTest, TheHeadlineNamesThePlaceAndTheScoreGoesBelowAnEqualOne) {
  struct Case {
    int64_t score;
    const char* headline;
    std::array<Entry, 3> table;
  };
  // The table starts as 10000 Sonic, 5000 Tails and 2500. A score equal to an entry goes below it,
  // so 10000 is placed 2nd and 5000 is placed 3rd, while 10001 takes 1st.
  const Case cases[] = {
      {7000, "New High Score - 2nd", {{{10000, "Sonic"}, {7000, "Bob"}, {5000, "Tails"}}}},
      {10000, "New High Score - 2nd", {{{10000, "Sonic"}, {10000, "Bob"}, {5000, "Tails"}}}},
      {10001, "New High Score - 1st", {{{10001, "Bob"}, {10000, "Sonic"}, {5000, "Tails"}}}},
      {5000, "New High Score - 3rd", {{{10000, "Sonic"}, {5000, "Tails"}, {5000, "Bob"}}}},
      {2501, "New High Score - 3rd", {{{10000, "Sonic"}, {5000, "Tails"}, {2501, "Bob"}}}},
  };
  for (const Case& c : cases) {
    Start();
    SCOPED_TRACE(c.score);
    ComeBackWith(c.score);
    ASSERT_EQ(s().TitleStage, 3);
    EXPECT_EQ(Text(screen().NewHighScoreHeadline), c.headline);
    EXPECT_EQ(Text(screen().NewHighScore), std::to_string(c.score));
    EXPECT_EQ(Text(screen().Stats[0]), "Hits: 42");
    EXPECT_EQ(Text(screen().Stats[1]), "Hostagse Shot: 1");
    EXPECT_EQ(Text(screen().Stats[2]), "Misses: 7");
    EXPECT_EQ(Picture(screen().Background), "graphics/highscoresbg.gif");
    EXPECT_TRUE(screen().NameEntryVisible);
    EXPECT_FALSE(screen().ModeButtons[1].Visible);
    EXPECT_FALSE(screen().TableVisible);
    EXPECT_EQ(Line(save_lines::kLastScore), std::to_string(c.score))
        << "the score waits in the file until the name comes";

    Confirm("Bob");
    EXPECT_EQ(s().TitleStage, 3);
    EXPECT_FALSE(screen().NameEntryVisible);
    // Confirming clears the pending score and the name in memory and in the file, so the same
    // score cannot be entered twice.
    EXPECT_EQ(s().LastScore, 0);
    EXPECT_EQ(s().EnteredName, "");
    ExpectTable(c.table);
    EXPECT_EQ(Line(save_lines::kLastScore), "0");
    EXPECT_TRUE(ports().messages.empty());
  }
}

TEST_F(HighScoreFlowTest, AScoreThatBeatsNoEntryLeavesTheModeSelectUp) {
  ComeBackWith(2500);
  EXPECT_EQ(s().TitleStage, 2);
  EXPECT_EQ(Text(screen().NewHighScoreHeadline), "");
  EXPECT_FALSE(screen().NameEntryVisible);
  EXPECT_TRUE(screen().ModeButtons[4].Visible);
}

TEST_F(HighScoreFlowTest, CommasAndQuotesNeverReachTheNameAndReturnConfirmsIt) {
  ComeBackWith(6000);
  // The returned key is the one passed on to the text box, so 0 swallows commas and quotes while
  // other letters go through unchanged.
  for (const int c : {int{','}, int{'"'}}) EXPECT_EQ(flow().KeyPress(c, "Al"), 0) << c;
  EXPECT_EQ(flow().KeyPress('A', "Al"), 'A');
  EXPECT_TRUE(screen().NameEntryVisible) << "only Return confirms";
  int passed = -1;
  // Return confirms the text box's current text, here "Al Q", and is itself swallowed.
  Run([&] { passed = flow().KeyPress('\r', "Al Q"); });
  EXPECT_EQ(passed, 0);
  EXPECT_FALSE(screen().NameEntryVisible);
  EXPECT_EQ(Text(screen().TableNames[1]), "Al Q");
  EXPECT_EQ(flow().KeyPress('\r', ""), '\r') << "without the name entry Return is the text box's";
}

TEST_F(HighScoreFlowTest, AnEmptyNameIsEnteredAsItIs) {
  ComeBackWith(6000);
  Confirm("");
  ExpectTable({{{10000, "Sonic"}, {6000, ""}, {5000, "Tails"}}});
}

TEST_F(HighScoreFlowTest, LeavingTheNameEntryLeavesTheScorePendingForTheNextWrite) {
  ComeBackWith(6000);
  // Leaving by the return prompt goes back to the mode select but keeps LastScore at 6000 in
  // memory.
  Run([this] { flow().ClickReturn(); });
  EXPECT_EQ(s().TitleStage, 2);
  EXPECT_FALSE(screen().NameEntryVisible);
  EXPECT_EQ(s().LastScore, 6000);
  ChooseButton(4);  // a button click writes the file, and the score with it
  ExpectTable({{{10000, "Sonic"}, {6000, ""}, {5000, "Tails"}}});
}

TEST_F(HighScoreFlowTest, TheTableIsReadFromTheFileAndADamagedOneIsReported) {
  // A first entry different from the default table makes the fallback to the defaults visible
  // below.
  PlaySaveVariables v = DefaultSave();
  v.ModesUnlocked = 2;
  v.HighScore1 = 30000;
  v.HighScore1Name = "Ann";
  Seed(v);
  OpenModeSelect();
  // Through the settings screen, so that the next button click does not write the file.
  OpenSettings();
  Run([this] { flow().ClickCancel(); });
  {
    // A score changed by hand, its check value left as it was.
    std::ifstream in(SavePath(), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The new score has the same length as the old one, so the other lines stay in place and only
    // the check value no longer agrees.
    all.replace(all.find("30000"), 5, "90000");
    std::ofstream(SavePath(), std::ios::binary) << all;
  }
  ChooseButton(4);
  // The damaged file is reported, and the table falls back to the default entries both on screen
  // and in the file.
  EXPECT_EQ(ports().messages, (std::vector<std::string>{"High Score Error - Click to reset"}));
  EXPECT_EQ(s().TitleStage, 3);
  EXPECT_EQ(Text(screen().TableNames[0]), "Sonic");
  EXPECT_EQ(Text(screen().TableScores[0]), "10000");
  EXPECT_EQ(Line(4), "10000");
}

TEST_F(HighScoreFlowTest, AStaleShortFileAtLoadIsReportedAndReplaced) {
  // Writes a header and a single line, far short of a full file.
  std::ofstream(SavePath(), std::ios::binary) << "Plinkerton Scores - Built In Anti Cheating System\r\n0\r\n";
  Open();
  // The short file is reported at load and replaced by the default table.
  EXPECT_EQ(ports().messages, (std::vector<std::string>{"High Score Error - Click to reset"}));
  EXPECT_EQ(s().HighScore1, 10000);
  EXPECT_EQ(Line(5), "Sonic");
  // 9000 is past the background's start at 8251, so the error leaves the intro running as usual.
  RunUntil(9000);
  EXPECT_EQ(s().TitleStage, 1) << "the intro runs as usual";
}

}  // namespace
}  // namespace plink::test
