/*
 * Connects the title window to the title's flow: every timer tick, click, mouse move and key goes
 * through Play, which runs one TitleFlow operation and then calls Refresh so the elements show the
 * state it left. The game's procedures forward to the flow in the same way. The constructor also
 * pairs each of the title's timers with the window timer of the same name, and LaunchGame hands
 * the screen over to the play window.
 */
#include "title/title_screen.h"

#include <stdexcept>

#include "formats/json_writer.h"
#include "title/title_layout.h"

namespace plink {

TitleScreen::TitleScreen(Environment& env, Form& frmMainWindow)
    : Form(env, "frmTitleScreen", TitleScreenDefinition()), frmMainWindow_(frmMainWindow) {
  tmrSlogan.OnTimer = [this] { Play([this] { flow_.SloganTick(); }); };
  tmrTitleScreen.OnTimer = [this] { Play([this] { flow_.FrameTick(); }); };
  tmrUnloading.OnTimer = [this] { Play([this] { flow_.LaunchTick(); }); };
  tmrClick2Cancel.OnTimer = [this] { Play([this] { flow_.CancelPromptTick(); }); };

  lblSlogan.Click = [this] { Play([this] { flow_.SkipIntro(); }); };
  imgLogo.Click = [this] { Play([this] { flow_.SkipIntro(); }); };
  imgClick2Start.Click = [this] { Play([this] { flow_.ClickStart(); }); };
  imgClick2Return.Click = [this] { Play([this] { flow_.ClickReturn(); }); };
  imgClick2Cancel.Click = [this] { Play([this] { flow_.ClickCancel(); }); };
  imgTitleBG.MouseMove = [this](int, int, int, int) { Play([this] { flow_.HoverBackground(); }); };
  // The inner lambda runs at once inside Play, so capturing the index i by reference is enough.
  imgModeSelect.OnMouseMove([this](int i, int, int, int, int) { Play([&] { flow_.HoverModeButton(i); }); });
  imgModeSelect.OnClick([this](int i) { Play([&] { flow_.ClickModeButton(i, Env().tapping); }); });
  imgSettingsBox.OnMouseMove([this](int k, int, int, int, int) { Play([&] { flow_.HoverSettingsBox(k); }); });
  imgSettingsBox.OnClick([this](int k) { Play([&] { flow_.ClickSettingsBox(k); }); });
  // A click on the "?" label over a box acts the same as a click on the box itself.
  lblSettingsBox.OnClick([this](int k) { Play([&] { flow_.ClickSettingsBox(k); }); });
  cmdNewHighScore.Click = [this] { Play([this] { flow_.ConfirmName(txtNewHighScore.Text); }); };

  for (size_t i = 0; i < timers_.size(); ++i) {
    // Each entry of TitleTimers::kAll names a timer, and timers_ keeps the same order; a name the
    // form lacks stops construction with logic_error.
    timers_[i] = FindTimer((TitleTimers().*TitleTimers::kAll[i]).Name());
    if (timers_[i] == nullptr) throw std::logic_error("frmTitleScreen has no timer for one of the title's");
  }
}

// ---- the window's own events ----

void TitleScreen::Form_Load() {
  shownTimerPeriods_.fill(0);  // the timers are made afresh, and so are the title's
  Play([this] { flow_.Load(); });
}

void TitleScreen::Form_KeyDown(int keyCode, int /*shift*/) {
  Play([&] { flow_.KeyDown(keyCode); });
}

void TitleScreen::Form_KeyPress(int& character) {
  // The flow's result replaces the typed character.
  Play([&] { character = flow_.KeyPress(character, txtNewHighScore.Text); });
}

void TitleScreen::LaunchGame() {
  Refresh();  // the window as the title leaves it, before the play window takes over
  // The play window takes this window's position before it is shown, and Unload comes last, after
  // the switch.
  frmMainWindow_.Left = Left;
  frmMainWindow_.Top = Top;
  Visible = false;
  frmMainWindow_.Visible = true;
  Unload();
}

void TitleScreen::DumpVariables(JsonWriter& out) const { DumpTitleState(out, flow_.State()); }

// ---- the game's procedures ----

void TitleScreen::PlayWav(const std::string& name) {
  Play([&] { flow_.PlayWav(name); });
}
void TitleScreen::ShowTitleBackground() {
  Play([this] { flow_.ShowTitleBackground(); });
}
void TitleScreen::ShowSettings() {
  Play([this] { flow_.ShowSettings(); });
}
void TitleScreen::ShowNewHighScore() {
  Play([this] { flow_.ShowNewHighScore(); });
}
void TitleScreen::ShowHighScores() {
  Play([this] { flow_.ShowHighScores(); });
}
void TitleScreen::ReadSaveFile() {
  Play([this] { flow_.ReadSaveFile(); });
}
void TitleScreen::WriteSaveFile() {
  Play([this] { flow_.WriteSaveFile(); });
}

}  // namespace plink
