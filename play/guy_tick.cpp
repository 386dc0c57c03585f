// The guy tick: every period of tmrGuys the four slots move one frame on, bad guys on their
// last frame fire, hostages walk off, and an empty screen asks for the next scene part. It
// also runs the clock of the boss's code game and holds still while a lesson is read.
#include "foundation/data_names.h"
#include "play/challenges.h"
#include "play/main_window.h"
#include "play/scene_tables.h"

namespace plink {

namespace {

/// While the instructor reads a lesson (steps 1 to 5, 7 and 8) the men on screen stand still.
bool LessonHoldsTheGuys(int step) { return (step >= 1 && step <= 5) || step == 7 || step == 8; }

}  // namespace

void MainWindow::tmrGuys_Timer() {
  if (BossPhase > 0) {
    TrainingStep = 0;
    tmrGuys.Interval = GuyTickInterval;
  }
  if (LessonHoldsTheGuys(TrainingStep)) return;
  if (PlayState == play_state::kJustLoaded) PlayState = play_state::kPlaying;

  if (CodeGameTick()) return;

  // The start wait of slot 0.
  if (GuySlot[0].Frame < 0) {
    ++GuySlot[0].Frame;
    if (GuySlot[0].Frame == -1) {
      LoadScenePart();
      return;
    }
  }
  if (PlayState > play_state::kPlaying || GuySlot[0].Frame < 0) return;

  IncomingFire = 0;
  bool walkedOff = false;  // a completed walk-off (or the boss ducking away) ends the slot work
  bool bookkeepingNow = false;
  for (int slot = 0; slot < 4 && !bookkeepingNow; ++slot) {
    if (!GuyPicture(slot).Visible) continue;
    if (!StepGuySlot(slot, walkedOff)) {
      if (!walkedOff) return;  // the training took over
      bookkeepingNow = true;
    }
  }
  if (!bookkeepingNow) IncomingFireTick();
  PartBookkeeping();
}

bool MainWindow::CodeGameTick() {
  // The player has entered the whole code.
  if (BossPhase == 10) {
    if (BossCodeLength == BossPick) BossPick = 5;
    if (BossPick == 5) {
      if (challenges::CountsBossCodes(challenges::Find(ChallengeNumber))) {
        SetChallengeCounter(static_cast<int16_t>(ChallengeCounter() + 1));
        UpdateHud();
        BossPhase = 1;
        for (PictureBox* t : targets_) t->Visible = false;
        BossPick = 0;
        tmrGuys.Interval = GuyTickInterval;
      } else {
        tmrGuys.Interval = GuyTickInterval;
        BossPhase = 1;
        imgGuy2.Visible = true;
        GuySlot[1].Frame = BossRoundsLeft > 6 ? -2 : 0;
        BossPick = 0;
        for (PictureBox* t : targets_) t->Picture = plink::Picture();
      }
    }
  }

  // The input countdown on the four targets.
  if (BossPhase == 10) {
    --BossInputTime;
    if (BossInputTime >= 1 && BossInputTime <= 8) {
      const plink::Picture number =
          LoadPicture(DataFolder + data_names::Graphic(data_names::TimeLeftTarget(BossInputTime)));
      for (PictureBox* t : targets_) t->Picture = number;
    }
    if (BossInputTime < 1) {
      const plink::Picture timeUp = LoadPicture(DataFolder + data_names::Graphic(data_names::kTimeUpTarget));
      for (PictureBox* t : targets_) t->Picture = timeUp;
      LoseLife();
      BossPhase = 1;
      for (PictureBox* t : targets_) t->Visible = false;
      BossPick = 0;
      tmrGuys.Interval = GuyTickInterval;
    }
  }
  if (BossPhase == 10) return true;
  if (BossPhase >= 2 && BossPhase <= 9) {
    ShowBossCode();
    return true;
  }
  return false;
}

bool MainWindow::StepGuySlot(int slot, bool& walkedOff) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  PictureBox& guy = GuyPicture(slot);
  ++g.Frame;
  if (slot == 0 && g.Frame > 3 && BossPhase == 1) g.Frame = 0;  // the idle construction loops
  if (slot == 1 && g.Frame == 3 && BossPhase > 0) LoseLife();   // the boss fires
  if (g.Frame > 3) {
    if (slot == 0 && TrainingStep == 9) {
      AdvanceTraining();
      return false;
    }
    if (slot == 1 && BossPhase > 0) {
      BossPhase = 1;
      guy.Visible = false;
      g.Frame = 0;
      walkedOff = true;
      return false;
    }
    if (g.Kind == 2) {
      guy.Visible = false;
      g.Frame = 0;
      ClearClippings(slot);
      walkedOff = true;
      return false;
    }
    g.Frame = 3;
    IncomingFire = 1;
  }
  if (guy.Tag == "1" && g.Frame == 3 && IncomingFire == 1) IncomingFire = 2;
  if (g.Frame >= 0) guy.Picture = GuyFrames(slot)[g.Frame].Picture;
  if (slot == 0 && BossPhase == 1) {
    ++BossPick;
    if (BossPick == 8) ShowBossCode();
  }
  if (DebugMode == 1 && (slot >= 2 || BossPhase == 0)) {
    PartFileName = g.DataName;
    HitDataLeft = static_cast<int16_t>(g.X + SceneLeft);
    HitDataTop = static_cast<int16_t>(g.Y + SceneTop);
    HitDataFrame = g.Frame;
    LoadTempData();
    PlaceClippings(slot);
  }
  return true;
}

void MainWindow::IncomingFireTick() {
  bool chainsaw = false;
  for (int slot = 0; slot < 4; ++slot) chainsaw = chainsaw || GuyPicture(slot).Tag == "1";
  if (chainsaw && SoundOn == 1) PlayWav(data_names::kChainsawSound);
  if (IncomingFire > 0) {
    --ShotDelay;
    if (ShotDelay < 1) {
      LoseLife();
      if (SoundOn == 1) PlayWav(IncomingFire == 1 ? data_names::kIncomingFireSound : data_names::kChainsawSound);
    }
  }
}

void MainWindow::PartBookkeeping() {
  if (imgGuy1.Visible || (imgGuy2.Visible && imgGuy3.Visible && imgGuy4.Visible)) {
    ++PartTicks;
    CheckLevelFrame();
  }
  const bool noneShown = !(imgGuy1.Visible || imgGuy2.Visible || imgGuy3.Visible || imgGuy4.Visible);
  if (TrainingStep >= 1 && PartNumber == scenes::kLastPracticePart && noneShown) {
    AdvanceTraining();
  } else if (noneShown) {
    ++PartNumber;
    NextSlot = 0;
    PartTicks = 0;
    LoadScenePart();
  }
}

}  // namespace plink
