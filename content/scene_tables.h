// The fixed facts of the sixteen backgrounds: how many scene parts each has, which parts
// pull the next one in (and at which tick), the arrow at its end, and the two shuffled
// orders of Remix mode.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace plink::scenes {

inline constexpr int kBackgrounds = 16;
inline constexpr int kBossArea = 17;
inline constexpr int kEnding = 18;    ///< the nuked lair and the boss beaten
inline constexpr int kCutScene = 19;  ///< the instructor before the lair

/// A part that brings the next part on screen when its group has run `tick` ticks.
struct PullIn {
  int16_t part;
  int16_t tick;
};

struct Background {
  int16_t parts;
  std::span<const PullIn> pullIns;
  int16_t arrow;  ///< 1 left, 2 up, 3 right, 4 down; 0 after the last background
};

/// Backgrounds 1 to 16; nullptr for any other number (the boss area has no row).
const Background* Find(int background);

/// The part loaded at a position (1..) of a background in Remix order 1 or 2, or 0.
int16_t RemixPart(int order, int background, int position);

/// The position of the last practice target of the training: when it is over, the next
/// lesson starts; the position after it is the hostage.
inline constexpr int16_t kLastPracticePart = 5;

/// The background the training plays on.
inline constexpr int kTrainingBackground = 1;
/// The part of that background at each training lesson position (1..6), or 0 past the last.
int16_t TrainingPartNumber(int position);
/// Its scene part's name, as PartFileName holds it, or "" past the last.
std::string TrainingPart(int position);

}  // namespace plink::scenes
