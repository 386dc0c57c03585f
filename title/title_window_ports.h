// The title window's answers to the title's ports: the program's Data folder and save file,
// sound, message boxes, and the launch of the play window.
#pragma once

#include <string>

#include "titlegame/title_ports.h"

namespace plink {

class TitleScreen;

class TitleWindowPorts : public TitlePorts {
 public:
  explicit TitleWindowPorts(TitleScreen& window) : window_(window) {}

  std::string DataFolder() override;
  std::string SaveFilePath() override;
  void PlaySound(const std::string& path) override;
  void ReadSaveFile(TitleSaveVariables& v) override;
  void WriteSaveFile(TitleSaveVariables& v) override;
  void ShowMessage(const std::string& text) override;
  void LaunchGame() override;

 private:
  TitleScreen& window_;
};

}  // namespace plink
