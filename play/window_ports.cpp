/*
 * Each game port is answered by passing it to the play window or its environment. File paths come
 * from the environment, and any save file messages go back to it. Scene parts are read through the
 * store this object owns, so the references it returns last as long as this object.
 */
#include "play/window_ports.h"

#include "play/main_window.h"

namespace plink {

std::string WindowPorts::DataFolder() { return window_.Env().DataFolder(); }

const ScenePart& WindowPorts::ScenePartFile(const std::string& path) {
  // The game's path is turned into a host path before it is read from the store.
  return parts_.Read(window_.Env().HostPath(path));
}

void WindowPorts::PlaySound(const std::string& path) { window_.sndPlaySound(path, 3); }

void WindowPorts::ReadSaveFile(PlaySaveVariables& v) {
  Environment& env = window_.Env();
  plink::ReadSaveFile(v, env.SaveFilePath(), [&env](const std::string& m) { env.SaveFileMessage(m); });
}

void WindowPorts::WriteSaveFile(PlaySaveVariables& v) {
  Environment& env = window_.Env();
  plink::WriteSaveFile(v, env.SaveFilePath(), [&env](const std::string& m) { env.SaveFileMessage(m); });
}

void WindowPorts::ShowMessage(const std::string& text) { window_.MsgBox(text); }

// The failure flag is mapped onto the window's two exit statuses.
void WindowPorts::EndProgram(bool failure) { window_.End(failure ? ExitStatus::Failure : ExitStatus::Normal); }

void WindowPorts::Randomize() { window_.Randomize(); }

double WindowPorts::Rnd() { return window_.Rnd(); }

void WindowPorts::HandBack() { window_.HandBackToTitle(); }

}  // namespace plink
