// The names of the Data folder's files: the pictures in its graphics folder, the scene part
// files and the sounds, as the game asks for them and the generator writes them. A name is
// relative to the Data folder and its separator is '/'.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plink::data_names {

/// The folder of the pictures, with its separator.
inline constexpr std::string_view kGraphics = "graphics/";

/// A picture of the graphics folder: "graphics/" and its file name.
std::string Graphic(std::string_view picture);

/// The same, spelled with the backslash the play window's PicturePath has always held (the
/// state dump shows it); the file is the same one.
std::string GraphicAsPicturePath(std::string_view picture);

/// "l1bg<N>.gif": the picture of a background (also the boss area, the ending and the cut scene).
std::string Background(int background);
/// "l1bg<N>pt<M>": a scene part, without its extension (the game adds ".dat").
std::string PartName(int background, int part);
/// "l1bg<N>pt<M>.dat": a scene part file.
std::string PartFile(int background, int part);
/// "l1bg<N>pt<M>fr<K>.gif": frame K (1..4; 0 the training's standing man) of a scene part.
std::string PartFrame(int background, int part, int frame);
/// "targetno<N>.gif": the code game's clock showing N seconds.
std::string TimeLeftTarget(int seconds);
/// "modeselect<N>.gif": frame N of a mode button's animation.
std::string ModeSelectFrame(int frame);

// Pictures with a name of their own (in the graphics folder).
inline constexpr const char* kJail = "thejail.gif";
inline constexpr const char* kTimeUpTarget = "targetnox.gif";
inline constexpr const char* kUnlitTarget = "targetbad.gif";
inline constexpr const char* kTarget1 = "target1.gif";
inline constexpr const char* kTarget2 = "target2.gif";
inline constexpr const char* kTarget3 = "target3.gif";
inline constexpr const char* kInstructorPointing = "training1.gif";
inline constexpr const char* kInstructorExplaining = "training2.gif";
inline constexpr const char* kSettingsBackground = "settingsbg.gif";
inline constexpr const char* kHighScoresBackground = "highscoresbg.gif";
inline constexpr const char* kTitleBackground = "titlebg.gif";
inline constexpr const char* kModeSelectClosed = "modeselect0.gif";
inline constexpr const char* kModeSelectLocked = "modeselect.gif";
inline constexpr const char* kClickToCancel = "click2cancel.gif";
inline constexpr const char* kClickToReturn = "click2return.gif";
inline constexpr const char* kClickToStart = "click2start.gif";

// The sounds (in the Data folder itself).
inline constexpr const char* kShootSound = "Shoot.wav";
inline constexpr const char* kIncomingFireSound = "Shoot2.wav";
inline constexpr const char* kReloadSound = "Reload.wav";
inline constexpr const char* kChainsawSound = "Chainsaw.wav";
inline constexpr const char* kBigExplosionSound = "bigexplosion.wav";
inline constexpr const char* kNukeSound = "nuke.wav";
inline constexpr const char* kMenuUpSound = "menuup.wav";
inline constexpr const char* kMenuDownSound = "menudown.wav";

/// The sizes the program icon comes in ("icon16.png" ... "icon256.png" among the built-in
/// pictures beside the program): the window takes them all, the desktop installs them all.
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

}  // namespace plink::data_names
