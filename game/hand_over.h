// What a game takes from the save file the title window wrote, and what it leaves there for
// the title window when it hands back: rules over the game's state alone.
#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace plink {

/// The setting flags (each set exactly for "On"), the credits (0 to 10) and the guy tick's
/// period (525 ms Normal, 425 ms Remix, 650 ms Training) of a game, from the settings and
/// the mode handed over.
void DeriveSettings(GameState& s);

/// What the title window does when the game hands back: 1 the title, 3 after a challenge,
/// 2 a score for the table (never from training; it goes before the challenge).
int16_t ReturnActionFor(const GameState& s);

}  // namespace plink
