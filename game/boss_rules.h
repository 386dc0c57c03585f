// The rules of the boss's code game over the game's state: the phases of a round, how long
// each round's code is, where the mirrored last code points, and whether a shot at a
// target repeats the code. The game shows the targets and plays the round.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace plink {

/// The phase after `phase` (the display steps, the turn and the input follow each other).
constexpr BossPhase NextPhase(BossPhase phase) { return static_cast<BossPhase>(Number(phase) + 1); }

/// Whether the targets are showing the code.
constexpr bool ShowingCode(BossPhase phase) {
  return phase >= BossPhase::ShowingCode1 && phase <= BossPhase::ShowingCode5;
}

/// The position of the code (1 to 5) a display step shows.
constexpr int CodePosition(BossPhase phase) { return Number(phase) - Number(BossPhase::ShowingCode1) + 1; }

/// Whether the construction is turning round before the last round.
constexpr bool TurningRound(BossPhase phase) {
  return phase >= BossPhase::TurningRound1 && phase <= BossPhase::TurningRound3;
}

/// The length of the next code: 1, 3 and 4 in the first three rounds, then 5, and 2 in the
/// last round; a challenge counting codes always asks for 5 (but for the last round).
int16_t BossCodeLengthFor(const GameState& s);

/// Whether the display step just drawn showed the last position of a short code, so that
/// the display jumps to its last step.
bool CodeShownWhole(const GameState& s);

/// The diagonally opposite corner (1 to 4), for the mirrored code of the last round.
int16_t OppositeCorner(int16_t corner);

/// Whether a shot at imgTarget`target` (1 to 4) is the next position of the code.
bool RepeatsTheCode(const GameState& s, int target);

/// A shot hit the boss: one round fewer. True when that was his last.
bool BossHit(GameState& s);

}  // namespace plink
