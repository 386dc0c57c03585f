/*
 * Forwards each title port to the title window: folder and save path from its environment,
 * save-file reads and writes through the save-file procedures reporting to that environment, and
 * sound, message boxes and launch to the window itself.
 */
#include "title/title_window_ports.h"

#include "title/title_screen.h"

namespace plink {

std::string TitleWindowPorts::DataFolder() { return window_.Env().DataFolder(); }

std::string TitleWindowPorts::SaveFilePath() { return window_.Env().SaveFilePath(); }

void TitleWindowPorts::PlaySound(const std::string& path) { window_.sndPlaySound(path, 3); }

void TitleWindowPorts::ReadSaveFile(TitleSaveVariables& v) {
  Environment& env = window_.Env();
  // The path is the one the title's state holds, not the environment's.
  plink::ReadSaveFile(v, window_.State().SaveFilePath, [&env](const std::string& m) { env.SaveFileMessage(m); });
}

void TitleWindowPorts::WriteSaveFile(TitleSaveVariables& v) {
  Environment& env = window_.Env();
  plink::WriteSaveFile(v, window_.State().SaveFilePath, [&env](const std::string& m) { env.SaveFileMessage(m); });
}

void TitleWindowPorts::ShowMessage(const std::string& text) {
  window_.Refresh();  // the screen as it stands when the box comes up
  window_.MsgBox(text);
}

void TitleWindowPorts::LaunchGame() { window_.LaunchGame(); }

}  // namespace plink
