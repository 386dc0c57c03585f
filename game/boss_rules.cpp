/*
 * Holds the rules of the boss code game, read from GameState; only BossHit writes to it.
 */
#include "game/boss_rules.h"

#include "content/challenges.h"

namespace plink {

int16_t BossCodeLengthFor(const GameState& s) {
  int16_t length = 5;
  if (s.BossRoundsLeft == 7) length = 1;
  if (s.BossRoundsLeft == 6) length = 3;
  if (s.BossRoundsLeft == 5) length = 4;
  // A counting challenge overrides the per-round lengths above, but the last-round rule below
  // still wins, so round 1 asks for 2.
  if (challenges::CountsBossCodes(challenges::Find(s.ChallengeNumber))) length = 5;
  if (s.BossRoundsLeft == 1) length = 2;
  return length;
}

bool CodeShownWhole(const GameState& s) {
  return s.BossCodeLength >= 1 && s.BossCodeLength <= 4 && ShowingCode(s.BossPhase) &&
         CodePosition(s.BossPhase) == s.BossCodeLength;
}

int16_t OppositeCorner(int16_t corner) {
  switch (corner) {
    case 1: return 3;
    case 2: return 4;
    case 3: return 1;
    case 4: return 2;
    default: return corner;
  }
}

bool RepeatsTheCode(const GameState& s, int target) {
  const int entered = s.BossPick;
  // The code is kept from index 1, so with 2 corners already entered the shot must match
  // BossCode[3].
  return entered >= 0 && entered <= 4 && s.BossCode[static_cast<size_t>(entered) + 1] == target;
}

bool BossHit(GameState& s) {
  s.BossPhase = BossPhase::InLair;
  --s.BossRoundsLeft;
  if (s.BossRoundsLeft != 0) return false;
  s.BossPhase = BossPhase::NoBoss;
  return true;
}

}  // namespace plink
