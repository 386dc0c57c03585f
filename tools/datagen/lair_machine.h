// The boss's machine in the middle of his lair, built into the lair's own scene: an
// armoured block of bevelled steel on a plinth, a reactor window with a fan turning in
// front of its glowing core, pistons on its flanks, the hatch housing on top that he
// climbs out of, and four pods on its corners whose screens carry the code targets. The
// lair's floodlights and the flash light it, and it throws its shadows on the floor.
#pragma once

#include "tools/datagen/place.h"

namespace plink::art {

/// The construction's picture: a 300 x 300 box of the scene at (95, 125), where the game
/// shows the machine's frames over the lair.
constexpr int kMachineX = 95, kMachineY = 125, kMachineW = 300, kMachineH = 300;

/// Picture corners of the four code targets on the construction (top left of a 40 x 42
/// target, relative to the construction's picture): the pods' screens are under them.
constexpr int kCornerTargets[4][2] = {{51, 48}, {255, 45}, {256, 255}, {50, 255}};

/// The scene rows and columns of the hatch housing's top rim, where the boss rises.
constexpr int kHatchTop = 150, kHatchLeft = 210, kHatchRight = 352;

/// A run of a scene's objects: from `first` up to, not including, `end`.
struct ObjectRange {
  int first = 0, end = 0;
  bool Holds(int object) const { return object >= first && object < end; }
};

/// Adds the machine as it stands in animation frame 0..3 (the fan turned further, the
/// pistons moved, the warning lamps blinking in turn). Every frame adds the same objects
/// in the same order, so that an object's index means the same part in each.
ObjectRange AddLairMachine(Builder& b, int frame);

}  // namespace plink::art
