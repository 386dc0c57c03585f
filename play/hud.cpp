// The player's resources along the bottom of the window: the magazine and its reload, the
// hearts and credits, the score or challenge counter, and the red flash of a hit. What a
// life lost costs and when a challenge is won are rules of scoring.cpp.
#include <algorithm>

#include "formats/data_names.h"
#include "play/main_window.h"
#include "play/scoring.h"

namespace plink {

void MainWindow::UpdateHud() {
  if (Credits == 0 && Lives <= 0) return;
  if (DebugMode) {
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
  lblScore.Caption = std::to_string(ScoreShown(*this));
  lblCredits.Caption = Credits < 1 ? "x 0" : "x " + std::to_string(Credits);

  if (ChallengeMet(*this)) CompleteChallenge();
}

void MainWindow::CompleteChallenge() {
  SecretsUnlocked = ChallengeNumber;
  ReturnAction = 3;
  WriteSaveFile();
  lblOnScreenMessage1[0].Caption = "YOU DID IT!";
  ShowOnScreenMessage();
  PlayState = PlayState::Finished;
}

void MainWindow::LoseLife() {
  const int emptied = Lives - 1;  // the heart of the life taken
  const LifeLoss loss = TakeLife(*this);
  if (loss == LifeLoss::None) return;
  if (emptied >= 0 && emptied <= 4) imgLives[emptied].Picture = imgHeartEmpty.Picture;
  if (loss == LifeLoss::GameOver) {
    lblOnScreenMessage1[0].Caption = "GAME OVER";
    ShowOnScreenMessage();
    return;
  }
  if (loss == LifeLoss::Credit) UpdateHud();
  if (tmrHitScreen.Enabled) return;
  shpHit.Visible = true;
  tmrHitScreen.Enabled = true;
}

void MainWindow::tmrHitScreen_Timer() {
  shpHit.Visible = false;
  tmrHitScreen.Enabled = false;
}

void MainWindow::imgAmmoCounter_Click() {
  if (PlayState == PlayState::Finished) return;
  if (SoundOn) PlayWav(data_names::kReloadSound);
  HideOnScreenMessage();
  if (Bullets < 6) tmrReloadAnimation.Enabled = true;
}

void MainWindow::tmrReloadAnimation_Timer() {
  if (Bullets < 6) ++Bullets;
  imgAmmoCounter.Picture = imgAmmo[Bullets].Picture;
  // A challenge with a smaller magazine reloads only that far.
  const challenges::Challenge* challenge = ChallengeOf(*this);
  if (challenge != nullptr && challenge->bullets >= 0 && Bullets > challenge->bullets) {
    Bullets = challenge->bullets;
    imgAmmoCounter.Picture = imgAmmo[Bullets].Picture;
    tmrReloadAnimation.Enabled = false;
  } else if (Bullets == 6) {
    tmrReloadAnimation.Enabled = false;
  }
}

}  // namespace plink
