// frmTitleScreen: the window the program opens on, a view of the title (titlegame/). It
// owns the title's flow, hands it the player's input and its timers' ticks, answers its ports
// with the program's services (launching the play window, which it only ever touches as a
// Form), and shows the title's state in its elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/form.h"
#include "title/title_window_ports.h"
#include "titlegame/title_flow.h"

namespace plink {

class TitleScreen : public Form {
 public:
  TitleScreen(Environment& env, Form& frmMainWindow);

  /// The key that drives the hidden codes of the mode select: ten presses fire one.
  static constexpr int kCodeKey = TitleFlow::kCodeKey;

  TitleFlow& flow() { return flow_; }
  const TitleState& State() const { return flow_.State(); }

  /// Shows the title's state in the elements and runs the timers as the title runs its own.
  /// Every handler ends with it.
  void Refresh();
  /// Shows the play window where this one stands and unloads this one.
  void LaunchGame();

  // --- elements, front-most first ---
  Button cmdNewHighScore{*this, "cmdNewHighScore"};
  TextBox txtNewHighScore{*this, "txtNewHighScore"};
  Label lblSettingsStatus{*this, "lblSettingsStatus"};
  Label lblSettingsTitle{*this, "lblSettingsTitle"};
  Label lblSettingsHelp{*this, "lblSettingsHelp"};
  ElementArray<Label> lblSettingsBox{*this, "lblSettingsBox", static_cast<int>(kSecrets.size())};
  ElementArray<PictureBox> imgSettingsBox{*this, "imgSettingsBox", static_cast<int>(kSecrets.size())};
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

  // --- the game's procedures, each run by the title and then shown ---
  void PlayWav(const std::string& name);
  void ShowTitleBackground();
  void ShowSettings();
  void ShowNewHighScore();
  void ShowHighScores();
  void ReadSaveFile();
  void WriteSaveFile();

 protected:
  void Form_Load() override;
  void Form_KeyDown(int keyCode, int shift) override;
  void Form_KeyPress(int& character) override;
  void DumpVariables(JsonWriter& out) const override;

 private:
  /// Runs one of the title's operations and shows what it changed.
  template <typename Operation>
  void Play(Operation&& operation) {
    operation();
    Refresh();
  }

  // The views, each showing one part of the title's state.
  /// The intro, the background and the prompts.
  void RefreshSequence();
  /// The five doors.
  void RefreshModeButtons();
  /// The settings boxes and their texts.
  void RefreshSettings();
  /// The high-score table and the name entry.
  void RefreshHighScores();
  /// The window's timers follow the title's.
  void RefreshTimers();
  /// Shows a picture file the title names in `box`; none set leaves the box's own.
  void ShowPicture(PictureBox& box, const ScreenPicture& picture);

  /// The window's timers, in the order of the title's (TitleTimers::kAll).
  std::array<Timer*, TitleTimers::kAll.size()> timers_{};
  /// The periods each of the title's timers had begun when the window last started its own.
  std::array<uint32_t, TitleTimers::kAll.size()> shownTimerPeriods_{};

  Form& frmMainWindow_;
  TitleWindowPorts ports_{*this};
  TitleFlow flow_{ports_};
};

}  // namespace plink
