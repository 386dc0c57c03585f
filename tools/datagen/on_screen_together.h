// Which scene parts of a background can be on screen at the same time, which of them is
// drawn in front, and on which frames. Worked out by playing the game's own tables (the
// natural order, both Remix orders, the training lessons and the pull-ins) through a small
// model of the guy tick, with the player shooting any person at any moment.
#pragma once

#include <compare>
#include <set>
#include <vector>

namespace plink::art {

/// Two parts showing together: `front` is in a later slot, so its picture is drawn over
/// the picture of `back`. Frames are 0..3.
struct SharedMoment {
  int back_part = 0, back_frame = 0;
  int front_part = 0, front_frame = 0;
  auto operator<=>(const SharedMoment&) const = default;
};

/// Every moment of background 1..16 in which two parts share the screen. `hostage[m]` says
/// whether part m walks off after his last frame (index 0 unused); a hostage turned into a
/// bad guy by Shoot Hostages Mode is covered too.
std::set<SharedMoment> SharedMoments(int background, const std::vector<bool>& hostage);

/// The scene part numbers the training lessons play, in lesson order (all of background 1).
std::vector<int> TrainingParts();

}  // namespace plink::art
