// The settings and secrets screen: seven boxes, one per secret, each unlocked by meeting
// its challenge; the unlocked ones switch their setting, the next one starts its
// challenge. Also the hidden keyboard codes of the mode select.
#include <array>
#include <string>
#include <string_view>

#include "content/challenges.h"
#include "formats/data_names.h"
#include "title/tag_number.h"
#include "title/title_screen.h"
#include "title/title_texts.h"

namespace plink {

namespace {

constexpr int kMaxCredits = 9;
constexpr int kPressesPerCode = 10;

}  // namespace

void TitleScreen::DefaultSettings() { DefaultSecrets(*this); }

void TitleScreen::ShowSettings() {
  TitleStage = 4;
  ReadSaveFile();  // shows the level a challenge game has just written
  SettingsShown = 1;
  for (int k = 0; k < static_cast<int>(kSecrets.size()); ++k) {
    if (SecretsUnlocked > k) lblSettingsBox[k].Caption = std::to_string(k + 1);
  }

  imgTitleBG.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kSettingsBackground));
  tmrTitleScreen.Enabled = false;
  tmrTitleScreen.Enabled = true;
  ClearPrompt(imgClick2Return);

  for (int i : {0, 3, 4}) {
    imgModeSelect[i].Visible = false;
    imgMode[i].Visible = false;
  }
  // Normal and Remix stay on this screen, either side of the texts.
  imgModeSelect[1].Left = imgMode[1].Left = 57;
  imgModeSelect[1].Top = imgMode[1].Top = 384;
  imgModeSelect[2].Left = imgMode[2].Left = 635;
  imgModeSelect[2].Top = imgMode[2].Top = 384;
  for (int i = 0; i < 5; ++i) {
    imgModeSelect[i].Tag = "0";
    ModeButtonState[static_cast<size_t>(i)] = 0;
  }

  ClearPrompt(imgClick2Cancel);
  tmrClick2Cancel.Enabled = true;
  imgClick2Cancel.Visible = true;

  ShowSettingsElements(true);
}

void TitleScreen::imgSettingsBox_MouseMove(int k) {
  ClearSettingsTexts();
  const Secret& secret = kSecrets[static_cast<size_t>(k)];
  std::string SecretSettings::*setting = secret.setting;
  if (k > SecretsUnlocked) {
    lblSettingsTitle.Caption = "Cannot Be Opened Yet";
    lblSettingsHelp.Caption = "Must unlock previous secrets first.";
  } else if (k == SecretsUnlocked) {
    lblSettingsTitle.Caption = "Click It To Unlock";
    lblSettingsHelp.Caption = std::string(challenges::Find(secret.challenge)->task);
  } else {
    lblSettingsTitle.Caption = std::string(secret.name);
    if (setting != nullptr) {
      lblSettingsHelp.Caption = "Click to turn it on or off.";
      lblSettingsStatus.Caption = "Status: " + this->*setting;
    } else {
      lblSettingsHelp.Caption = "Click to add a credit.";
      lblSettingsStatus.Caption = "Credits: " + std::to_string(CreditSetting);
    }
  }
}

void TitleScreen::SettingsBox_Click(int k) {
  if (k > SecretsUnlocked) return;
  if (k == SecretsUnlocked) {
    StartChallenge(k);
    return;
  }
  if (std::string SecretSettings::*setting = kSecrets[static_cast<size_t>(k)].setting; setting != nullptr) {
    std::string& value = this->*setting;
    if (value == "Off") {
      value = "On";
    } else if (value == "On") {
      value = "Off";
    }
    lblSettingsStatus.Caption = "Status: " + value;
  } else {
    CreditSetting = CreditSetting < kMaxCredits ? static_cast<int16_t>(CreditSetting + 1) : int16_t{0};
    lblSettingsStatus.Caption = "Credits: " + std::to_string(CreditSetting);
  }
  WriteSaveFile();
}

void TitleScreen::StartChallenge(int k) {
  const int number = kSecrets[static_cast<size_t>(k)].challenge;
  if (challenges::Find(number)->inRemix) ChallengeInRemix = 1;
  ChallengeNumber = static_cast<int16_t>(number);
  WriteSaveFile();
  SetLaunch(LaunchChoice::Challenge);
  DefaultSettings();  // challenges are played without secrets; the launch writes them
  ShowGetReady();
}

// --- the hidden codes of the mode select ---

void TitleScreen::Form_KeyDown(int keyCode, int /*shift*/) {
  if (TitleStage != 2 || keyCode != kCodeKey) return;
  ++CodeKeyCount;
  if (CodeKeyCount >= kPressesPerCode) RunCode();
}

/// Opens all modes, then completes all challenges, then resets both levels.
void TitleScreen::RunCode() {
  const char* message = nullptr;
  if (ModesUnlocked < 2) {
    ModesUnlocked = 2;
    WriteSaveFile();
    imgModeSelect[2].ToolTipText = std::string(title_texts::kModeHover[2]);
    imgModeSelect[3].ToolTipText = std::string(title_texts::kModeHover[3]);
    message = "All Modes Open";
  } else if (SecretsUnlocked < static_cast<int>(kSecrets.size())) {
    SecretsUnlocked = static_cast<int16_t>(kSecrets.size());
    WriteSaveFile();
    message = "All Challenges Complete";
  } else {
    SecretsUnlocked = 0;
    ModesUnlocked = 0;
    WriteSaveFile();
    imgModeSelect[2].ToolTipText = std::string(title_texts::kRemixLocked);
    imgModeSelect[3].ToolTipText = std::string(title_texts::kChallengesLocked);
    message = "Game Save File Reset";
  }
  MsgBox(message);
  CodeKeyCount = 0;
}

}  // namespace plink
