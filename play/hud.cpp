// The player's resources along the bottom of the window: the magazine and its reload, the
// hearts and credits, the score or challenge counter, and the red flash of a hit.
#include <algorithm>
#include <limits>

#include "foundation/data_names.h"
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

  switch (ChallengeNumber) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
      lblScore.Caption = std::to_string(ChallengeCounter());
      break;
    case 2:
      PointsNeeded = std::max<int64_t>(0, 200000 - Score);
      lblScore.Caption = std::to_string(PointsNeeded);
      break;
    default:
      break;
  }
  if (ChallengeNumber != 1 && ChallengeNumber != 2 && ChallengeNumber != 3 && ChallengeNumber != 4 &&
      ChallengeNumber != 6) {
    lblScore.Caption = std::to_string(Score);
  }
  lblCredits.Caption = Credits < 1 ? "x 0" : "x " + std::to_string(Credits);

  const int16_t counter = ChallengeCounter();
  if ((ChallengeNumber == 1 && counter > 24) || (ChallengeNumber == 2 && Score > 200000) ||
      (ChallengeNumber == 3 && counter > 9) || (ChallengeNumber == 4 && counter > 24) ||
      (ChallengeNumber == 6 && counter > 49)) {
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
  if (Bullets > 3 && ChallengeNumber == 5) {
    Bullets = 3;
    imgAmmoCounter.Picture = imgAmmo[3].Picture;
    tmrReloadAnimation.Enabled = false;
  } else if (Bullets == 6) {
    tmrReloadAnimation.Enabled = false;
  }
}

}  // namespace plink
