// The guy tick: every period of tmrGuys the four slots move one frame on, bad guys on their
// last frame fire, hostages walk off, and an empty screen asks for the next scene part. It
// also runs the clock of the boss's code game and holds still while a lesson is read.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "play/boss_rules.h"
#include "play/main_window.h"
#include "play/scoring.h"
#include "play/training_rules.h"

namespace plink {

// The steps run in a fixed order. A boss on screen zeroes TrainingStep and resets the period. A
// held lesson stops the tick. The first tick after loading starts play. The code game can use up
// the tick before any slot moves.
void MainWindow::tmrGuys_Timer() {
  if (BossPhase > BossPhase::NoBoss) {
    TrainingStep = 0;
    tmrGuys.Interval = GuyTickInterval;
  }
  if (LessonHoldsTheGuys(TrainingStep)) return;
  if (PlayState == PlayState::JustLoaded) PlayState = PlayState::Playing;

  if (CodeGameTick()) return;

  // The start wait of slot 0.
  if (GuySlot[0].Frame < 0) {
    ++GuySlot[0].Frame;
    if (GuySlot[0].Frame == -1) {
      LoadScenePart();
      return;
    }
  }
  // Relies on the PlayState order: any state past Playing stops the slots.
  if (PlayState > PlayState::Playing || GuySlot[0].Frame < 0) return;

  // Cleared each tick, so only a bad guy held on his last frame during this tick makes incoming
  // fire.
  IncomingFire = IncomingFire::None;
  bool walkedOff = false;  // a completed walk-off (or the boss ducking away) ends the slot work
  bool bookkeepingNow = false;
  // The loop stops at the first slot whose step fails. Without a walk-off that ends the tick.
  // After one, the incoming fire is skipped but the bookkeeping still runs, so an emptied screen
  // loads the next part.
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
  // Kept as three tests because each call can move BossPhase off EnteringCode; a code entered
  // whole then skips the countdown in that tick. True means the tick is used up.
  if (BossPhase == BossPhase::EnteringCode) CodeEnteredWhole();
  if (BossPhase == BossPhase::EnteringCode) InputCountdown();
  if (BossPhase == BossPhase::EnteringCode) return true;
  if (ShowingCode(BossPhase) || TurningRound(BossPhase)) {
    ShowBossCode();
    return true;
  }
  return false;
}

void MainWindow::CodeEnteredWhole() {
  // Reaching BossCodeLength turns BossPick into 5, which the next test takes as the code entered
  // whole.
  if (BossCodeLength == BossPick) BossPick = 5;
  if (BossPick != 5) return;
  if (challenges::CountsBossCodes(ChallengeOf(*this))) {
    SetChallengeCounter(static_cast<int16_t>(ChallengeCounter + 1));
    UpdateHud();
    BossPhase = BossPhase::InLair;
    for (PictureBox* t : targets_) t->Visible = false;
    BossPick = 0;
    tmrGuys.Interval = GuyTickInterval;
    return;
  }
  tmrGuys.Interval = GuyTickInterval;
  BossPhase = BossPhase::InLair;
  imgGuy2.Visible = true;
  // Frame -2 gives the boss one tick with no picture before frame 0, since StepGuySlot shows only
  // frames from 0. With 6 rounds or fewer left he is back at frame 0 at once.
  GuySlot[1].Frame = BossRoundsLeft > 6 ? -2 : 0;
  BossPick = 0;
  for (PictureBox* t : targets_) t->Picture = plink::Picture();
}

void MainWindow::InputCountdown() {
  // From 9, the first tick shows the picture for 8. At 1, the next tick makes 0, which is below 1,
  // so in the same tick the time-up picture is set, a life is lost and the targets are hidden.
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
    BossPhase = BossPhase::InLair;
    for (PictureBox* t : targets_) t->Visible = false;
    BossPick = 0;
    tmrGuys.Interval = GuyTickInterval;
  }
}

bool MainWindow::StepGuySlot(int slot, bool& walkedOff) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  PictureBox& guy = GuyPicture(slot);
  ++g.Frame;
  if (slot == 0 && g.Frame > 3 && BossPhase == BossPhase::InLair) g.Frame = 0;  // the idle construction loops
  // The boss takes a life each time his frame reaches 3; on the tick after, he ducks away below.
  if (slot == 1 && g.Frame == 3 && BossPhase > BossPhase::NoBoss) LoseLife();   // the boss fires
  // Past the last frame, the first matching case ends the step with false. A bad guy matching none
  // stays on frame 3 and fires. The next tick pushes him to 4 again, so he fires every tick.
  if (g.Frame > 3) {
    if (slot == 0 && TrainingStep == 9) {
      AdvanceTraining();
      return false;
    }
    if (slot == 1 && BossPhase > BossPhase::NoBoss) {
      BossPhase = BossPhase::InLair;
      guy.Visible = false;
      g.Frame = 0;
      walkedOff = true;
      return false;
    }
    if (g.Kind == PersonKind::Hostage) {
      guy.Visible = false;
      g.Frame = 0;
      ClearClippings(slot);
      walkedOff = true;
      return false;
    }
    g.Frame = 3;
    IncomingFire = IncomingFire::Gun;
  }
  if (g.ChainsawMan && g.Frame == 3 && IncomingFire == IncomingFire::Gun) IncomingFire = IncomingFire::Chainsaw;
  if (g.Frame >= 0) guy.Picture = GuyFrames(slot)[g.Frame].Picture;
  if (slot == 0 && BossPhase == BossPhase::InLair) {
    // BossPick counts slot 0's ticks in the lair; the eighth shows the code.
    ++BossPick;
    if (BossPick == 8) ShowBossCode();
  }
  // In debug mode the slot's clipping data is loaded at its scene position, except for slots 0 and
  // 1 while a boss is on.
  if (DebugMode && (slot >= 2 || BossPhase == BossPhase::NoBoss)) {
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
  // The chainsaw sound plays every tick while any slot holds a chainsaw man, whether or not fire
  // gets through.
  for (const GuySlotRecord& g : GuySlot) chainsaw = chainsaw || g.ChainsawMan;
  if (chainsaw && SoundOn) PlayWav(data_names::kChainsawSound);
  if (FireGetsThrough(*this)) {
    LoseLife();
    if (SoundOn) {
      PlayWav(IncomingFire == IncomingFire::Gun ? data_names::kIncomingFireSound : data_names::kChainsawSound);
    }
  }
}

void MainWindow::PartBookkeeping() {
  // PartTicks grows only while slot 0 is shown or all three others are.
  if (imgGuy1.Visible || (imgGuy2.Visible && imgGuy3.Visible && imgGuy4.Visible)) {
    ++PartTicks;
    CheckLevelFrame();
  }
  const bool noneShown = !(imgGuy1.Visible || imgGuy2.Visible || imgGuy3.Visible || imgGuy4.Visible);
  // On the last practice part of the training, an empty screen moves the lesson on instead of
  // loading another part.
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
