// The makers of the game's sounds, each built the way the real thing makes its sound.
#pragma once

#include "tools/datagen/sound_dsp.h"

namespace plink::art {

/// The player's revolver, fired at arm's length in the street.
Signal PlayerShot();
/// A bad guy's pistol, fired at the player from down the street.
Signal EnemyShot();
/// A revolver reloaded: latch, cylinder out, casings out and falling, cartridges in,
/// cylinder shut.
Signal RevolverReload();
/// A two-stroke chainsaw running at speed, cut off mid-run (the game starts it again).
Signal Chainsaw();
/// The boss's lair blowing up, and the nuke of the ending (bigger, farther, longer).
Signal BigExplosion();
Signal Nuke();
/// The mode buttons' glide from one pitch to another.
Signal MenuGlide(double from_hz, double to_hz, double seconds);

/// Cuts the sound where it has died away (70 dB down), ends it on a 3 ms taper so that it
/// stops on zero, and scales its loudest sample to `peak`.
void Finish(Signal& s, double peak);

}  // namespace plink::art
