// The guy tick: every period of tmrGuys the four slots move one frame on, bad guys on their
// last frame fire, hostages walk off, and an empty screen asks for the next scene part. It
// also runs the clock of the boss's code game and holds still while a lesson is read.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/boss_rules.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/training_rules.h"

namespace plink {

// Runs one period of tmrGuys, in a fixed order: a lesson being read holds the whole tick, then the
// boss's code game may claim it, then slot 0's negative start wait counts up, then each taken slot
// moves a frame on, then incoming fire is settled and the part bookkeeping decides whether the
// next scene part loads. Slot steps report back through a flag, so a walk-off skips the remaining
// slots and the fire but still reaches the bookkeeping. The code game's phases live in BossPhase
// and BossPick, which the slot steps also advance while the boss is in his lair.
void Game::GuyTick() {
  if (BossPhase > BossPhase::NoBoss) {
    TrainingStep = 0;
    // Setting the interval of a running timer begins a fresh period, so each boss tick restarts
    // tmrGuys's count.
    tmrGuys.SetInterval(GuyTickInterval);
  }
  if (LessonHoldsTheGuys(TrainingStep)) return;
  if (PlayState == PlayState::JustLoaded) PlayState = PlayState::Playing;

  if (CodeGameTick()) return;

  // The start wait of slot 0.
  if (GuySlot[0].Frame < 0) {
    // From -3 the first tick reaches -2 and returns at the check below; the next reaches -1 and
    // loads the part.
    ++GuySlot[0].Frame;
    if (GuySlot[0].Frame == -1) {
      LoadScenePart();
      return;
    }
  }
  if (PlayState > PlayState::Playing || GuySlot[0].Frame < 0) return;

  IncomingFire = IncomingFire::None;
  bool walkedOff = false;  // a completed walk-off (or the boss ducking away) ends the slot work
  bool bookkeepingNow = false;
  // The loop stops early once a slot hands the tick to the bookkeeping, so later slots do not move
  // on that tick.
  for (int slot = 0; slot < 4 && !bookkeepingNow; ++slot) {
    if (!Slot(slot).Taken) continue;
    if (!StepGuySlot(slot, walkedOff)) {
      if (!walkedOff) return;  // the training took over
      bookkeepingNow = true;
    }
  }
  if (!bookkeepingNow) IncomingFireTick();
  PartBookkeeping();
}

bool Game::CodeGameTick() {
  // Each test reads BossPhase afresh: if the code is done or time runs out, the phase falls back
  // to InLair, and the tick goes on to move the slots.
  if (BossPhase == BossPhase::EnteringCode) CodeEnteredWhole();
  if (BossPhase == BossPhase::EnteringCode) InputCountdown();
  if (BossPhase == BossPhase::EnteringCode) return true;
  if (ShowingCode(BossPhase) || TurningRound(BossPhase)) {
    ShowBossCode();
    return true;
  }
  return false;
}

void Game::CodeEnteredWhole() {
  // BossPick is set to 5 to mark a code repeated whole; a BossPick already at 5 counts the same.
  if (BossCodeLength == BossPick) BossPick = 5;
  if (BossPick != 5) return;
  if (challenges::CountsBossCodes(ChallengeOf(*this))) {
    ++ChallengeCounter;
    UpdateHud();
    BossPhase = BossPhase::InLair;
    for (TargetScreen& t : Screen.Targets) t.Shown = false;
    BossPick = 0;
    tmrGuys.SetInterval(GuyTickInterval);
    return;
  }
  tmrGuys.SetInterval(GuyTickInterval);
  BossPhase = BossPhase::InLair;
  Slot(1).Taken = true;
  // With more than six rounds left the boss waits two ticks before showing; otherwise he appears
  // at once on frame 0.
  GuySlot[1].Frame = BossRoundsLeft > 6 ? -2 : 0;
  BossPick = 0;
  for (TargetScreen& t : Screen.Targets) t.Picture.clear();
}

void Game::InputCountdown() {
  --BossInputTime;
  // Counting down from nine, the first tick shows 8; the eighth tick after that reaches 0, which
  // is time up.
  if (BossInputTime >= 1 && BossInputTime <= 8) {
    const std::string number = DataFolder + data_names::Graphic(data_names::TimeLeftTarget(BossInputTime));
    for (TargetScreen& t : Screen.Targets) t.Picture = number;
  }
  if (BossInputTime < 1) {
    const std::string timeUp = DataFolder + data_names::Graphic(data_names::kTimeUpTarget);
    for (TargetScreen& t : Screen.Targets) t.Picture = timeUp;
    LoseLife();
    BossPhase = BossPhase::InLair;
    for (TargetScreen& t : Screen.Targets) t.Shown = false;
    BossPick = 0;
    tmrGuys.SetInterval(GuyTickInterval);
  }
}

bool Game::StepGuySlot(int slot, bool& walkedOff) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  SlotScreen& shown = Slot(slot);
  ++g.Frame;
  // Only the construction in the lair loops; any other slot 0 goes on to the frame-past-3 cases
  // below.
  if (slot == 0 && g.Frame > 3 && BossPhase == BossPhase::InLair) g.Frame = 0;  // the idle construction loops
  if (slot == 1 && g.Frame == 3 && BossPhase > BossPhase::NoBoss) LoseLife();   // the boss fires
  if (g.Frame > 3) {
    if (slot == 0 && TrainingStep == 9) {
      AdvanceTraining();
      return false;
    }
    if (slot == 1 && BossPhase > BossPhase::NoBoss) {
      BossPhase = BossPhase::InLair;
      shown.Taken = false;
      g.Frame = 0;
      walkedOff = true;
      return false;
    }
    if (g.Kind == PersonKind::Hostage) {
      shown.Taken = false;
      g.Frame = 0;
      ClearClippings(slot);
      walkedOff = true;
      return false;
    }
    // A bad guy stays on his last frame and fires on every tick after the first one that passes
    // frame 3.
    g.Frame = 3;
    IncomingFire = IncomingFire::Gun;
  }
  if (g.ChainsawMan && g.Frame == 3 && IncomingFire == IncomingFire::Gun) IncomingFire = IncomingFire::Chainsaw;
  if (g.Frame >= 0) shown.Picture = shown.Frames.at(static_cast<size_t>(g.Frame));
  if (slot == 0 && BossPhase == BossPhase::InLair) {
    // After eight ticks of the idle construction the code is shown.
    ++BossPick;
    if (BossPick == 8) ShowBossCode();
  }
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

void Game::IncomingFireTick() {
  bool chainsaw = false;
  for (const GuySlotRecord& g : GuySlot) chainsaw = chainsaw || g.ChainsawMan;
  // The chainsaw sound plays while any slot holds the chainsaw man, whatever his frame is.
  if (chainsaw && SoundOn) PlayWav(data_names::kChainsawSound);
  if (FireGetsThrough(*this)) {
    LoseLife();
    if (SoundOn) {
      PlayWav(IncomingFire == IncomingFire::Gun ? data_names::kIncomingFireSound : data_names::kChainsawSound);
    }
  }
}

void Game::PartBookkeeping() {
  // Part ticks count only while slot 0 is taken or slots 1 to 3 all are.
  if (Slot(0).Taken || (Slot(1).Taken && Slot(2).Taken && Slot(3).Taken)) {
    ++PartTicks;
    CheckLevelFrame();
  }
  const bool noneShown = !(Slot(0).Taken || Slot(1).Taken || Slot(2).Taken || Slot(3).Taken);
  // In training, an empty screen on the last practice part moves to the next lesson and not to the
  // next part.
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
