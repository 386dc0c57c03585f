// The title sequence: the load steps, the intro of flashing slogan words and the logo,
// the title background, and the frame timer that drives whichever screen is up.
#include <array>
#include <string>

#include "formats/data_names.h"
#include "title/tag_number.h"
#include "title/title_screen.h"
#include "title/title_texts.h"

namespace plink {

namespace {

constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kWhite = Color::Hex(0xFFFFFF);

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

void TitleScreen::Form_Load() {
  DataFolder = Env().DataFolder();
  SaveFilePath = Env().SaveFilePath();
  SecretsUnlocked = 0;
  CodeKeyCount = 0;
  SettingsShown = 0;
  GameMode = "Normal";

  tmrSlogan.Enabled = true;
  ShowSloganAlone(70);

  ModesUnlocked = 0;
  ReadSaveFile();

  imgTitleBG.Visible = false;
  ClearPrompt(imgClick2Start);
  ClearPrompt(imgClick2Return);
  tmrTitleScreen.Enabled = false;
  tmrUnloading.Enabled = false;
  Launch = LaunchChoice::Training;  // the timer is made afresh with an empty Tag, which launches training

  ResetModeButtons();
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kModeSelectClosed));
    imgModeSelect[i].ToolTipText = std::string(title_texts::kModeHover[static_cast<size_t>(i)]);
  }
  if (ModesUnlocked == 0) imgModeSelect[2].ToolTipText = std::string(title_texts::kRemixLocked);
  if (ModesUnlocked < 2) imgModeSelect[3].ToolTipText = std::string(title_texts::kChallengesLocked);
  ShowLockedModeButtons();

  HideHighScoreElements();
  ShowSettingsElements(false);

  // Back from a game: skip the intro and go straight to where the result belongs.
  switch (ReturnAction) {
    case 3:
      ShowTitleBackground();
      imgClick2Start_Click();
      ChallengeNumber = 0;
      ReturnAction = 0;
      WriteSaveFile();
      ShowSettings();
      break;
    case 2:
      ShowTitleBackground();
      imgClick2Start_Click();
      ChallengeNumber = 0;
      ReturnAction = 0;
      ShowNewHighScore();  // the file is written when the name is confirmed
      break;
    case 1:
      ShowTitleBackground();
      imgClick2Start_Click();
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
void TitleScreen::ShowSloganAlone(int fontSize) {
  lblSlogan.Visible = true;
  lblSlogan2.Visible = false;
  imgLogo.Visible = false;
  lblSlogan.Tag = "0";
  lblSlogan.FontSize = fontSize;
}

void TitleScreen::tmrSlogan_Timer() {
  if (BackColor == kBlack) {
    BackColor = kWhite;
    lblSlogan.ForeColor = kBlack;
  } else if (BackColor == kWhite) {
    BackColor = kBlack;
    lblSlogan.ForeColor = kWhite;
  }
  const int step = TagNumber(lblSlogan) + 1;
  SetTagNumber(lblSlogan, step);

  if (step >= 1 && step <= static_cast<int>(kSloganWords.size())) {
    const SloganWord& word = kSloganWords[static_cast<size_t>(step - 1)];
    lblSlogan.Caption = word.caption;
    tmrSlogan.Interval = word.nextInterval;
  } else if (step == kLogoStep) {
    lblSlogan.Caption.clear();
    imgLogo.Visible = true;
    lblSlogan2.Visible = true;
    tmrSlogan.Interval = kLogoInterval;
  } else if (step == kBlankStep) {
    imgLogo.Visible = false;
    lblSlogan.Visible = false;
    lblSlogan2.Visible = false;
    BackColor = kBlack;
    tmrSlogan.Interval = 1;
  } else if (step == kLastStep) {
    ShowTitleBackground();
  }
  lblSlogan.FontSize += 5;
}

void TitleScreen::ShowTitleBackground() {
  imgLogo.Visible = false;
  lblSlogan.Visible = false;
  lblSlogan2.Visible = false;
  tmrSlogan.Enabled = false;
  BackColor = kBlack;

  tmrTitleScreen.Interval = 1000;
  tmrTitleScreen.Enabled = true;
  TitleStage = 1;

  imgTitleBG.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kTitleBackground));
  imgTitleBG.Visible = true;

  tmrClick2Cancel.Enabled = false;
  imgClick2Cancel.Visible = false;
  imgClick2Start.Visible = true;
}

void TitleScreen::tmrTitleScreen_Timer() {
  switch (TitleStage) {
    case 2:
    case 4:
      tmrTitleScreen.Interval = 50;
      for (int i = 0; i < 5; ++i) AnimateModeButton(i);
      break;
    case 3: BlinkPrompt(imgClick2Return, data_names::kClickToReturn); break;
    default: BlinkPrompt(imgClick2Start, data_names::kClickToStart); break;
  }
}

void TitleScreen::AnimateModeButton(int i) {
  PictureBox& button = imgModeSelect[i];
  int16_t& state = ModeButtonState[static_cast<size_t>(i)];
  int frame = TagNumber(button);
  if (state == 1) --frame;
  if (state == 2) ++frame;
  // A locked button keeps its locked picture whatever it is told.
  if (frame > -1 && state > 0 && ModeButtonUnlocked(i)) {
    button.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::ModeSelectFrame(frame)));
  }
  if (frame < 1) {
    state = 0;
    frame = 0;
  }
  if (frame > 10) {
    state = 0;
    frame = 11;
  }
  SetTagNumber(button, frame);
}

/// A prompt whose tag is 1 shows its picture on this tick; 0 clears it.
void TitleScreen::BlinkPrompt(PictureBox& prompt, const char* picture) {
  if (TagNumber(prompt) == 1) {
    prompt.Picture = LoadPicture(DataFolder + data_names::Graphic(picture));
    prompt.Tag = "0";
  } else {
    ClearPrompt(prompt);
  }
}

}  // namespace plink
