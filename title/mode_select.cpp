// The mode select: the start prompt, the five animated buttons under the pointer, their
// clicks, the launch of the play window, and the prompts that lead back to the buttons.
#include <string>

#include "formats/data_names.h"
#include "title/tag_number.h"
#include "title/title_screen.h"
#include "title/title_texts.h"

namespace plink {

namespace {

constexpr Color kYellow = Color::Hex(0xFFFF00);

/// A button reacts to a click once it has opened this far.
constexpr int kClickableFrame = 8;

}  // namespace

bool TitleScreen::ModeButtonUnlocked(int index) const {
  if (index == 2) return ModesUnlocked > 0;
  if (index == 3) return ModesUnlocked > 1;
  return true;
}

void TitleScreen::ShowLockedModeButtons() {
  const plink::Picture locked = LoadPicture(DataFolder + data_names::Graphic(data_names::kModeSelectLocked));
  if (ModesUnlocked == 0) imgModeSelect[2].Picture = locked;
  if (ModesUnlocked < 2) imgModeSelect[3].Picture = locked;
}

void TitleScreen::ClearPrompt(PictureBox& prompt) {
  prompt.Picture = LoadPicture("");
  prompt.Tag = "1";
}

void TitleScreen::HideHighScoreElements() {
  for (int i = 0; i < 3; ++i) lblDivedor[i].Visible = false;
  for (Label* label : {&lblHighScores1Name, &lblHighScores1Score, &lblHighScores2Name, &lblHighScores2Score,
                       &lblHighScores3Name, &lblHighScores3Score, &lblStats1, &lblStats2, &lblStats3, &lblNewHighScore,
                       &lblNewHighScore2, &lblNewHighScore3, &lblNewHighScore4}) {
    label->Visible = false;
  }
  txtNewHighScore.Visible = false;
  cmdNewHighScore.Visible = false;
}

void TitleScreen::ShowSettingsElements(bool show) {
  for (int k = 0; k < 7; ++k) {
    imgSettingsBox[k].Visible = show;
    lblSettingsBox[k].Visible = show;
  }
  lblSettingsTitle.Visible = show;
  lblSettingsHelp.Visible = show;
  lblSettingsStatus.Visible = show;
}

void TitleScreen::ClearSettingsTexts() {
  lblSettingsTitle.Caption.clear();
  lblSettingsHelp.Caption.clear();
  lblSettingsStatus.Caption.clear();
}

/// Every button closed, still and out of sight.
void TitleScreen::ResetModeButtons() {
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Visible = false;
    imgMode[i].Visible = false;
    imgModeSelect[i].Tag = "0";
    ModeButtonState[static_cast<size_t>(i)] = 0;
  }
}

void TitleScreen::imgClick2Start_Click() {
  if (TitleStage != 1) return;
  TitleStage = 2;
  tmrTitleScreen.Interval = 50;
  ClearPrompt(imgClick2Start);
  imgClick2Start.Visible = false;
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Visible = true;
    imgMode[i].Visible = true;
  }
  // Coming back from a game the load steps pass through here quietly.
  if (ReturnAction < 1) PlayWav(data_names::kShootSound);
}

void TitleScreen::imgModeSelect_MouseMove(int index) {
  const auto i = static_cast<size_t>(index);
  // A closing button must be all the way shut before it opens again.
  if (TagNumber(imgModeSelect[index]) != 0 || ModeButtonState[i] != 0 || !ModeButtonUnlocked(index)) return;
  for (int16_t& state : ModeButtonState) state = 1;
  ModeButtonState[i] = 2;
  PlayWav(data_names::kMenuUpSound);
}

void TitleScreen::imgTitleBG_MouseMove() {
  ClearSettingsTexts();
  for (int i = 0; i < 5; ++i) {
    int16_t& state = ModeButtonState[static_cast<size_t>(i)];
    if (TagNumber(imgModeSelect[i]) > 0 && state == 0 && ModeButtonUnlocked(i)) {
      state = 1;
      PlayWav(data_names::kMenuDownSound);
    }
  }
}

void TitleScreen::imgModeSelect_Click(int index) {
  // A finger cannot hover: its tap goes through an unlocked door however far it has opened.
  const bool tapped = Env().tapping && ModeButtonUnlocked(index);
  if (TagNumber(imgModeSelect[index]) < kClickableFrame && !tapped) return;
  // Secrets chosen on the settings screen last for one launch; otherwise they are off.
  if (SettingsShown == 0) {
    DefaultSettings();
    WriteSaveFile();
  }
  SettingsShown = 0;
  if (index == 3) {
    ShowSettings();
  } else if (index == 4) {
    ShowHighScores();
  } else {
    SetLaunch(static_cast<LaunchChoice>(index));
    ShowGetReady();
  }
}

void TitleScreen::SetLaunch(LaunchChoice launch) {
  Launch = launch;
  tmrUnloading.Tag = std::to_string(static_cast<int>(launch));
}

/// Clears the window down to "Get Ready!" and starts the launch.
void TitleScreen::ShowGetReady() {
  imgTitleBG.Visible = false;
  ClearPrompt(imgClick2Start);
  ClearPrompt(imgClick2Return);
  tmrTitleScreen.Enabled = false;
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Visible = false;
    imgMode[i].Visible = false;
    imgModeSelect[i].Tag = "0";
  }
  ShowSettingsElements(false);
  imgClick2Return.Visible = false;
  imgClick2Cancel.Visible = false;
  imgClick2Start.Visible = false;

  tmrSlogan.Enabled = false;
  ShowSloganAlone(60);
  lblSlogan.Caption = "Get Ready!";
  lblSlogan.ForeColor = kYellow;
  tmrUnloading.Enabled = true;
}

void TitleScreen::tmrUnloading_Timer() {
  tmrUnloading.Enabled = false;
  if (Launch == LaunchChoice::Training) {
    GameMode = "Training";
  } else if (Launch == LaunchChoice::Normal || (ChallengeNumber > 0 && ChallengeInRemix == 0)) {
    GameMode = "Normal";
  } else {
    // Once Remix has been played, every later challenge of the run is played in Remix.
    GameMode = "Remix";
    ChallengeInRemix = 1;
  }
  WriteSaveFile();

  // The file is written before the play window is first touched: its load reads it.
  frmMainWindow_.Left = Left;
  frmMainWindow_.Top = Top;
  Visible = false;
  frmMainWindow_.Visible = true;
  Unload();
}

/// The five buttons back on screen, closed.
void TitleScreen::ShowClosedModeButtons() {
  const plink::Picture closed = LoadPicture(DataFolder + data_names::Graphic(data_names::kModeSelectClosed));
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Height = 100;
    imgModeSelect[i].Tag = "0";
    imgModeSelect[i].Picture = closed;
    imgModeSelect[i].Visible = true;
    imgMode[i].Visible = true;
  }
}

void TitleScreen::imgClick2Return_Click() {
  if (TitleStage != 3) return;
  TitleStage = 2;
  ShowClosedModeButtons();
  HideHighScoreElements();
  ShowLockedModeButtons();
  imgClick2Return.Visible = false;
  imgTitleBG.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kTitleBackground));
  // The frame timer goes back to 50 ms on its first tick on the mode select.
}

void TitleScreen::imgClick2Cancel_Click() {
  if (TitleStage != 4) return;
  TitleStage = 2;
  imgTitleBG.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kTitleBackground));
  tmrTitleScreen.Interval = 50;
  ClearPrompt(imgClick2Cancel);
  tmrClick2Cancel.Enabled = false;
  imgClick2Cancel.Visible = false;
  ShowSettingsElements(false);
  ShowClosedModeButtons();
  imgTitleBG.Visible = true;
  // The settings screen moved Normal and Remix beside the boxes.
  for (int i : {1, 2}) {
    const int left = i == 1 ? 196 : 348;
    imgModeSelect[i].Left = imgMode[i].Left = left;
    imgModeSelect[i].Top = imgMode[i].Top = 330;
  }
}

void TitleScreen::tmrClick2Cancel_Timer() { BlinkPrompt(imgClick2Cancel, data_names::kClickToCancel); }

}  // namespace plink
