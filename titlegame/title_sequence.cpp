// The title sequence: the load steps, the intro of flashing slogan words and the logo,
// the title background, and the frame timer that drives whichever screen is up.
#include <algorithm>
#include <array>
#include <string>

#include "formats/data_names.h"
#include "titlegame/title_flow.h"
#include "titlegame/title_texts.h"

namespace plink {

namespace {

using title_colors::kBlack;
using title_colors::kWhite;

/// The slogan's words: step 1 to 6 of the intro, with the wait before the next step.
struct SloganWord {
  const char* caption;
  int nextInterval;
};
constexpr std::array<SloganWord, 6> kSloganWords = {{
    {"Quorvane", 700},
    {"Is", 650},
    {"Somnil", 600},
    {"This", 550},
    {"Is", 500},
    {"Quorvane", 450},
}};
constexpr int kLogoStep = 7, kLogoInterval = 4000;
constexpr int kBlankStep = 8;
constexpr int kLastStep = 9;

}  // namespace

TitleFlow::TitleFlow(TitlePorts& ports) : ports_(ports) {
  // The settings start the run at their defaults; a load does not touch them.
  DefaultSettings();
}

std::string TitleFlow::GraphicPath(std::string_view picture) const { return DataFolder + data_names::Graphic(picture); }

void TitleFlow::PlayWav(const std::string& name) { ports_.PlaySound(DataFolder + name); }

void TitleFlow::ReadSaveFile() { ports_.ReadSaveFile(*this); }

void TitleFlow::WriteSaveFile() { ports_.WriteSaveFile(*this); }

void TitleFlow::Load() {
  // The window's elements and timers are made afresh as it loads.
  Screen = {};
  Timers = {};

  DataFolder = ports_.DataFolder();
  SaveFilePath = ports_.SaveFilePath();
  SecretsUnlocked = 0;
  CodeKeyCount = 0;
  SettingsShown = 0;
  GameMode = "Normal";

  Timers.tmrSlogan.SetEnabled(true);
  ShowSloganAlone(70);

  ModesUnlocked = 0;
  ReadSaveFile();

  Screen.BackgroundVisible = false;
  ClearPrompt(Screen.Click2Start);
  ClearPrompt(Screen.Click2Return);
  Timers.tmrTitleScreen.SetEnabled(false);
  Timers.tmrUnloading.SetEnabled(false);
  Launch = LaunchChoice::Training;  // the timer is made afresh with an empty Tag, which launches training

  ResetModeButtons();
  for (size_t i = 0; i < Screen.ModeButtons.size(); ++i) {
    Screen.ModeButtons[i].Picture = GraphicPath(data_names::kModeSelectClosed);
    Screen.ModeButtons[i].ToolTip = std::string(title_texts::kModeHover[i]);
  }
  if (ModesUnlocked == 0) Screen.ModeButtons[2].ToolTip = std::string(title_texts::kRemixLocked);
  if (ModesUnlocked < 2) Screen.ModeButtons[3].ToolTip = std::string(title_texts::kChallengesLocked);
  ShowLockedModeButtons();

  HideHighScoreElements();
  ShowSettingsElements(false);

  // Back from a game: skip the intro and go straight to where the result belongs.
  switch (ReturnAction) {
    case 3:
      ShowTitleBackground();
      ClickStart();
      ChallengeNumber = 0;
      ReturnAction = 0;
      WriteSaveFile();
      ShowSettings();
      break;
    case 2:
      ShowTitleBackground();
      ClickStart();
      ChallengeNumber = 0;
      ReturnAction = 0;
      ShowNewHighScore();  // the file is written when the name is confirmed
      break;
    case 1:
      ShowTitleBackground();
      ClickStart();
      ReturnAction = 0;
      // A game that ends this way made no entry in the table (a training game may score
      // high, but it never asks for a name): its score must not slip in nameless.
      LastScore = 0;
      WriteSaveFile();
      break;
    default: break;
  }
}

/// The slogan on its own, back at its first step.
void TitleFlow::ShowSloganAlone(double fontSize) {
  Screen.SloganVisible = true;
  Screen.Slogan2Visible = false;
  Screen.LogoVisible = false;
  Screen.SloganStep = 0;
  Screen.SloganFontSize = fontSize;
}

void TitleFlow::SkipIntro() { ShowTitleBackground(); }

void TitleFlow::SloganTick() {
  if (Screen.BackColor == kBlack) {
    Screen.BackColor = kWhite;
    Screen.SloganColor = kBlack;
  } else if (Screen.BackColor == kWhite) {
    Screen.BackColor = kBlack;
    Screen.SloganColor = kWhite;
  }
  const int step = std::max<int>(Screen.SloganStep, 0) + 1;
  Screen.SloganStep = static_cast<int16_t>(step);

  if (step >= 1 && step <= static_cast<int>(kSloganWords.size())) {
    const SloganWord& word = kSloganWords[static_cast<size_t>(step - 1)];
    Screen.SloganCaption = word.caption;
    Timers.tmrSlogan.SetInterval(word.nextInterval);
  } else if (step == kLogoStep) {
    Screen.SloganCaption = "";
    Screen.LogoVisible = true;
    Screen.Slogan2Visible = true;
    Timers.tmrSlogan.SetInterval(kLogoInterval);
  } else if (step == kBlankStep) {
    Screen.LogoVisible = false;
    Screen.SloganVisible = false;
    Screen.Slogan2Visible = false;
    Screen.BackColor = kBlack;
    Timers.tmrSlogan.SetInterval(1);
  } else if (step == kLastStep) {
    ShowTitleBackground();
  }
  Screen.SloganFontSize = Screen.SloganFontSize.value_or(0) + 5;
}

void TitleFlow::ShowTitleBackground() {
  Screen.LogoVisible = false;
  Screen.SloganVisible = false;
  Screen.Slogan2Visible = false;
  Timers.tmrSlogan.SetEnabled(false);
  Screen.BackColor = kBlack;

  Timers.tmrTitleScreen.SetInterval(1000);
  Timers.tmrTitleScreen.SetEnabled(true);
  TitleStage = 1;

  Screen.Background = GraphicPath(data_names::kTitleBackground);
  Screen.BackgroundVisible = true;

  Timers.tmrClick2Cancel.SetEnabled(false);
  Screen.Click2Cancel.Visible = false;
  Screen.Click2Start.Visible = true;
}

void TitleFlow::FrameTick() {
  switch (TitleStage) {
    case 2:
    case 4:
      Timers.tmrTitleScreen.SetInterval(50);
      for (int i = 0; i < 5; ++i) AnimateModeButton(i);
      break;
    case 3: BlinkPrompt(Screen.Click2Return, data_names::kClickToReturn); break;
    default: BlinkPrompt(Screen.Click2Start, data_names::kClickToStart); break;
  }
}

void TitleFlow::AnimateModeButton(int i) {
  ModeButtonScreen& button = Screen.ModeButtons.at(static_cast<size_t>(i));
  int16_t& state = ModeButtonState.at(static_cast<size_t>(i));
  int frame = std::max<int>(button.Frame, 0);
  if (state == 1) --frame;
  if (state == 2) ++frame;
  // A locked button keeps its locked picture whatever it is told.
  if (frame > -1 && state > 0 && ModeButtonUnlocked(i))
    button.Picture = GraphicPath(data_names::ModeSelectFrame(frame));
  if (frame < 1) {
    state = 0;
    frame = 0;
  }
  if (frame > 10) {
    state = 0;
    frame = 11;
  }
  button.Frame = static_cast<int16_t>(frame);
}

/// A prompt in phase 1 shows its picture on this tick; otherwise it is cleared.
void TitleFlow::BlinkPrompt(PromptScreen& prompt, const char* picture) {
  if (prompt.Phase == 1) {
    prompt.Picture = GraphicPath(picture);
    prompt.Phase = 0;
  } else {
    ClearPrompt(prompt);
  }
}

}  // namespace plink
