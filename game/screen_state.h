// What the play window shows, as part of the game's state: which guy slots are taken and
// what they show, the HUD, the messages, the instructor, the arrow, the boss's targets, the
// ending and the tester's panel. The game writes it; the window's views show it in the
// elements and never read it back. A value the game has not set yet is left out
// (std::nullopt), and the element keeps what its window gave it when it loaded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/scene_part_file.h"

namespace plink {

/// A place in the window's client pixels.
struct Position {
  int Left = 0;
  int Top = 0;
  bool operator==(const Position&) const = default;
};

/// A width and a height in pixels.
struct Extent {
  int Width = 0;
  int Height = 0;
  bool operator==(const Extent&) const = default;
};

/// A picture file as the game names it (the Data folder's path; "" shows nothing).
using PictureFile = std::optional<std::string>;

/// A colour as 0xRRGGBB.
using Rgb = uint32_t;

/// One guy slot on the screen: its picture (imgGuy1..4), its four frame stores and its
/// five debug rectangles.
struct SlotScreen {
  bool Taken = false;  ///< someone stands in the slot: its picture is shown
  std::optional<Position> At;
  PictureFile Picture;
  std::array<PictureFile, 4> Frames;
  std::array<Area, 5> Clippings;  ///< the hit areas a tester sees: body, gun, head, cover, groin
  /// A part came into the slot this game: its picture's Tag tells whether he has the chainsaw.
  bool ChainsawMarked = false;
};

/// The big two-line message over the scene: a headline and the sub-line it brings.
struct OnScreenMessage {
  std::string Headline;
  std::string SubLine;
  bool Shown = true;  ///< blinks on and off; the window loads the (empty) lines shown
  /// Ticks of the message timer while the game is finished; none before the first message.
  std::optional<int64_t> Ticks;
};

/// The points of a hit, shown over the guy and counted down (lblScoreBonus).
struct PointsDisplay {
  bool Shown = false;
  std::optional<Position> At;
  std::optional<std::string> Text;
  std::optional<Rgb> Colour;
};

/// The hit text in the score area that fades from red to black (lblTitleMessage).
struct HitText {
  std::string Text;
  std::optional<Rgb> Colour;
};

/// Along the bottom: the magazine, the hearts, the score or counter and the credits, and
/// the red flash over the scene when the player is hit.
struct HudScreen {
  int16_t Magazine = 0;  ///< the picture of the magazine with this many bullets
  std::array<bool, 5> FullHearts{};
  std::string CounterTitle;  ///< "Score:", or what a challenge counts
  std::string Score;
  std::string Credits;
  bool HitFlash = false;
};

/// The instructor's panel of the training and the cut scene.
struct InstructorScreen {
  bool Shown = false;
  std::string Title;
  std::string Text;
  PictureFile Picture;  ///< none: the instructor's own picture
};

/// The arrow at the end of a background.
struct ArrowScreen {
  bool Shown = false;
  int16_t Direction = 0;  ///< of the picture it shows: 1 left, 2 up, 3 right, 4 down; 0 none yet
  int16_t Blink = 0;      ///< which of the direction's two pictures
  std::optional<Position> At;
};

/// One of the four targets of the boss's code game.
struct TargetScreen {
  bool Shown = true;  ///< the window loads them shown, below its edge
  std::optional<Position> At;
  std::string Picture;
};

/// One of the six rectangles of the ending: five sparks and the flash.
struct SparkScreen {
  bool Shown = false;
  std::optional<Position> At;
  std::optional<Extent> Size;
  std::optional<int> Phase;  ///< how far the spark (or the flash's colour cycle) has come
  std::optional<Rgb> Fill;
};

/// One of the five labels the credits scroll on.
struct CreditsLine {
  bool Shown = false;
  Position At;
  int Brightness = 0;
  Rgb Colour = 0;
  std::optional<std::string> Text;
};

/// The tester's panel of Debug Mode.
struct DebugPanelScreen {
  bool Shown = false;
  std::optional<std::string> GodCaption;
  std::array<std::optional<std::string>, 3> Stats;  ///< hits, hostages shot, misses
  std::optional<std::string> GuyNumber;             ///< the background and part loaded last
  std::string MousePos;
};

/// Everything the play window shows, as the game has set it since the window loaded.
struct ScreenState {
  bool BackgroundShown = false;
  std::string Background;
  std::array<SlotScreen, 4> Slots;
  HudScreen Hud;
  OnScreenMessage Message;
  HitText TitleMessage;
  PointsDisplay Points;
  InstructorScreen Instructor;
  ArrowScreen Arrow;
  std::array<TargetScreen, 4> Targets;
  std::array<SparkScreen, 6> Explosion;  ///< sparks 0 to 4, the flash 5
  bool CreditsRolling = false;           ///< the credits have taken their labels over
  std::array<CreditsLine, 5> Credits;
  DebugPanelScreen Debug;
};

}  // namespace plink
