// The player's resources along the bottom of the window: the magazine and its reload, the
// hearts and credits, the score or challenge counter, and the red flash of a hit.
#include <algorithm>
#include <limits>

#include "foundation/data_names.h"
#include "play/challenges.h"
#include "play/main_window.h"

namespace plink {

void MainWindow::UpdateHud() {
  if (Credits == 0 && Lives <= 0) return;
  if (DebugMode == 1) {
    lblStats2.Caption = std::to_string(Hits);
    lblStats4.Caption = std::to_string(HostagesShot);
    lblStats6.Caption = std::to_string(Misses);
  }
  if (Bullets < 1) {
    lblOnScreenMessage1[0].Caption = "RELOAD";
    ShowOnScreenMessage();
  }
  imgAmmoCounter.Picture = imgAmmo[std::clamp<int>(Bullets, 0, 6)].Picture;
  for (int i = 0; i <= Lives - 1 && i <= 4; ++i) imgLives[i].Picture = imgHeartFull.Picture;

  // A challenge shows its counter, or the points still to score; any other game its score.
  const challenges::Challenge* challenge = challenges::Find(ChallengeNumber);
  if (challenge != nullptr && challenge->scoreToBeat > 0) {
    PointsNeeded = std::max<int64_t>(0, challenge->scoreToBeat - Score);
    lblScore.Caption = std::to_string(PointsNeeded);
  } else if (challenge != nullptr && challenge->counterGoal > 0) {
    lblScore.Caption = std::to_string(ChallengeCounter());
  } else {
    lblScore.Caption = std::to_string(Score);
  }
  lblCredits.Caption = Credits < 1 ? "x 0" : "x " + std::to_string(Credits);

  if (challenge != nullptr && ((challenge->counterGoal > 0 && ChallengeCounter() >= challenge->counterGoal) ||
                               (challenge->scoreToBeat > 0 && Score > challenge->scoreToBeat))) {
    CompleteChallenge();
  }
}

void MainWindow::CompleteChallenge() {
  SecretsUnlocked = ChallengeNumber;
  ReturnAction = 3;
  WriteSaveFile();
  lblOnScreenMessage1[0].Caption = "YOU DID IT!";
  ShowOnScreenMessage();
  PlayState = play_state::kFinished;
}

void MainWindow::LoseLife() {
  if (PlayState > play_state::kPlaying || GodMode == 1) return;
  ShotDelay = 2;
  --Lives;
  if (Lives >= 0 && Lives <= 4) imgLives[Lives].Picture = imgHeartEmpty.Picture;
  if (Lives < 1) {
    if (Credits < 1) {
      Credits = 0;
      Lives = 0;
      UpdateHud();
      lblOnScreenMessage1[0].Caption = "GAME OVER";
      ShowOnScreenMessage();
      PlayState = play_state::kFinished;
      return;
    }
    --Credits;
    Lives = 5;
    UpdateHud();
  }
  if (tmrHitScreen.Enabled) return;
  shpHit.Visible = true;
  tmrHitScreen.Enabled = true;
}

void MainWindow::tmrHitScreen_Timer() {
  shpHit.Visible = false;
  tmrHitScreen.Enabled = false;
}

void MainWindow::imgAmmoCounter_Click() {
  if (PlayState == play_state::kFinished) return;
  if (SoundOn == 1) PlayWav(data_names::kReloadSound);
  HideOnScreenMessage();
  if (Bullets < 6) tmrReloadAnimation.Enabled = true;
}

void MainWindow::tmrReloadAnimation_Timer() {
  if (Bullets < 6) ++Bullets;
  imgAmmoCounter.Picture = imgAmmo[Bullets].Picture;
  // A challenge with a smaller magazine reloads only that far.
  const challenges::Challenge* challenge = challenges::Find(ChallengeNumber);
  if (challenge != nullptr && challenge->bullets >= 0 && Bullets > challenge->bullets) {
    Bullets = challenge->bullets;
    imgAmmoCounter.Picture = imgAmmo[Bullets].Picture;
    tmrReloadAnimation.Enabled = false;
  } else if (Bullets == 6) {
    tmrReloadAnimation.Enabled = false;
  }
}

}  // namespace plink
