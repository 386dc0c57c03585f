/*
 * Turns the settings handed over into game state, and picks what the title window does when the
 * game returns.
 */
#include "game/hand_over.h"

#include <algorithm>

namespace plink {

void DeriveSettings(GameState& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.flag != nullptr) s.*secret.flag = s.*secret.setting == "On";
  }
  s.Credits = std::clamp<int16_t>(s.CreditSetting, 0, 10);
  s.GuyTickInterval = s.RemixMode == 0 ? 525 : 425;
  if (s.TrainingStep == 1) s.GuyTickInterval = 650;
}

int16_t ReturnActionFor(const GameState& s) {
  int16_t action = 1;
  if (s.ChallengeNumber > 0) action = 3;
  // Checked last, so a score above HighScore3 outside training replaces the challenge's 3.
  if (s.Score > s.HighScore3 && s.TrainingStep == 0) action = 2;
  return action;
}

}  // namespace plink
