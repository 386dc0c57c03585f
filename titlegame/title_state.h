// The title's state as plain types: the variables under the game's names (what the save file
// carries and the title's own), the four timers, and everything its screens show. The title
// window shows this state; no rule reads an element.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/save_file.h"
#include "formats/secrets.h"
#include "game/game_timer.h"

namespace plink {

/// What the player chose to launch. The numbers are those the dump has always shown in
/// tmrUnloading's Tag: the mode button's index, or 9 for a challenge.
enum class LaunchChoice : int16_t { Training = 0, Normal = 1, Remix = 2, Challenge = 9 };

/// The title's colours, as 0xRRGGBB.
namespace title_colors {
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kYellow = 0xFFFF00;
}  // namespace title_colors

/// A counter the window keeps in an element's Tag; kUntouched is the empty Tag of an
/// element nothing has counted on since the window loaded (the dumps tell the two apart).
inline constexpr int16_t kUntouched = -1;

/// A text, a picture file (a Data folder path; "" for no picture) or a place the title has
/// set since the window loaded; none leaves the element as its layout made it.
using ScreenText = std::optional<std::string>;
using ScreenPicture = std::optional<std::string>;
struct ScreenPlace {
  int left = 0;
  int top = 0;
};

/// A blinking "click to ..." prompt: whether it is up, its picture, and the blink's phase
/// (1: the picture shows on the next tick).
struct PromptScreen {
  bool Visible = true;  ///< as the window's layout has the prompts
  ScreenPicture Picture;
  int16_t Phase = kUntouched;
};

/// One of the five mode buttons (the clickable door imgModeSelect and the picture behind
/// it, imgMode, which always go together).
struct ModeButtonScreen {
  bool Visible = false;
  /// The door's frame: 0 shut, 11 all the way open.
  int16_t Frame = kUntouched;
  ScreenPicture Picture;
  std::string ToolTip;
  std::optional<ScreenPlace> Place;
};

/// Everything the title window shows, element by element.
struct TitleScreenState {
  /// The window's own colour, which flashes during the intro.
  uint32_t BackColor = title_colors::kBlack;

  // The intro: the slogan's words, the second line and the logo.
  bool SloganVisible = false;
  ScreenText SloganCaption;
  std::optional<uint32_t> SloganColor;
  std::optional<double> SloganFontSize;
  /// The intro's step.
  int16_t SloganStep = kUntouched;
  bool Slogan2Visible = false;
  bool LogoVisible = false;

  bool BackgroundVisible = false;
  ScreenPicture Background;

  PromptScreen Click2Start;
  PromptScreen Click2Return;
  PromptScreen Click2Cancel;

  std::array<ModeButtonScreen, 5> ModeButtons;

  /// The settings screen: a box per secret, and the three texts of the box under the pointer.
  bool SettingsVisible = false;
  std::array<ScreenText, kSecrets.size()> SettingsBoxCaptions;
  ScreenText SettingsTitle;
  ScreenText SettingsHelp;
  ScreenText SettingsStatus;

  /// The high-score table: its dashes and three lines.
  bool TableVisible = false;
  std::array<ScreenText, 3> TableNames;
  std::array<ScreenText, 3> TableScores;

  /// The name entry for a new high score: the headline, the score twice (and its shadow),
  /// the game's three figures, the prompt, the text box and its button.
  bool NameEntryVisible = false;
  ScreenText NewHighScoreHeadline;
  ScreenText NewHighScore;
  std::array<ScreenText, 3> Stats;

  /// What the launch starts, as tmrUnloading's Tag shows it.
  int16_t LaunchTag = kUntouched;
};

/// The title's four timers, as the window has them when it loads.
struct TitleTimers {
  GameTimer tmrUnloading{"tmrUnloading", 1, false};
  GameTimer tmrClick2Cancel{"tmrClick2Cancel", 1000, false};
  GameTimer tmrTitleScreen{"tmrTitleScreen", 1000, false};
  GameTimer tmrSlogan{"tmrSlogan", 800, false};

  /// Every timer, in the window's order.
  static constexpr std::array<GameTimer TitleTimers::*, 4> kAll = {
      &TitleTimers::tmrUnloading,
      &TitleTimers::tmrClick2Cancel,
      &TitleTimers::tmrTitleScreen,
      &TitleTimers::tmrSlogan,
  };
};

/// The title's variables: what the save file carries (TitleSaveVariables) and its own.
struct TitleState : TitleSaveVariables {
  std::string DataFolder;
  std::string SaveFilePath;
  /// 1 title background, 2 mode select, 3 high scores or name entry, 4 settings.
  int16_t TitleStage = 0;
  /// Per mode button: 0 still, 1 closing, 2 opening.
  std::array<int16_t, 5> ModeButtonState{};
  int16_t SettingsShown = 0;
  int16_t CodeKeyCount = 0;
  int16_t ChallengeInRemix = 0;
  /// What tmrUnloading launches.
  LaunchChoice Launch = LaunchChoice::Training;

  TitleTimers Timers;
  TitleScreenState Screen;
};

class JsonWriter;

/// The variables, by name, into a state dump (the screen is dumped as the window shows it).
void DumpTitleState(JsonWriter& out, const TitleState& s);

}  // namespace plink
