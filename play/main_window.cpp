#include "play/main_window.h"

#include "foundation/json_writer.h"
#include "foundation/seq_file.h"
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

// ---- the challenge counter, kept as decimal text in a tag ----

int16_t MainWindow::ChallengeCounter() const {
  int64_t count = 0;
  ParseWholeNumber(lblTitleScore.Tag, count);
  return static_cast<int16_t>(count);
}

void MainWindow::SetChallengeCounter(int16_t count) { lblTitleScore.Tag = std::to_string(count); }

// ---- the state dump ----

namespace {

void WriteArea(JsonWriter& out, std::string_view name, const Area& a) {
  out.Key(name);
  out.BeginArray();
  out.Value(a.Left);
  out.Value(a.Top);
  out.Value(a.Width);
  out.Value(a.Height);
  out.EndArray();
}

}  // namespace

void MainWindow::DumpVariables(JsonWriter& out) const {
  out.Field("ChallengeNumber", ChallengeNumber);
  out.Field("TrainingStep", TrainingStep);
  out.Field("RemixMode", RemixMode);
  out.Field("RemixChoice", RemixChoice);
  out.Field("PlayState", PlayState);
  out.Field("ReturnAction", ReturnAction);
  plink::DumpVariables(out, static_cast<const HighScoreTable&>(*this));
  out.Field("BackgroundNumber", BackgroundNumber);
  out.Field("PartNumber", PartNumber);
  out.Field("PartsInBackground", PartsInBackground);
  out.Field("PartTicks", PartTicks);
  out.Field("NextSlot", NextSlot);
  out.Field("ArrowDirection", ArrowDirection);
  out.Field("ArrowTicks", ArrowTicks);
  out.Field("SceneLeft", SceneLeft);
  out.Field("SceneTop", SceneTop);
  out.Key("GuySlot");
  out.BeginArray();
  for (const GuySlotRecord& g : GuySlot) {
    out.BeginObject();
    out.Field("FramePicture1", g.FramePicture1);
    out.Field("FramePicture2", g.FramePicture2);
    out.Field("FramePicture3", g.FramePicture3);
    out.Field("FramePicture4", g.FramePicture4);
    out.Field("DataName", g.DataName);
    out.Field("X", g.X);
    out.Field("Y", g.Y);
    out.Field("Frame", g.Frame);
    out.Field("Kind", g.Kind);
    out.EndObject();
  }
  out.EndArray();
  out.Field("HitDataFile", HitDataFile);
  out.Field("PersonType", PersonType);
  out.Field("HitDataFrame", HitDataFrame);
  out.Field("HitDataLeft", HitDataLeft);
  out.Field("HitDataTop", HitDataTop);
  WriteArea(out, "CoverArea", CoverArea);
  WriteArea(out, "BodyArea", BodyArea);
  WriteArea(out, "HeadArea", HeadArea);
  WriteArea(out, "GunArea", GunArea);
  WriteArea(out, "GroinArea", GroinArea);
  out.Field("Bullets", Bullets);
  out.Field("Lives", Lives);
  out.Field("Credits", Credits);
  out.Field("Score", Score);
  out.Field("Hits", Hits);
  out.Field("HostagesShot", HostagesShot);
  out.Field("Misses", Misses);
  out.Field("ShotBonus", ShotBonus);
  out.Field("ShotDelay", ShotDelay);
  out.Field("IncomingFire", IncomingFire);
  out.Field("PointsNeeded", PointsNeeded);
  plink::DumpVariables(out, static_cast<const SecretSettings&>(*this));
  out.Field("GroinShotMode", GroinShotMode);
  out.Field("AutoReload", AutoReload);
  out.Field("ShootHostagesMode", ShootHostagesMode);
  out.Field("GodMode", GodMode);
  out.Field("BulletProofGuys", BulletProofGuys);
  out.Field("DebugMode", DebugMode);
  out.Field("SoundOn", SoundOn);
  out.Field("GuyTickInterval", GuyTickInterval);
  out.Field("BossPhase", BossPhase);
  out.Field("BossRoundsLeft", BossRoundsLeft);
  out.Field("BossCodeLength", BossCodeLength);
  out.Key("BossCode");
  out.BeginArray();
  for (size_t i = 1; i < BossCode.size(); ++i) out.Value(BossCode[i]);
  out.EndArray();
  out.Field("BossPick", BossPick);
  out.Field("BossLastPick", BossLastPick);
  out.Field("BossInputTime", BossInputTime);
  out.Field("EndingTick", EndingTick);
  out.Field("TitleMessageStep", TitleMessageStep);
  out.Field("CursorX", static_cast<int64_t>(CursorX));
  out.Field("CursorY", static_cast<int64_t>(CursorY));
  out.Field("HitArea", HitArea);
  out.Field("AreaIndex", AreaIndex);
  WriteArea(out, "TestArea", TestArea);
  out.Field("DataFolder", DataFolder);
  out.Field("PartFileName", PartFileName);
  out.Field("PicturePath", PicturePath);
  out.Field("SoundPath", SoundPath);
  out.Field("LineBuffer", LineBuffer);
}

}  // namespace plink
