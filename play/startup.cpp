// Start-up of a game, the hand-back to the title window, the sound switch and closing.

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "foundation/keys.h"
#include "play/hand_over.h"
#include "play/main_window.h"
#include "play/scoring.h"

namespace plink {

// Setup order matters: ResetGameValues puts back the defaults (6 bullets, 5 lives, no boss), and
// SetUpChallenge must come after it to override them; the scene is shown before its timers are
// started.
void MainWindow::Form_Load() {
  Visible = true;
  // The slot pictures are made afresh with an empty Tag: no chainsaw man on screen.
  for (GuySlotRecord& g : GuySlot) g.ChainsawMan = false;
  DataFolder = Env().DataFolder();
  ReadHandOver();
  ResetGameValues();
  SetUpChallenge();
  ShowStartingScene();
  StartTheScene();
}

// The counters, the training step and the remix mode are zeroed before the first reading, so
// DeriveSettings works from those zeros plus whatever that reading sets.
void MainWindow::ReadHandOver() {
  lblTitleScore.Caption = "Score:";
  SetChallengeCounter(0);
  ChallengeNumber = 0;
  SecretsUnlocked = 0;
  TrainingStep = 0;
  RemixMode = 0;
  ReadSaveFile();

  DeriveSettings(*this);

  // The second reading decides the mode, the challenge and the stored values from here on;
  // the flags and the interval above stay as they were derived.
  ReadSaveFile();
}

void MainWindow::ResetGameValues() {
  Bullets = 6;
  Lives = 5;
  Score = 0;
  BossPhase = BossPhase::NoBoss;
  SoundOn = true;
  ReturnAction = 0;
  RemixChoice = 0;
  ShotDelay = 0;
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

// When ChallengeOf gives no challenge, nothing here changes. A negative lives, credits or bullets
// value means that the reset's default stands.
void MainWindow::SetUpChallenge() {
  if (const challenges::Challenge* c = ChallengeOf(*this)) {
    if (c->startsAtTheBoss) {
      BossPhase = BossPhase::InLair;
      BackgroundNumber = scenes::kBossArea;
      // A challenge that starts at the boss uses its counter goal as the number of boss rounds and
      // starts the counter again from zero.
      BossRoundsLeft = c->counterGoal;
      SetChallengeCounter(0);
    }
    if (c->lives >= 0) Lives = c->lives;
    if (c->credits >= 0) Credits = c->credits;
    if (c->bullets >= 0) Bullets = c->bullets;
    if (c->counterTitle != nullptr) lblTitleScore.Caption = c->counterTitle;
    if (c->inRemix) RemixMode = 1;
  }
}

void MainWindow::ShowStartingScene() {
  imgBackground.Visible = true;
  ClearMessageCaptions();
  lblScoreBonus.Visible = false;

  // The ammo picture is chosen by indexing imgAmmo with the bullet count.
  imgAmmoCounter.Picture = imgAmmo[Bullets].Picture;
  for (int i = 0; i <= 4; ++i) imgLives[i].Picture = imgHeartEmpty.Picture;
  // All five hearts were emptied above, so this fills only the first Lives of them; for example, 3
  // lives fill hearts 0 to 2 and leave 3 and 4 empty.
  for (int i = 0; i <= Lives - 1; ++i) imgLives[i].Picture = imgHeartFull.Picture;

  ShowInstructor(false);
  if (TrainingStep == 1) {
    ShowInstructor(true, "Welcome to Police Training",
                   "After each stage of training, click on my image to continue. Try that now.");
  }

  Randomize();
  // With Rnd below 1, 2 * Rnd truncates to 0 or 1, so RemixChoice is 1 or 2; for example, 0.7
  // gives 1 + 1 = 2.
  RemixChoice = static_cast<int16_t>(static_cast<int>(2 * Rnd()) + 1);

  // A background missing from the scene table leaves PartsInBackground as it was.
  if (const scenes::Background* b = scenes::Find(BackgroundNumber)) PartsInBackground = b->parts;

  if (BossPhase == BossPhase::NoBoss) {
    imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(BackgroundNumber)));
  } else if (BossPhase == BossPhase::InLair) {
    imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(scenes::kBossArea)));
  }

  for (int slot = 0; slot < 4; ++slot) GuyPicture(slot).Visible = false;
  // Slot 0 starts at frame -4 on the first background and at 0 on any later one.
  GuySlot[0].Frame = -4;
  for (int slot = 1; slot < 4; ++slot) GuySlot[static_cast<size_t>(slot)].Frame = 0;
  if (BackgroundNumber > 1) GuySlot[0].Frame = 0;

  if (BackgroundNumber == 1) {
    imgGuy1.Left = SceneLeft + 188;
    imgGuy1.Top = SceneTop + 174;
    imgGuy1.Visible = true;
    imgGuy1.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::PartFrame(1, 1, 0)));
  }
  // Coming after the first-background placement, the lair position and picture win when both
  // apply.
  if (BossPhase == BossPhase::InLair) {
    imgGuy1.Left = SceneLeft + 95;
    imgGuy1.Top = SceneTop + 125;
    imgGuy1.Visible = true;
    GuySlot[0].Frame = 0;
    imgGuy1.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kBossArea, 1, 1)));
  }
}

void MainWindow::StartTheScene() {
  tmrGuys.Interval = GuyTickInterval;
  tmrGuys.Enabled = true;
  tmrScoreBonus.Enabled = false;
  tmrTheEnding.Enabled = false;
  tmrCreditsScroll.Enabled = false;
  tmrCutScene.Enabled = false;

  for (int i = 0; i <= 5; ++i) shpExplosion[i].Visible = false;
  imgArrow.Visible = false;
  ArrowDirection = 0;
  tmrArrow.Enabled = false;
  ArrowTicks = 0;

  for (int slot = 0; slot < 4; ++slot) ClearClippings(slot);

  ShowDebugPanel(DebugMode);

  // In the lair, the scene part is loaded straight away rather than waiting for the guy timer.
  if (BossPhase == BossPhase::InLair) LoadScenePart();
  UpdateHud();
}

void MainWindow::ReturnToTitle() {
  // The return action is worked out before the save file is written, so it is saved with the rest.
  ReturnAction = ReturnActionFor(*this);
  WriteSaveFile();
  PlayState = PlayState::Ended;

  HaltTheScene();
  ClearAllMessages();

  for (Timer* t : {&tmrGuys, &tmrScoreBonus, &tmrTheEnding, &tmrCreditsScroll, &tmrReloadAnimation, &tmrArrow,
                   &tmrHitCheck, &tmrHitScreen, &tmrTitleMessage, &tmrCutScene}) {
    t->Enabled = false;
  }
  EndingTick = 265;

  if (frmTitleScreen == nullptr) {
    // No title window to go back to: the game is over and so is the program.
    End(ExitStatus::Normal);
  }
  // The title window takes the play window's position, then is shown and loaded before this window
  // unloads.
  frmTitleScreen->Left = static_cast<int>(Left);
  frmTitleScreen->Top = static_cast<int>(Top);
  frmTitleScreen->Visible = true;
  Visible = false;
  frmTitleScreen->Load();
  Unload();
}

void MainWindow::Form_KeyDown(int keyCode, int /*shift*/) {
  // Only the key code is checked and shift is ignored, so 's' and 'S' both toggle the sound.
  if (keyCode == 'S') SoundOn = !SoundOn;
}

void MainWindow::Form_Unload() {
  // Closing the window ends the game where it stands: nothing is written.
}

}  // namespace plink
