// The mode select: the start prompt, the five doors under the pointer, their clicks, the
// launch of a game, and the prompts that lead back to the doors.
#include <algorithm>
#include <string>

#include "formats/data_names.h"
#include "titlegame/title_flow.h"
#include "titlegame/title_texts.h"

namespace plink {

namespace {

/// A door reacts to a click once it has opened this far.
constexpr int kClickableFrame = 8;

}  // namespace

bool TitleFlow::ModeButtonUnlocked(int index) const {
  if (index == 2) return ModesUnlocked > 0;
  if (index == 3) return ModesUnlocked > 1;
  return true;
}

void TitleFlow::ShowLockedModeButtons() {
  const std::string locked = GraphicPath(data_names::kModeSelectLocked);
  if (ModesUnlocked == 0) Screen.ModeButtons[2].Picture = locked;
  if (ModesUnlocked < 2) Screen.ModeButtons[3].Picture = locked;
}

void TitleFlow::ClearPrompt(PromptScreen& prompt) {
  prompt.Picture = "";
  prompt.Phase = 1;
}

void TitleFlow::HideHighScoreElements() {
  Screen.TableVisible = false;
  Screen.NameEntryVisible = false;
}

void TitleFlow::ShowSettingsElements(bool show) { Screen.SettingsVisible = show; }

void TitleFlow::ClearSettingsTexts() {
  Screen.SettingsTitle = "";
  Screen.SettingsHelp = "";
  Screen.SettingsStatus = "";
}

/// Every door closed, still and out of sight.
void TitleFlow::ResetModeButtons() {
  for (size_t i = 0; i < Screen.ModeButtons.size(); ++i) {
    Screen.ModeButtons[i].Visible = false;
    Screen.ModeButtons[i].Frame = 0;
    ModeButtonState[i] = 0;
  }
}

void TitleFlow::PlaceModeButton(int i, int left, int top) {
  Screen.ModeButtons.at(static_cast<size_t>(i)).Place = ScreenPlace{left, top};
}

void TitleFlow::ClickStart() {
  if (TitleStage != 1) return;
  TitleStage = 2;
  Timers.tmrTitleScreen.SetInterval(50);
  ClearPrompt(Screen.Click2Start);
  Screen.Click2Start.Visible = false;
  for (ModeButtonScreen& button : Screen.ModeButtons) button.Visible = true;
  // Coming back from a game the load steps pass through here quietly.
  if (ReturnAction < 1) PlayWav(data_names::kShootSound);
}

void TitleFlow::HoverModeButton(int index) {
  const auto i = static_cast<size_t>(index);
  // A closing door must be all the way shut before it opens again.
  if (std::max<int>(Screen.ModeButtons.at(i).Frame, 0) != 0 || ModeButtonState.at(i) != 0 ||
      !ModeButtonUnlocked(index)) {
    return;
  }
  for (int16_t& state : ModeButtonState) state = 1;
  ModeButtonState[i] = 2;
  PlayWav(data_names::kMenuUpSound);
}

void TitleFlow::HoverBackground() {
  ClearSettingsTexts();
  for (size_t i = 0; i < Screen.ModeButtons.size(); ++i) {
    int16_t& state = ModeButtonState[i];
    if (Screen.ModeButtons[i].Frame > 0 && state == 0 && ModeButtonUnlocked(static_cast<int>(i))) {
      state = 1;
      PlayWav(data_names::kMenuDownSound);
    }
  }
}

void TitleFlow::ClickModeButton(int index, bool tapped) {
  // A finger cannot hover: its tap goes through an unlocked door however far it has opened.
  const bool through = tapped && ModeButtonUnlocked(index);
  if (Screen.ModeButtons.at(static_cast<size_t>(index)).Frame < kClickableFrame && !through) return;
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

void TitleFlow::SetLaunch(LaunchChoice launch) {
  Launch = launch;
  Screen.LaunchTag = static_cast<int16_t>(launch);
}

/// Clears the screen down to "Get Ready!" and starts the launch.
void TitleFlow::ShowGetReady() {
  Screen.BackgroundVisible = false;
  ClearPrompt(Screen.Click2Start);
  ClearPrompt(Screen.Click2Return);
  Timers.tmrTitleScreen.SetEnabled(false);
  for (ModeButtonScreen& button : Screen.ModeButtons) {
    button.Visible = false;
    button.Frame = 0;
  }
  ShowSettingsElements(false);
  Screen.Click2Return.Visible = false;
  Screen.Click2Cancel.Visible = false;
  Screen.Click2Start.Visible = false;

  Timers.tmrSlogan.SetEnabled(false);
  ShowSloganAlone(60);
  Screen.SloganCaption = "Get Ready!";
  Screen.SloganColor = title_colors::kYellow;
  Timers.tmrUnloading.SetEnabled(true);
}

void TitleFlow::LaunchTick() {
  Timers.tmrUnloading.SetEnabled(false);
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
  // The file is written before the game is first touched: its start reads it.
  ports_.LaunchGame();
}

/// The five doors back on screen, closed.
void TitleFlow::ShowClosedModeButtons() {
  const std::string closed = GraphicPath(data_names::kModeSelectClosed);
  for (ModeButtonScreen& button : Screen.ModeButtons) {
    button.Frame = 0;
    button.Picture = closed;
    button.Visible = true;
  }
}

void TitleFlow::ClickReturn() {
  if (TitleStage != 3) return;
  TitleStage = 2;
  ShowClosedModeButtons();
  HideHighScoreElements();
  ShowLockedModeButtons();
  Screen.Click2Return.Visible = false;
  Screen.Background = GraphicPath(data_names::kTitleBackground);
  // The frame timer goes back to 50 ms on its first tick on the mode select.
}

void TitleFlow::ClickCancel() {
  if (TitleStage != 4) return;
  TitleStage = 2;
  Screen.Background = GraphicPath(data_names::kTitleBackground);
  Timers.tmrTitleScreen.SetInterval(50);
  ClearPrompt(Screen.Click2Cancel);
  Timers.tmrClick2Cancel.SetEnabled(false);
  Screen.Click2Cancel.Visible = false;
  ShowSettingsElements(false);
  ShowClosedModeButtons();
  Screen.BackgroundVisible = true;
  // The settings screen moved Normal and Remix beside the boxes.
  PlaceModeButton(1, 196, 330);
  PlaceModeButton(2, 348, 330);
}

void TitleFlow::CancelPromptTick() { BlinkPrompt(Screen.Click2Cancel, data_names::kClickToCancel); }

}  // namespace plink
