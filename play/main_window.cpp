/*
 * Passes every input event, timer tick and game procedure to the game through Play, which runs one
 * game operation and then calls Refresh. Refresh redraws the whole screen from the game's state,
 * one view after another, and does nothing once the window is unloaded. Procedures go the same
 * way, so each of them also ends with a full Refresh, even when one runs inside another handler.
 * The constructor wires the elements' events and pairs the window's timers with the game's by
 * name, in PlayTimers::kAll order. Form_Load starts the game.
 */
#include "play/main_window.h"

#include <stdexcept>

#include "formats/json_writer.h"
#include "play/main_window_layout.h"

namespace plink {

// Each handler captures this; the window object lives as long as the program, so the closures stay
// valid while its elements are unloaded and made again.
MainWindow::MainWindow(Environment& env) : Form(env, "frmMainWindow", kMainWindowDefinition) {
  tmrGuys.OnTimer = [this] { tmrGuys_Timer(); };
  tmrScoreBonus.OnTimer = [this] { tmrScoreBonus_Timer(); };
  tmrReloadAnimation.OnTimer = [this] { tmrReloadAnimation_Timer(); };
  tmrHitScreen.OnTimer = [this] { tmrHitScreen_Timer(); };
  tmrOnScreenMessages.OnTimer = [this] { tmrOnScreenMessages_Timer(); };
  tmrTitleMessage.OnTimer = [this] { tmrTitleMessage_Timer(); };
  tmrArrow.OnTimer = [this] { tmrArrow_Timer(); };
  tmrHitCheck.OnTimer = [this] { tmrHitCheck_Timer(); };
  imgTraining.Click = [this] { imgTraining_Click(); };
  cmdHit.Click = [this] { cmdHit_Click(); };
  cmdGod.Click = [this] { cmdGod_Click(); };
  cmdCredit.Click = [this] { cmdCredit_Click(); };
  cmdKill.Click = [this] { cmdKill_Click(); };
  cmdOff.Click = [this] { cmdOff_Click(); };
  imgBackground.Click = [this] { imgBackground_Click(); };
  // slot and k are captured by value, so each closure keeps its own index. The targets are
  // numbered 1 to 4 for TargetClick, while targets_ counts from 0.
  for (int slot = 0; slot < 4; ++slot) GuyPicture(slot).Click = [this, slot] { GuyClick(slot); };
  imgAmmoCounter.Click = [this] { imgAmmoCounter_Click(); };
  imgArrow.Click = [this] { imgArrow_Click(); };
  tmrCutScene.OnTimer = [this] { tmrCutScene_Timer(); };
  for (int k = 1; k <= 4; ++k) targets_[static_cast<size_t>(k - 1)]->Click = [this, k] { TargetClick(k); };
  tmrTheEnding.OnTimer = [this] { tmrTheEnding_Timer(); };
  tmrCreditsScroll.OnTimer = [this] { tmrCreditsScroll_Timer(); };

  // timers_[i] becomes the window's timer named like the i-th game timer in PlayTimers::kAll. A
  // name the layout lacks throws here, so no entry is left null after construction.
  for (size_t i = 0; i < timers_.size(); ++i) {
    // kAll holds pointers to members; .* picks the i-th timer out of a default-built PlayTimers,
    // only to read its name.
    timers_[i] = FindTimer((PlayTimers().*PlayTimers::kAll[i]).Name());
    if (timers_[i] == nullptr) throw std::logic_error("frmMainWindow has no timer for one of the game's");
  }
}

// ---- the window's own events ----

void MainWindow::Form_Load() {
  Visible = true;
  shownTimerPeriods_.fill(0);  // the timers are made afresh, and so are the game's
  // Starting the game through Play means the window shows the game's opening state, and its
  // timers, straight away.
  Play([this] { game_.Start(); });
}

void MainWindow::Form_KeyDown(int keyCode, int /*shift*/) { game_.KeyDown(keyCode); }

void MainWindow::Form_Unload() {
  // Closing the window ends the game where it stands: nothing is written.
}

void MainWindow::HandBackToTitle() {
  Refresh();  // the window as the game leaves it, before the title window takes over
  // With no title window the program ends here. Otherwise the title window takes this one's place
  // and is shown and loaded, and this window unloads last. After that, Refresh returns at its
  // first test until the window loads again.
  if (frmTitleScreen == nullptr) {
    // No title window to go back to: the game is over and so is the program.
    End(ExitStatus::Normal);
  }
  frmTitleScreen->Left = static_cast<int>(Left);
  frmTitleScreen->Top = static_cast<int>(Top);
  frmTitleScreen->Visible = true;
  Visible = false;
  frmTitleScreen->Load();
  Unload();
}

void MainWindow::DumpVariables(JsonWriter& out) const { DumpGameState(out, game_.State()); }

// Each view reads the game's state for itself. RefreshTimers runs last, so the timers follow
// whatever the operation just left.
void MainWindow::Refresh() {
  if (!IsLoaded()) return;  // handed back: the elements are gone until the next game
  RefreshHud();
  RefreshSlots();
  RefreshScene();
  RefreshMessages();
  RefreshEnding();
  RefreshDebugPanel();
  RefreshTimers();
}

void MainWindow::ShowPicture(PictureBox& box, const PictureFile& picture) {
  if (picture) box.Picture = LoadPicture(*picture);
}

// ---- the player's input and the timers' ticks ----

void MainWindow::tmrGuys_Timer() {
  Play([this] { game_.GuyTick(); });
}
void MainWindow::imgBackground_Click() {
  Play([this] { game_.ShootScenery(); });
}
void MainWindow::GuyClick(int slot) {
  // The cursor is read before Play. The [&] capture of it and of slot holds because Play calls the
  // operation before it returns.
  const Point cursor = CursorPos();
  Play([&] { game_.ShootGuy(slot, cursor.x, cursor.y); });
}
void MainWindow::TargetClick(int target) {
  Play([&] { game_.ShootTarget(target); });
}
void MainWindow::imgAmmoCounter_Click() {
  Play([this] { game_.Reload(); });
}
void MainWindow::tmrReloadAnimation_Timer() {
  Play([this] { game_.ReloadTick(); });
}
void MainWindow::tmrScoreBonus_Timer() {
  Play([this] { game_.PointsTick(); });
}
void MainWindow::tmrHitScreen_Timer() {
  Play([this] { game_.HitFlashTick(); });
}
void MainWindow::tmrOnScreenMessages_Timer() {
  Play([this] { game_.MessageTick(); });
}
void MainWindow::tmrTitleMessage_Timer() {
  Play([this] { game_.HitTextTick(); });
}
void MainWindow::imgArrow_Click() {
  Play([this] { game_.ArrowClick(); });
}
void MainWindow::tmrArrow_Timer() {
  Play([this] { game_.ArrowTick(); });
}
void MainWindow::imgTraining_Click() {
  Play([this] { game_.InstructorClick(); });
}
void MainWindow::tmrCutScene_Timer() {
  Play([this] { game_.CutSceneTick(); });
}
void MainWindow::tmrTheEnding_Timer() {
  Play([this] { game_.TheEndingTick(); });
}
void MainWindow::tmrCreditsScroll_Timer() {
  Play([this] { game_.CreditsTick(); });
}
void MainWindow::tmrHitCheck_Timer() {
  const Point cursor = CursorPos();
  Play([&] { game_.CursorTick(cursor.x, cursor.y); });
}
void MainWindow::cmdHit_Click() {
  Play([this] { game_.DebugHit(); });
}
void MainWindow::cmdGod_Click() {
  Play([this] { game_.DebugGod(); });
}
void MainWindow::cmdCredit_Click() {
  Play([this] { game_.DebugCredit(); });
}
void MainWindow::cmdKill_Click() {
  Play([this] { game_.DebugKill(); });
}
void MainWindow::cmdOff_Click() {
  Play([this] { game_.DebugOff(); });
}

// ---- the game's procedures ----

void MainWindow::ReadSaveFile() {
  Play([this] { game_.ReadSaveFile(); });
}
void MainWindow::WriteSaveFile() {
  Play([this] { game_.WriteSaveFile(); });
}
// name is captured by reference, which holds for the same reason: the operation runs inside Play.
void MainWindow::PlayWav(const std::string& name) {
  Play([&] { game_.PlayWav(name); });
}
void MainWindow::ReturnToTitle() {
  Play([this] { game_.ReturnToTitle(); });
}
void MainWindow::LoadTempData() {
  Play([this] { game_.LoadTempData(); });
}
void MainWindow::LoadScenePart() {
  Play([this] { game_.LoadScenePart(); });
}
void MainWindow::CheckLevelFrame() {
  Play([this] { game_.CheckLevelFrame(); });
}
void MainWindow::BadGuysOrder() {
  Play([this] { game_.BadGuysOrder(); });
}
void MainWindow::FireShot() {
  Play([this] { game_.FireShot(); });
}
void MainWindow::CheckIfGuyIsHit() {
  Play([this] { game_.CheckIfGuyIsHit(); });
}
// These procedures run the game's own version and then refresh, so calling one from game code
// shown elsewhere redraws the screen once more.
void MainWindow::UpdateHud() {
  Play([this] { game_.UpdateHud(); });
}
void MainWindow::LoseLife() {
  Play([this] { game_.LoseLife(); });
}
void MainWindow::CompleteChallenge() {
  Play([this] { game_.CompleteChallenge(); });
}
void MainWindow::ShowOnScreenMessage() {
  Play([this] { game_.ShowOnScreenMessage(); });
}
void MainWindow::HideOnScreenMessage() {
  Play([this] { game_.HideOnScreenMessage(); });
}
void MainWindow::ShowArrow() {
  Play([this] { game_.ShowArrow(); });
}
void MainWindow::AdvanceTraining() {
  Play([this] { game_.AdvanceTraining(); });
}
void MainWindow::StartBoss() {
  Play([this] { game_.StartBoss(); });
}
void MainWindow::EnterBossLair() {
  Play([this] { game_.EnterBossLair(); });
}
void MainWindow::ShowBossCode() {
  Play([this] { game_.ShowBossCode(); });
}
void MainWindow::BossDefeated() {
  Play([this] { game_.BossDefeated(); });
}
void MainWindow::ShowJail() {
  Play([this] { game_.ShowJail(); });
}

}  // namespace plink
