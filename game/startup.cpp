// Start-up of a game, the hand-back to the title window and the sound switch.

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/game.h"
#include "game/hand_over.h"
#include "game/scoring.h"

namespace plink {

// Each step relies on the one before it. DataFolder must be set before any picture path is built.
// SetUpChallenge has to follow ResetGameValues, or the reset would overwrite the challenge's
// lives, bullets and boss start. ShowStartingScene reads the Bullets, Lives, BackgroundNumber and
// BossPhase chosen before it.
void Game::Start() {
  // The window's elements and timers are made afresh as it loads: so is what the game shows
  // in them. The slot pictures have an empty Tag: no chainsaw man on screen.
  Screen = ScreenState();
  // Assigns only the PlayTimers base part of the game a fresh value, so every timer is reset in
  // one step and the other members are left alone.
  static_cast<PlayTimers&>(*this) = PlayTimers();
  for (GuySlotRecord& g : GuySlot) g.ChainsawMan = false;
  DataFolder = ports_.DataFolder();
  ReadHandOver();
  ResetGameValues();
  SetUpChallenge();
  ShowStartingScene();
  StartTheScene();
}

void Game::ReadHandOver() {
  // This is the default counter title; SetUpChallenge replaces it when the challenge names its
  // own.
  Screen.Hud.CounterTitle = "Score:";
  ChallengeCounter = 0;
  ChallengeNumber = 0;
  SecretsUnlocked = 0;
  TrainingStep = 0;
  RemixMode = 0;
  // This first reading gives DeriveSettings the stored values it works from.
  ReadSaveFile();

  DeriveSettings(*this);

  // The second reading decides the mode, the challenge and the stored values from here on;
  // the flags and the interval above stay as they were derived.
  ReadSaveFile();
}

// Puts every play value back to its starting value. Credits is not among them, so it keeps its
// value unless a challenge sets it. SoundOn is switched back on at every start.
void Game::ResetGameValues() {
  Bullets = 6;
  Lives = 5;
  Score = 0;
  BossPhase = BossPhase::NoBoss;
  SoundOn = true;
  ReturnAction = 0;
  RemixChoice = 0;
  ShotDelay = 0;
  // Slot and picture positions are offsets from this corner; with SceneLeft 53, the first slot on
  // background 1 sits at x 241.
  SceneLeft = 53;
  SceneTop = 8;
  NextSlot = 0;
  PartTicks = 0;
  PartNumber = 1;
  BackgroundNumber = 1;
  PlayState = PlayState::JustLoaded;
  Hits = 0;
  HostagesShot = 0;
  Misses = 0;
  ShotBonus = 0;
  PointsNeeded = 0;
  BossCodeLength = 0;
  BossCode.fill(0);
  BossPick = 0;
  BossLastPick = 0;
  BossInputTime = 0;
  // Seven rounds unless a challenge that starts at the boss replaces this with its counterGoal.
  BossRoundsLeft = 7;
  EndingTick = 0;
  HitDataFile.clear();
  PartFileName.clear();
  PicturePath.clear();
  for (GuySlotRecord& g : GuySlot) {
    g.FramePicture1.clear();
    g.FramePicture2.clear();
    g.FramePicture3.clear();
    g.FramePicture4.clear();
    g.DataName.clear();
  }
}

void Game::SetUpChallenge() {
  // With no challenge, nothing is overridden. A negative lives, credits or bullets value keeps the
  // reset default.
  if (const challenges::Challenge* c = ChallengeOf(*this)) {
    if (c->startsAtTheBoss) {
      BossPhase = BossPhase::InLair;
      BackgroundNumber = scenes::kBossArea;
      BossRoundsLeft = c->counterGoal;
      ChallengeCounter = 0;
    }
    if (c->lives >= 0) Lives = c->lives;
    if (c->credits >= 0) Credits = c->credits;
    if (c->bullets >= 0) Bullets = c->bullets;
    if (c->counterTitle != nullptr) Screen.Hud.CounterTitle = c->counterTitle;
    if (c->inRemix) RemixMode = 1;
  }
}

void Game::ShowStartingScene() {
  Screen.BackgroundShown = true;
  ClearMessageCaptions();
  Screen.Points.Shown = false;

  Screen.Hud.Magazine = Bullets;
  Screen.Hud.FullHearts.fill(false);
  // Fills the first Lives hearts: with 5 lives, indices 0 to 4 are set, and with 0 lives none are.
  for (int i = 0; i <= Lives - 1; ++i) Screen.Hud.FullHearts.at(static_cast<size_t>(i)) = true;

  ShowInstructor(false);
  if (TrainingStep == 1) {
    ShowInstructor(true, "Welcome to Police Training",
                   "After each stage of training, click on my image to continue. Try that now.");
  }

  Randomize();
  // Truncates 2 * Rnd() and adds 1; for example, Rnd 0.7 gives 1.4, then 1, then a RemixChoice of
  // 2.
  RemixChoice = static_cast<int16_t>(static_cast<int>(2 * Rnd()) + 1);

  // If the background is not in the table, PartsInBackground keeps its earlier value.
  if (const scenes::Background* b = scenes::Find(BackgroundNumber)) PartsInBackground = b->parts;

  // Other boss phases leave the background picture as it was.
  if (BossPhase == BossPhase::NoBoss) {
    Screen.Background = DataFolder + data_names::Graphic(data_names::Background(BackgroundNumber));
  } else if (BossPhase == BossPhase::InLair) {
    Screen.Background = DataFolder + data_names::Graphic(data_names::Background(scenes::kBossArea));
  }

  for (SlotScreen& slot : Screen.Slots) slot.Taken = false;
  // Slot 0 keeps frame -4 only on background 1; every later background resets it to 0 on the next
  // line.
  GuySlot[0].Frame = -4;
  for (int slot = 1; slot < 4; ++slot) GuySlot[static_cast<size_t>(slot)].Frame = 0;
  if (BackgroundNumber > 1) GuySlot[0].Frame = 0;

  SlotScreen& first = Screen.Slots[0];
  if (BackgroundNumber == 1) {
    first.At = Position{SceneLeft + 188, SceneTop + 174};
    first.Taken = true;
    first.Picture = DataFolder + data_names::Graphic(data_names::PartFrame(1, 1, 0));
  }
  // In the lair this overrides the background-1 placement, so the boss's frame is what slot 0
  // shows.
  if (BossPhase == BossPhase::InLair) {
    first.At = Position{SceneLeft + 95, SceneTop + 125};
    first.Taken = true;
    GuySlot[0].Frame = 0;
    first.Picture = DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kBossArea, 1, 1));
  }
}

void Game::StartTheScene() {
  // The guy tick is put back to its normal period, and every other scene timer is stopped.
  tmrGuys.SetInterval(GuyTickInterval);
  tmrGuys.SetEnabled(true);
  tmrScoreBonus.SetEnabled(false);
  tmrTheEnding.SetEnabled(false);
  tmrCreditsScroll.SetEnabled(false);
  tmrCutScene.SetEnabled(false);

  for (SparkScreen& spark : Screen.Explosion) spark.Shown = false;
  Screen.Arrow.Shown = false;
  ArrowDirection = 0;
  tmrArrow.SetEnabled(false);
  ArrowTicks = 0;

  for (int slot = 0; slot < 4; ++slot) ClearClippings(slot);

  ShowDebugPanel(DebugMode);

  // Only the lair loads its scene part at start; the HUD is refreshed in every case.
  if (BossPhase == BossPhase::InLair) LoadScenePart();
  UpdateHud();
}

void Game::ReturnToTitle() {
  // ReturnAction is worked out before the save is written, so the save file carries it.
  ReturnAction = ReturnActionFor(*this);
  WriteSaveFile();
  PlayState = PlayState::Ended;

  HaltTheScene();
  ClearAllMessages();

  // Every one of these timers is stopped, so no tick can run after the hand-back.
  for (GameTimer* t : {&tmrGuys, &tmrScoreBonus, &tmrTheEnding, &tmrCreditsScroll, &tmrReloadAnimation, &tmrArrow,
                       &tmrHitCheck, &tmrHitScreen, &tmrTitleMessage, &tmrCutScene}) {
    t->SetEnabled(false);
  }
  EndingTick = 265;

  ports_.HandBack();
}

void Game::KeyDown(int keyCode) {
  // Only the 'S' key does anything: it flips the sound setting.
  if (keyCode == 'S') SoundOn = !SoundOn;
}

void Game::ReadSaveFile() { ports_.ReadSaveFile(*this); }

void Game::WriteSaveFile() { ports_.WriteSaveFile(*this); }

void Game::PlayWav(const std::string& name) {
  SoundPath = DataFolder + name;
  ports_.PlaySound(SoundPath);
}

}  // namespace plink
