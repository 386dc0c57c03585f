// The high-score table and the name entry for a score that made it into the table.
#include <string>

#include "formats/data_names.h"
#include "title/title_screen.h"

namespace plink {

namespace {

/// Characters that would break the name's line in the save file.
bool BreaksSaveLine(int character) { return character == ',' || character == '"'; }

}  // namespace

/// What the table and the name entry share: their background, the blinking return
/// prompt and no mode buttons.
void TitleScreen::ShowHighScoreScreen() {
  TitleStage = 3;
  imgClick2Return.Visible = true;
  imgTitleBG.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kHighScoresBackground));
  tmrTitleScreen.Enabled = false;
  tmrTitleScreen.Interval = 1000;
  tmrTitleScreen.Enabled = true;
  ClearPrompt(imgClick2Return);
  ResetModeButtons();
}

void TitleScreen::ShowNewHighScore() {
  // The same strict tests the table insertion makes, so the headline names the place.
  lblNewHighScore.Caption.clear();
  if (LastScore > HighScore3) lblNewHighScore.Caption = "New High Score - 3rd";
  if (LastScore > HighScore2) lblNewHighScore.Caption = "New High Score - 2nd";
  if (LastScore > HighScore1) lblNewHighScore.Caption = "New High Score - 1st";
  if (lblNewHighScore.Caption.empty()) return;

  lblStats1.Caption = "Hits: " + std::to_string(LastHits);
  lblStats2.Caption = "Hostagse Shot: " + std::to_string(LastHostagesShot);
  lblStats3.Caption = "Misses: " + std::to_string(LastMisses);

  ShowHighScoreScreen();

  lblNewHighScore2.Caption = std::to_string(LastScore);
  lblNewHighScore3.Caption = std::to_string(LastScore);
  for (Label* label : {&lblNewHighScore, &lblNewHighScore2, &lblNewHighScore3, &lblNewHighScore4, &lblStats1,
                       &lblStats2, &lblStats3}) {
    label->Visible = true;
  }
  txtNewHighScore.Visible = true;
  cmdNewHighScore.Visible = true;
}

void TitleScreen::ShowHighScores() {
  ShowHighScoreScreen();

  ReadSaveFile();  // the table shown is the one in the file
  lblHighScores1Name.Caption = HighScore1Name;
  lblHighScores1Score.Caption = std::to_string(HighScore1);
  lblHighScores2Name.Caption = HighScore2Name;
  lblHighScores2Score.Caption = std::to_string(HighScore2);
  lblHighScores3Name.Caption = HighScore3Name;
  lblHighScores3Score.Caption = std::to_string(HighScore3);
  for (int i = 0; i < 3; ++i) lblDivedor[i].Visible = true;
  for (Label* label : {&lblHighScores1Name, &lblHighScores1Score, &lblHighScores2Name, &lblHighScores2Score,
                       &lblHighScores3Name, &lblHighScores3Score}) {
    label->Visible = true;
  }
}

void TitleScreen::cmdNewHighScore_Click() {
  EnteredName = txtNewHighScore.Text;
  WriteSaveFile();  // enters the score under the name
  imgClick2Return_Click();
  ShowHighScores();
}

void TitleScreen::Form_KeyPress(int& character) {
  if (BreaksSaveLine(character)) {
    character = 0;
  } else if (character == '\r' && txtNewHighScore.Visible && cmdNewHighScore.Visible) {
    character = 0;
    cmdNewHighScore_Click();
  }
}

}  // namespace plink
