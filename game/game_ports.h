// What the game needs from outside: the Data folder and its scene part files, sound, the
// save file, a message box and the program's end, the random generator and the clock, and
// the title window to hand back to. The play window answers with the program's services; a
// test answers with fakes that keep the parts in memory and record what the game did.
#pragma once

#include <string>

#include "formats/save_file.h"
#include "formats/scene_part_file.h"

namespace plink {

class GamePorts {
 public:
  virtual ~GamePorts() = default;

  /// The Data folder, with its separator at the end: every file the game names starts with it.
  virtual std::string DataFolder() = 0;
  /// The scene part file at `path` (a Data folder path the game built), read once a run and
  /// kept. Throws plink::FileError (or std::runtime_error) when it is missing or damaged.
  virtual const ScenePart& ScenePartFile(const std::string& path) = 0;
  /// Starts a sound file (a Data folder path) and returns at once; it cuts off the one playing.
  virtual void PlaySound(const std::string& path) = 0;
  /// The save file's procedures on the game's part of it; a damaged file is reported and
  /// reset in the reading.
  virtual void ReadSaveFile(PlaySaveVariables& v) = 0;
  virtual void WriteSaveFile(PlaySaveVariables& v) = 0;
  /// A modal message box with one OK button; returns when it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;
  /// Ends the program at once (after a fatal file error when `failure`): nothing of the
  /// game runs after it.
  [[noreturn]] virtual void EndProgram(bool failure) = 0;
  /// Seeds the random generator from the clock.
  virtual void Randomize() = 0;
  /// The next random number, uniform in [0, 1).
  virtual double Rnd() = 0;
  /// The game is over: the title window takes the screen back (or, without one, the
  /// program ends).
  virtual void HandBack() = 0;
};

}  // namespace plink
