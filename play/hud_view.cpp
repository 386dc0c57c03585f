// The HUD along the bottom of the play window: the magazine, the hearts, the score or the
// challenge's counter, the credits; and the red flash over the scene when the player is hit.
#include <string>

#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshHud() {
  const GameState& s = game_.State();
  const HudScreen& hud = s.Screen.Hud;
  imgAmmoCounter.Picture = imgAmmo[hud.Magazine].Picture;
  for (int i = 0; i < 5; ++i) {
    imgLives[i].Picture = hud.FullHearts[static_cast<size_t>(i)] ? imgHeartFull.Picture : imgHeartEmpty.Picture;
  }
  lblTitleScore.Caption = hud.CounterTitle;
  lblTitleScore.Tag = std::to_string(s.ChallengeCounter);  // where the dump has always shown the counter
  lblScore.Caption = hud.Score;
  lblCredits.Caption = hud.Credits;
  shpHit.Visible = hud.HitFlash;
}

}  // namespace plink
