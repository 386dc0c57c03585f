// What the windows need from the world: the logical clock, the random generator, the
// picture store and the platform (message boxes, sound, the screen). One Environment
// belongs to the running program and every window holds a reference to it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/paths.h"
#include "foundation/geometry.h"
#include "foundation/picture.h"

namespace plink {

class Form;

/// The game's time in milliseconds since the program started. Live it follows the real
/// clock; headless it jumps from event to event. The game never reads any other clock.
class LogicalClock {
 public:
  int64_t Now() const { return now_; }
  void Set(int64_t now) { now_ = now; }

 private:
  int64_t now_ = 0;
};

/// The game's random generator: seeded from the logical clock, so replays repeat it.
class Random {
 public:
  /// Mixes a seed into the state. Two seeds from the same clock reading (several
  /// re-seeds within one event) still give fresh numbers, as the game's sparks expect.
  void Seed(uint64_t seed);
  /// Uniform in [0, 1).
  double Next();
  /// Where the generator stands: equal states give equal numbers from here on.
  uint64_t State() const { return state_; }

 private:
  uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

/// How the program ended.
enum class ExitStatus { Normal = 0, Failure = 1 };

/// Thrown by End: unwinds the running handler so that nothing runs after it.
struct ProgramEnded {
  ExitStatus status;
};

/// The services that differ between a real window and a headless run.
class Platform {
 public:
  virtual ~Platform() = default;
  /// A modal message box with one OK button; returns when it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;
  /// Starts playing a WAV file and returns at once; a new sound stops the one playing;
  /// a missing file plays nothing.
  virtual void PlaySound(const std::string& path) = 0;
  /// The size of the screen the windows are centred on.
  virtual Point ScreenSize() const = 0;
};

/// The program's shared services and its windows.
class Environment {
 public:
  /// `saveFile` "" means l1hs.dat in the Data folder.
  Environment(Platform& platform, std::string dataFolder, std::string assetFolder, std::string saveFile = "");

  Platform& platform() { return platform_; }
  LogicalClock& clock() { return clock_; }
  const LogicalClock& clock() const { return clock_; }
  Random& random() { return random_; }
  PictureStore& pictures() { return pictures_; }

  /// The Data folder and the built-in pictures' folder, each with a trailing "/".
  const std::string& DataFolder() const { return folders_[0]; }
  const std::string& AssetFolder() const { return folders_[1]; }
  /// A path the game built from one of those folders, as the host names it.
  std::string HostPath(const std::string& path) const { return plink::HostPath(path, folders_); }
  /// Where the high-score table is kept: l1hs.dat in the Data folder, or in the player's
  /// own data folder when the Data folder cannot be written (an installed game).
  const std::string& SaveFilePath() const { return saveFile_; }
  /// Shows a message of the save file procedures. That the table cannot be saved is said
  /// once a run: every later write would fail the same way.
  void SaveFileMessage(const std::string& text);

  /// Ends the program at once: every window closes and no handler runs afterwards.
  [[noreturn]] void End(ExitStatus status);
  bool Ended() const { return ended_; }
  ExitStatus Status() const { return status_; }

  /// The windows in the order they were created.
  const std::vector<Form*>& Forms() const { return forms_; }
  void Register(Form& form) { forms_.push_back(&form); }
  /// The window the player sees and that takes the input: the one shown last.
  Form* ActiveForm() const;
  void NoteShown(Form& form);

  /// Where the pointer is, in the active window's client pixels.
  Point pointer;
  /// The pointer buttons held down (kLeftButton...).
  int buttons = 0;
  /// The click being handled is a finger's tap: there was no pointer resting over the
  /// element before it, so what a mouse opens by hovering opens to the tap at once.
  bool tapping = false;

 private:
  Platform& platform_;
  LogicalClock clock_;
  Random random_;
  std::array<std::string, 2> folders_;  ///< the Data folder, the built-in pictures' folder
  std::string saveFile_;
  bool saidCannotSave_ = false;
  PictureStore pictures_;
  std::vector<Form*> forms_;
  std::vector<Form*> shownOrder_;
  bool ended_ = false;
  ExitStatus status_ = ExitStatus::Normal;
};

}  // namespace plink
