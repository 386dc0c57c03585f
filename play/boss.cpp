// The boss: the cut scene of him running off after the last background, the instructor's
// call to follow him, the lair with his construction, and his defeat. The rounds of the
// code game in between are in boss_code.cpp and the guy tick.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "play/main_window.h"
#include "play/scoring.h"

namespace plink {

namespace {

constexpr int kCutSceneWait = 5;  ///< the cut-scene counter value at which it waits for the click

}  // namespace

void MainWindow::StartBoss() {
  if (const challenges::Challenge* c = ChallengeOf(*this); c != nullptr && c->endsBeforeTheBoss) {
    CompleteChallenge();
    return;
  }
  imgGuy1.Visible = false;
  PlayState = PlayState::Finished;
  tmrCutScene.Interval = 2 * GuyTickInterval;
  tmrCutScene.Enabled = true;
  imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(scenes::kCutScene)));
  HaltTheScene();

  imgGuy1.Left = SceneLeft + 250;
  imgGuy1.Top = SceneTop + 70;
  for (int k = 0; k < 4; ++k) {
    const std::string frame = data_names::PartFrame(scenes::kCutScene, 1, k + 1);
    imgGuy1Frame[k].Picture = LoadPicture(DataFolder + data_names::Graphic(frame));
  }
  imgGuy1.Picture = imgGuy1Frame[0].Picture;
  imgGuy1.Visible = true;
  GuySlot[0].Frame = 0;

  ClearAllMessages();
  // A message still blinking from the last background ("RELOAD") would count the cut scene
  // as a finished game and hand back to the title while the instructor waits for his click.
  HideOnScreenMessage();
}

void MainWindow::tmrCutScene_Timer() {
  int16_t& counter = GuySlot[0].Frame;
  if (counter == kCutSceneWait) return;
  ++counter;
  if (counter == 4) {
    imgGuy1.Picture = imgGuy1Frame[0].Picture;
  } else if (counter == kCutSceneWait) {
    imgGuy1.Visible = false;
    ShowInstructor(true, "That's The Boss! Quicky, Go After Him!",
                   "He's ran underground to hide inside his giant construction. You must bring him down. Click me "
                   "to follow him...");
  } else {
    imgGuy1.Picture = imgGuy1Frame[counter].Picture;
  }
}

void MainWindow::HaltTheScene() {
  tmrGuys.Enabled = false;
  tmrGuys.Interval = GuyTickInterval;
  tmrScoreBonus.Enabled = false;
  imgGuy1.Visible = false;
}

void MainWindow::EnterBossLair() {
  imgGuy1.Visible = false;
  tmrCutScene.Enabled = false;
  ShowInstructor(false);

  BossPhase = BossPhase::InLair;
  PlayState = PlayState::Playing;
  TrainingStep = 0;
  imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(scenes::kBossArea)));

  imgGuy1.Left = SceneLeft + 95;
  imgGuy1.Top = SceneTop + 125;
  imgGuy1.Visible = true;
  GuySlot[0].Frame = 0;
  imgGuy1.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kBossArea, 1, 1)));

  // The first tick in the lair comes after a pause; the tick puts the period back.
  tmrGuys.Interval = 5 * GuyTickInterval;
  tmrGuys.Enabled = true;
  LoadScenePart();
}

void MainWindow::BossDefeated() {
  tmrTheEnding.Enabled = true;
  EndingTick = 0;
  for (int i = 0; i <= 5; ++i) {
    shpExplosion[i].Width = 0;
    shpExplosion[i].Height = 0;
    shpExplosion[i].Tag = std::to_string(-30 * i);
  }
  PlayState = PlayState::Ended;
  HaltTheScene();
  ClearAllMessages();
  if (SoundOn) PlayWav(data_names::kBigExplosionSound);
}

}  // namespace plink
