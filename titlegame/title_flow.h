// The title without a window: the intro, the title background, the mode select and its
// doors, the hidden code keys, the settings and secrets screen with its challenges, the
// high-score table and the name entry, and the launch of a game through the save file. It
// holds the whole state (TitleState) and changes it only through the player's and the
// clock's operations below; what it needs from outside goes through its ports. The
// procedures keep the game's names, one source file per screen.
#pragma once

#include <string>
#include <string_view>

#include "titlegame/title_ports.h"
#include "titlegame/title_state.h"

namespace plink {

/// The state is a private base so that the procedures read the game's own names
/// (TitleStage, not state.TitleStage); outside, it is seen through State().
class TitleFlow : private TitleState {
 public:
  explicit TitleFlow(TitlePorts& ports);

  const TitleState& State() const { return *this; }
  /// For a test to set the title up as it needs it.
  TitleState& State() { return *this; }

  /// The key that drives the hidden codes of the mode select: ten presses fire one.
  static constexpr int kCodeKey = 'J';

  // ---- the player's and the clock's operations ----
  /// The window has loaded: the intro starts, or a game's result is taken in.
  void Load();
  /// A click on the slogan or the logo: the rest of the intro is skipped.
  void SkipIntro();
  /// A tick of tmrSlogan: the intro's next step.
  void SloganTick();
  /// A tick of tmrTitleScreen: the doors move, or the screen's prompt blinks.
  void FrameTick();
  void ClickStart();
  /// The pointer over mode button `index` (0 to 4), or over the background.
  void HoverModeButton(int index);
  void HoverBackground();
  /// A click on mode button `index`; `tapped` when a finger did it (it cannot hover).
  void ClickModeButton(int index, bool tapped);
  /// A tick of tmrUnloading: the game is launched.
  void LaunchTick();
  void ClickReturn();
  void ClickCancel();
  /// A tick of tmrClick2Cancel: the cancel prompt blinks.
  void CancelPromptTick();
  /// The pointer over settings box `k`, and a click on it (the box or its number).
  void HoverSettingsBox(int k);
  void ClickSettingsBox(int k);
  void KeyDown(int keyCode);
  /// A character typed: what reaches the name's text box (0 for nothing). `typed` is the
  /// text box's text, which a Return confirms.
  int KeyPress(int character, const std::string& typed);
  /// The name entry's OK, with the name typed.
  void ConfirmName(const std::string& typed);

  // ---- the game's procedures ----
  void PlayWav(const std::string& name);
  void ShowTitleBackground();
  void ShowSettings();
  void ShowNewHighScore();
  void ShowHighScores();
  void ReadSaveFile();
  void WriteSaveFile();

 private:
  /// A Data folder path of a picture of the graphics folder.
  std::string GraphicPath(std::string_view picture) const;

  // title sequence
  void AnimateModeButton(int i);
  void BlinkPrompt(PromptScreen& prompt, const char* picture);
  void ShowSloganAlone(double fontSize);

  // mode select and launch
  bool ModeButtonUnlocked(int index) const;
  void ShowLockedModeButtons();
  void ResetModeButtons();
  void HideHighScoreElements();
  void ShowSettingsElements(bool show);
  void ShowClosedModeButtons();
  void ClearSettingsTexts();
  static void ClearPrompt(PromptScreen& prompt);
  void ShowGetReady();
  /// Sets what the launch starts, and the tag that shows it.
  void SetLaunch(LaunchChoice launch);
  /// Mode button `i` and the picture behind it put at (left, top).
  void PlaceModeButton(int i, int left, int top);

  // settings and secrets
  void StartChallenge(int k);
  void DefaultSettings();
  void RunCode();

  // high scores
  void ShowHighScoreScreen();

  TitlePorts& ports_;
};

}  // namespace plink
