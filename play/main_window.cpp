#include "play/main_window.h"

#include "formats/json_writer.h"
#include "play/main_window_layout.h"

namespace plink {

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
  for (int slot = 0; slot < 4; ++slot) GuyPicture(slot).Click = [this, slot] { GuyClick(slot); };
  imgAmmoCounter.Click = [this] { imgAmmoCounter_Click(); };
  imgArrow.Click = [this] { imgArrow_Click(); };
  tmrCutScene.OnTimer = [this] { tmrCutScene_Timer(); };
  for (int k = 1; k <= 4; ++k) targets_[static_cast<size_t>(k - 1)]->Click = [this, k] { TargetClick(k); };
  tmrTheEnding.OnTimer = [this] { tmrTheEnding_Timer(); };
  tmrCreditsScroll.OnTimer = [this] { tmrCreditsScroll_Timer(); };
}

// ---- the save file ----

void MainWindow::ReadSaveFile() {
  plink::ReadSaveFile(*this, Env().SaveFilePath(), [this](const std::string& m) { Env().SaveFileMessage(m); });
}

void MainWindow::ResetSaveFile() {
  plink::ResetSaveFile(*this, Env().SaveFilePath(), [this](const std::string& m) { Env().SaveFileMessage(m); });
}

void MainWindow::WriteSaveFile() {
  plink::WriteSaveFile(*this, Env().SaveFilePath(), [this](const std::string& m) { Env().SaveFileMessage(m); });
}

// ---- sound ----

void MainWindow::PlayWav(const std::string& name) {
  SoundPath = DataFolder + name;
  sndPlaySound(SoundPath, 3);
}

// ---- state the dump shows as element tags ----
// The challenge counter and the chainsaw man are fields of the state; the dump has always
// shown them as tags, so the tag is set wherever the field changes, and only here.

void MainWindow::SetChallengeCounter(int16_t count) {
  ChallengeCounter = count;
  lblTitleScore.Tag = std::to_string(count);
}

void MainWindow::MarkChainsawMan(int slot, bool chainsaw) {
  GuySlot[static_cast<size_t>(slot)].ChainsawMan = chainsaw;
  GuyPicture(slot).Tag = chainsaw ? "1" : "0";
}

void MainWindow::DumpVariables(JsonWriter& out) const { DumpGameState(out, *this); }

}  // namespace plink
