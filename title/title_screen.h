// frmTitleScreen: the window the program opens on. It plays the intro, shows the title
// background, the mode select, the settings and secrets screen and the high-score table,
// and launches the play window through the save file. The play window is only ever
// touched as a Form: placed at this window's position and shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/form.h"
#include "title/title_state.h"

namespace plink {

/// The window inherits its state, as the play window does: the procedures keep the game's
/// variable names, and the state stays a plain type.
class TitleScreen : public Form, public TitleState {
 public:
  TitleScreen(Environment& env, Form& frmMainWindow);

  /// The key that drives the hidden codes of the mode select: ten presses fire one.
  static constexpr int kCodeKey = 'J';

  // --- elements, front-most first ---
  Button cmdNewHighScore{*this, "cmdNewHighScore"};
  TextBox txtNewHighScore{*this, "txtNewHighScore"};
  Label lblSettingsStatus{*this, "lblSettingsStatus"};
  Label lblSettingsTitle{*this, "lblSettingsTitle"};
  Label lblSettingsHelp{*this, "lblSettingsHelp"};
  ElementArray<Label> lblSettingsBox{*this, "lblSettingsBox", 7};
  ElementArray<PictureBox> imgSettingsBox{*this, "imgSettingsBox", 7};
  Label lblStats2{*this, "lblStats2"};
  Label lblStats3{*this, "lblStats3"};
  Label lblStats1{*this, "lblStats1"};
  Label lblNewHighScore4{*this, "lblNewHighScore4"};
  Label lblNewHighScore2{*this, "lblNewHighScore2"};
  Label lblNewHighScore3{*this, "lblNewHighScore3"};
  Label lblNewHighScore{*this, "lblNewHighScore"};
  PictureBox imgClick2Cancel{*this, "imgClick2Cancel"};
  ElementArray<Label> lblDivedor{*this, "lblDivedor", 3};
  Label lblHighScores3Score{*this, "lblHighScores3Score"};
  Label lblHighScores3Name{*this, "lblHighScores3Name"};
  Label lblHighScores2Score{*this, "lblHighScores2Score"};
  Label lblHighScores2Name{*this, "lblHighScores2Name"};
  Label lblHighScores1Score{*this, "lblHighScores1Score"};
  Label lblHighScores1Name{*this, "lblHighScores1Name"};
  PictureBox imgClick2Return{*this, "imgClick2Return"};
  ElementArray<PictureBox> imgModeSelect{*this, "imgModeSelect", 5};
  ElementArray<PictureBox> imgMode{*this, "imgMode", 5};
  PictureBox imgClick2Start{*this, "imgClick2Start"};
  PictureBox imgTitleBG{*this, "imgTitleBG"};
  PictureBox imgLogo{*this, "imgLogo"};
  Label lblSlogan2{*this, "lblSlogan2"};
  Label lblSlogan{*this, "lblSlogan"};

  Timer tmrUnloading{*this, "tmrUnloading"};
  Timer tmrClick2Cancel{*this, "tmrClick2Cancel"};
  Timer tmrTitleScreen{*this, "tmrTitleScreen"};
  Timer tmrSlogan{*this, "tmrSlogan"};

  // --- procedures ---
  void PlayWav(const std::string& name);
  void ShowTitleBackground();
  void ShowSettings();
  void ShowNewHighScore();
  void ShowHighScores();
  void ReadSaveFile();
  void ResetSaveFile();
  void WriteSaveFile();

 protected:
  void Form_Load() override;
  void Form_KeyDown(int keyCode, int shift) override;
  void Form_KeyPress(int& character) override;
  void DumpVariables(JsonWriter& out) const override;

 private:
  // title sequence
  void tmrSlogan_Timer();
  void tmrTitleScreen_Timer();
  void AnimateModeButton(int i);
  void BlinkPrompt(PictureBox& prompt, const char* picture);
  void ShowSloganAlone(int fontSize);

  // mode select and launch
  void imgClick2Start_Click();
  void imgModeSelect_MouseMove(int index);
  void imgTitleBG_MouseMove();
  void imgModeSelect_Click(int index);
  void tmrUnloading_Timer();
  void imgClick2Return_Click();
  void imgClick2Cancel_Click();
  void tmrClick2Cancel_Timer();
  bool ModeButtonUnlocked(int index) const;
  void ShowLockedModeButtons();
  void ResetModeButtons();
  void HideHighScoreElements();
  void ShowSettingsElements(bool show);
  void ShowClosedModeButtons();
  void ClearSettingsTexts();
  void ClearPrompt(PictureBox& prompt);
  void ShowGetReady();
  /// Sets what the launch starts and keeps tmrUnloading's Tag, which shows it in the dump, in step.
  void SetLaunch(LaunchChoice launch);

  // settings and secrets
  void imgSettingsBox_MouseMove(int k);
  void SettingsBox_Click(int k);
  void StartChallenge(int k);
  void DefaultSettings();
  void RunCode();

  // high scores
  void ShowHighScoreScreen();
  void cmdNewHighScore_Click();

  Form& frmMainWindow_;
};

}  // namespace plink
