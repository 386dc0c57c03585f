// The player's resources along the bottom of the window: the magazine and its reload, the
// hearts and credits, the score or challenge counter, and the red flash of a hit. What a
// life lost costs and when a challenge is won are rules of scoring.cpp.
#include <algorithm>

#include "formats/data_names.h"
#include "game/game.h"
#include "game/scoring.h"

namespace plink {

void Game::UpdateHud() {
  if (Credits == 0 && Lives <= 0) return;
  if (DebugMode) {
    Screen.Debug.Stats = {std::to_string(Hits), std::to_string(HostagesShot), std::to_string(Misses)};
  }
  if (Bullets < 1) {
    Screen.Message.Headline = "RELOAD";
    ShowOnScreenMessage();
  }
  Screen.Hud.Magazine = std::clamp<int16_t>(Bullets, 0, 6);
  for (int i = 0; i <= Lives - 1 && i <= 4; ++i) Screen.Hud.FullHearts[static_cast<size_t>(i)] = true;

  // A challenge shows its counter, or the points still to score; any other game its score.
  Screen.Hud.Score = std::to_string(ScoreShown(*this));
  Screen.Hud.Credits = Credits < 1 ? "x 0" : "x " + std::to_string(Credits);

  if (ChallengeMet(*this)) CompleteChallenge();
}

void Game::CompleteChallenge() {
  SecretsUnlocked = ChallengeNumber;
  ReturnAction = 3;
  WriteSaveFile();
  Screen.Message.Headline = "YOU DID IT!";
  ShowOnScreenMessage();
  PlayState = PlayState::Finished;
}

void Game::LoseLife() {
  const int emptied = Lives - 1;  // the heart of the life taken
  const LifeLoss loss = TakeLife(*this);
  if (loss == LifeLoss::None) return;
  if (emptied >= 0 && emptied <= 4) Screen.Hud.FullHearts[static_cast<size_t>(emptied)] = false;
  if (loss == LifeLoss::GameOver) {
    Screen.Message.Headline = "GAME OVER";
    ShowOnScreenMessage();
    return;
  }
  if (loss == LifeLoss::Credit) UpdateHud();
  if (tmrHitScreen.Enabled()) return;
  Screen.Hud.HitFlash = true;
  tmrHitScreen.SetEnabled(true);
}

void Game::HitFlashTick() {
  Screen.Hud.HitFlash = false;
  tmrHitScreen.SetEnabled(false);
}

void Game::Reload() {
  if (PlayState == PlayState::Finished) return;
  if (SoundOn) PlayWav(data_names::kReloadSound);
  HideOnScreenMessage();
  if (Bullets < 6) tmrReloadAnimation.SetEnabled(true);
}

void Game::ReloadTick() {
  if (Bullets < 6) ++Bullets;
  Screen.Hud.Magazine = Bullets;
  // A challenge with a smaller magazine reloads only that far.
  const challenges::Challenge* challenge = ChallengeOf(*this);
  if (challenge != nullptr && challenge->bullets >= 0 && Bullets > challenge->bullets) {
    Bullets = challenge->bullets;
    Screen.Hud.Magazine = Bullets;
    tmrReloadAnimation.SetEnabled(false);
  } else if (Bullets == 6) {
    tmrReloadAnimation.SetEnabled(false);
  }
}

}  // namespace plink
