// What the title needs from outside: the Data folder and the save file's place, sound, the
// save file's procedures, a message box, and the launch of a game. The title window answers
// with the program's services; a test answers with fakes that record what the title did.
#pragma once

#include <string>

#include "formats/save_file.h"

namespace plink {

class TitlePorts {
 public:
  virtual ~TitlePorts() = default;

  /// The Data folder, with its separator at the end.
  virtual std::string DataFolder() = 0;
  /// Where the save file is.
  virtual std::string SaveFilePath() = 0;
  /// Starts a sound file (a Data folder path) and returns at once.
  virtual void PlaySound(const std::string& path) = 0;
  /// The save file's procedures on the title's part of it; a damaged file is reported and
  /// reset in the reading, a file that cannot be written is reported.
  virtual void ReadSaveFile(TitleSaveVariables& v) = 0;
  virtual void WriteSaveFile(TitleSaveVariables& v) = 0;
  /// A modal message box with one OK button; returns when it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;
  /// The hand-over, written to the save file just before: the play window takes the
  /// screen where the title stands, and the title window goes.
  virtual void LaunchGame() = 0;
};

}  // namespace plink
