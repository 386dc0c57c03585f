// The settings and secrets screen: a box per secret (kSecrets), each unlocked by meeting its
// challenge; the unlocked ones switch their setting, the next one starts its challenge. Also
// the hidden keyboard codes of the mode select.
#include <string>

#include "content/challenges.h"
#include "formats/data_names.h"
#include "titlegame/title_flow.h"
#include "titlegame/title_texts.h"

namespace plink {

namespace {

constexpr int kMaxCredits = 9;
constexpr int kPressesPerCode = 10;

}  // namespace

void TitleFlow::DefaultSettings() { DefaultSecrets(*this); }

void TitleFlow::ShowSettings() {
  TitleStage = 4;
  ReadSaveFile();  // shows the level a challenge game has just written
  SettingsShown = 1;
  for (size_t k = 0; k < kSecrets.size(); ++k) {
    if (SecretsUnlocked > static_cast<int>(k)) Screen.SettingsBoxCaptions[k] = std::to_string(k + 1);
  }

  Screen.Background = GraphicPath(data_names::kSettingsBackground);
  Timers.tmrTitleScreen.SetEnabled(false);
  Timers.tmrTitleScreen.SetEnabled(true);
  ClearPrompt(Screen.Click2Return);

  for (const size_t i : {0U, 3U, 4U}) Screen.ModeButtons[i].Visible = false;
  // Normal and Remix stay on this screen, either side of the texts.
  PlaceModeButton(1, 57, 384);
  PlaceModeButton(2, 635, 384);
  for (size_t i = 0; i < Screen.ModeButtons.size(); ++i) {
    Screen.ModeButtons[i].Frame = 0;
    ModeButtonState[i] = 0;
  }

  ClearPrompt(Screen.Click2Cancel);
  Timers.tmrClick2Cancel.SetEnabled(true);
  Screen.Click2Cancel.Visible = true;

  ShowSettingsElements(true);
}

void TitleFlow::HoverSettingsBox(int k) {
  ClearSettingsTexts();
  const Secret& secret = kSecrets.at(static_cast<size_t>(k));
  if (k > SecretsUnlocked) {
    Screen.SettingsTitle = "Cannot Be Opened Yet";
    Screen.SettingsHelp = "Must unlock previous secrets first.";
  } else if (k == SecretsUnlocked) {
    Screen.SettingsTitle = "Click It To Unlock";
    Screen.SettingsHelp = std::string(challenges::Find(secret.challenge)->task);
  } else {
    Screen.SettingsTitle = std::string(secret.name);
    if (secret.setting != nullptr) {
      Screen.SettingsHelp = "Click to turn it on or off.";
      Screen.SettingsStatus = "Status: " + this->*secret.setting;
    } else {
      Screen.SettingsHelp = "Click to add a credit.";
      Screen.SettingsStatus = "Credits: " + std::to_string(CreditSetting);
    }
  }
}

void TitleFlow::ClickSettingsBox(int k) {
  if (k > SecretsUnlocked) return;
  if (k == SecretsUnlocked) {
    StartChallenge(k);
    return;
  }
  if (std::string SecretSettings::*setting = kSecrets.at(static_cast<size_t>(k)).setting; setting != nullptr) {
    std::string& value = this->*setting;
    if (value == "Off") {
      value = "On";
    } else if (value == "On") {
      value = "Off";
    }
    Screen.SettingsStatus = "Status: " + value;
  } else {
    CreditSetting = CreditSetting < kMaxCredits ? static_cast<int16_t>(CreditSetting + 1) : int16_t{0};
    Screen.SettingsStatus = "Credits: " + std::to_string(CreditSetting);
  }
  WriteSaveFile();
}

void TitleFlow::StartChallenge(int k) {
  const int number = kSecrets.at(static_cast<size_t>(k)).challenge;
  if (challenges::Find(number)->inRemix) ChallengeInRemix = 1;
  ChallengeNumber = static_cast<int16_t>(number);
  WriteSaveFile();
  SetLaunch(LaunchChoice::Challenge);
  DefaultSettings();  // challenges are played without secrets; the launch writes them
  ShowGetReady();
}

// --- the hidden codes of the mode select ---

void TitleFlow::KeyDown(int keyCode) {
  if (TitleStage != 2 || keyCode != kCodeKey) return;
  ++CodeKeyCount;
  if (CodeKeyCount >= kPressesPerCode) RunCode();
}

/// Opens all modes, then completes all challenges, then resets both levels.
void TitleFlow::RunCode() {
  const char* message = nullptr;
  if (ModesUnlocked < 2) {
    ModesUnlocked = 2;
    WriteSaveFile();
    Screen.ModeButtons[2].ToolTip = std::string(title_texts::kModeHover[2]);
    Screen.ModeButtons[3].ToolTip = std::string(title_texts::kModeHover[3]);
    message = "All Modes Open";
  } else if (SecretsUnlocked < static_cast<int>(kSecrets.size())) {
    SecretsUnlocked = static_cast<int16_t>(kSecrets.size());
    WriteSaveFile();
    message = "All Challenges Complete";
  } else {
    SecretsUnlocked = 0;
    ModesUnlocked = 0;
    WriteSaveFile();
    Screen.ModeButtons[2].ToolTip = std::string(title_texts::kRemixLocked);
    Screen.ModeButtons[3].ToolTip = std::string(title_texts::kChallengesLocked);
    message = "Game Save File Reset";
  }
  ports_.ShowMessage(message);
  CodeKeyCount = 0;
}

}  // namespace plink
