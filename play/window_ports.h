// The play window's answers to the game's ports: the program's Data folder, its scene part
// files (read once a run and kept), sound, the save file, message boxes, the program's end,
// the random generator seeded from the logical clock, and the hand back to the title window.
#pragma once

#include <string>

#include "formats/scene_part_file.h"
#include "game/game_ports.h"

namespace plink {

class MainWindow;

class WindowPorts : public GamePorts {
 public:
  explicit WindowPorts(MainWindow& window) : window_(window) {}

  std::string DataFolder() override;
  const ScenePart& ScenePartFile(const std::string& path) override;
  void PlaySound(const std::string& path) override;
  void ReadSaveFile(PlaySaveVariables& v) override;
  void WriteSaveFile(PlaySaveVariables& v) override;
  void ShowMessage(const std::string& text) override;
  [[noreturn]] void EndProgram(bool failure) override;
  void Randomize() override;
  double Rnd() override;
  void HandBack() override;

 private:
  MainWindow& window_;
  ScenePartStore parts_;
};

}  // namespace plink
