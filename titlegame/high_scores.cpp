// The high-score table and the name entry for a score that made it into the table.
#include <string>

#include "formats/data_names.h"
#include "titlegame/title_flow.h"

namespace plink {

namespace {

/// Characters that would break the name's line in the save file.
bool BreaksSaveLine(int character) { return character == ',' || character == '"'; }

}  // namespace

/// What the table and the name entry share: their background, the blinking return
/// prompt and no doors.
void TitleFlow::ShowHighScoreScreen() {
  TitleStage = 3;
  Screen.Click2Return.Visible = true;
  Screen.Background = GraphicPath(data_names::kHighScoresBackground);
  Timers.tmrTitleScreen.SetEnabled(false);
  Timers.tmrTitleScreen.SetInterval(1000);
  Timers.tmrTitleScreen.SetEnabled(true);
  ClearPrompt(Screen.Click2Return);
  ResetModeButtons();
}

void TitleFlow::ShowNewHighScore() {
  // The same strict tests the table insertion makes, so the headline names the place.
  std::string headline;
  if (LastScore > HighScore3) headline = "New High Score - 3rd";
  if (LastScore > HighScore2) headline = "New High Score - 2nd";
  if (LastScore > HighScore1) headline = "New High Score - 1st";
  Screen.NewHighScoreHeadline = headline;
  if (headline.empty()) return;

  Screen.Stats = {"Hits: " + std::to_string(LastHits), "Hostagse Shot: " + std::to_string(LastHostagesShot),
                  "Misses: " + std::to_string(LastMisses)};

  ShowHighScoreScreen();

  Screen.NewHighScore = std::to_string(LastScore);
  Screen.NameEntryVisible = true;
}

void TitleFlow::ShowHighScores() {
  ShowHighScoreScreen();

  ReadSaveFile();  // the table shown is the one in the file
  Screen.TableNames = {HighScore1Name, HighScore2Name, HighScore3Name};
  Screen.TableScores = {std::to_string(HighScore1), std::to_string(HighScore2), std::to_string(HighScore3)};
  Screen.TableVisible = true;
}

void TitleFlow::ConfirmName(const std::string& typed) {
  EnteredName = typed;
  WriteSaveFile();  // enters the score under the name
  ClickReturn();
  ShowHighScores();
}

int TitleFlow::KeyPress(int character, const std::string& typed) {
  if (BreaksSaveLine(character)) return 0;
  if (character == '\r' && Screen.NameEntryVisible) {
    ConfirmName(typed);
    return 0;
  }
  return character;
}

}  // namespace plink
