// The boss: the cut scene of him running off after the last background, the instructor's
// call to follow him, the lair with his construction, and his defeat. The rounds of the
// code game in between are in boss_code.cpp and the guy tick.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/game.h"
#include "game/scoring.h"

namespace plink {

namespace {

constexpr int kCutSceneWait = 5;  ///< the cut-scene counter value at which it waits for the click

}  // namespace

void Game::StartBoss() {
  if (const challenges::Challenge* c = ChallengeOf(*this); c != nullptr && c->endsBeforeTheBoss) {
    CompleteChallenge();
    return;
  }
  SlotScreen& runner = Slot(0);
  runner.Taken = false;
  PlayState = PlayState::Finished;
  tmrCutScene.SetInterval(2 * GuyTickInterval);
  tmrCutScene.SetEnabled(true);
  Screen.Background = DataFolder + data_names::Graphic(data_names::Background(scenes::kCutScene));
  HaltTheScene();

  runner.At = Position{SceneLeft + 250, SceneTop + 70};
  for (int k = 0; k < 4; ++k) {
    const std::string frame = data_names::PartFrame(scenes::kCutScene, 1, k + 1);
    runner.Frames[static_cast<size_t>(k)] = DataFolder + data_names::Graphic(frame);
  }
  runner.Picture = runner.Frames[0];
  runner.Taken = true;
  GuySlot[0].Frame = 0;

  ClearAllMessages();
  // A message still blinking from the last background ("RELOAD") would count the cut scene
  // as a finished game and hand back to the title while the instructor waits for his click.
  HideOnScreenMessage();
}

void Game::CutSceneTick() {
  int16_t& counter = GuySlot[0].Frame;
  SlotScreen& runner = Slot(0);
  if (counter == kCutSceneWait) return;
  ++counter;
  if (counter == 4) {
    runner.Picture = runner.Frames[0];
  } else if (counter == kCutSceneWait) {
    runner.Taken = false;
    ShowInstructor(true, "That's The Boss! Quicky, Go After Him!",
                   "He's ran underground to hide inside his giant construction. You must bring him down. Click me "
                   "to follow him...");
  } else {
    runner.Picture = runner.Frames.at(static_cast<size_t>(counter));
  }
}

void Game::HaltTheScene() {
  tmrGuys.SetEnabled(false);
  tmrGuys.SetInterval(GuyTickInterval);
  tmrScoreBonus.SetEnabled(false);
  Slot(0).Taken = false;
}

void Game::EnterBossLair() {
  SlotScreen& construction = Slot(0);
  construction.Taken = false;
  tmrCutScene.SetEnabled(false);
  ShowInstructor(false);

  BossPhase = BossPhase::InLair;
  PlayState = PlayState::Playing;
  TrainingStep = 0;
  Screen.Background = DataFolder + data_names::Graphic(data_names::Background(scenes::kBossArea));

  construction.At = Position{SceneLeft + 95, SceneTop + 125};
  construction.Taken = true;
  GuySlot[0].Frame = 0;
  construction.Picture = DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kBossArea, 1, 1));

  // The first tick in the lair comes after a pause; the tick puts the period back.
  tmrGuys.SetInterval(5 * GuyTickInterval);
  tmrGuys.SetEnabled(true);
  LoadScenePart();
}

void Game::BossDefeated() {
  tmrTheEnding.SetEnabled(true);
  EndingTick = 0;
  for (size_t i = 0; i < Screen.Explosion.size(); ++i) {
    Screen.Explosion[i].Size = Extent{0, 0};
    Screen.Explosion[i].Phase = -30 * static_cast<int>(i);
  }
  PlayState = PlayState::Ended;
  HaltTheScene();
  ClearAllMessages();
  if (SoundOn) PlayWav(data_names::kBigExplosionSound);
}

}  // namespace plink
