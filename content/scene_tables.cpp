/*
 * Holds the sixteen backgrounds' fixed rows, the two Remix orders and the training lessons, each
 * indexed by number minus one. The lookups check their range first and return nullptr, 0 or an
 * empty name for any number outside it. TrainingPart turns a lesson's part number into the scene
 * part name that data_names builds.
 */
#include "content/scene_tables.h"

#include <array>

#include "formats/data_names.h"

namespace plink::scenes {

namespace {

// Each list is named after the first background that uses it: kPull4 also serves backgrounds 6 and
// 15, and kPull2 serves 3. In background 1, parts 3 and 4 pull their successor in at tick 2 and
// the others at tick 1.
constexpr PullIn kPull1[] = {{3, 2}, {4, 2}, {6, 1}, {8, 1}, {9, 1}};
constexpr PullIn kPull2[] = {{1, 1}, {3, 1}, {4, 1}};
constexpr PullIn kPull4[] = {{1, 1}, {2, 1}};
constexpr PullIn kPull5[] = {{1, 1}, {2, 1}, {3, 1}};
constexpr PullIn kPull8[] = {{1, 1}, {3, 1}, {6, 1}, {7, 1}, {9, 1}, {11, 1}, {12, 1}};
constexpr PullIn kPull9[] = {{1, 1}};
constexpr PullIn kPull10[] = {{1, 1}, {3, 1}, {4, 1}, {6, 1}, {7, 1}, {10, 1}};
constexpr PullIn kPull11[] = {{2, 1}};
constexpr PullIn kPull12[] = {{1, 1}, {3, 1}};
constexpr PullIn kPull13[] = {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 1}, {10, 1}, {11, 1}};
constexpr PullIn kPull14[] = {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {6, 1}, {7, 1}};
constexpr PullIn kPull16[] = {{1, 1}, {2, 1}, {4, 1}, {5, 1}, {7, 1}, {8, 1}, {9, 1}, {11, 1}, {12, 1}, {14, 1}};

// Each row holds the part count, the pull-in list and the arrow. Background 7 has no pull-ins, and
// background 16 has arrow 0 because it is the last.
constexpr std::array<Background, kBackgrounds> kTable = {{
    {11, kPull1, 3},
    {5, kPull2, 1},
    {5, kPull2, 2},
    {3, kPull4, 2},
    {4, kPull5, 2},
    {4, kPull4, 3},
    {1, {}, 4},
    {13, kPull8, 2},
    {3, kPull9, 3},
    {12, kPull10, 1},
    {3, kPull11, 1},
    {4, kPull12, 3},
    {12, kPull13, 2},
    {9, kPull14, 1},
    {3, kPull4, 4},
    {15, kPull16, 0},
}};

// Remix orders: the part at each position. Background 7 has one part, played at every
// position. In the second order of background 14 the positions 4 and 8 play parts 5 and
// 6, so that every part of that background is played once.
constexpr std::array<std::array<int16_t, 15>, kBackgrounds> kFirstOrder = {{
    {1, 11, 4, 8, 5, 2, 3, 9, 10, 6, 7},
    {5, 4, 3, 2, 1},
    {2, 4, 3, 5, 1},
    {2, 3, 1},
    {4, 3, 1, 2},
    {4, 3, 1, 2},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {10, 6, 7, 13, 12, 1, 5, 2, 8, 9, 3, 11, 4},
    {2, 3, 1},
    {4, 5, 12, 7, 9, 1, 3, 2, 8, 6, 11, 10},
    {2, 3, 1},
    {4, 3, 1, 2},
    {1, 2, 3, 7, 5, 11, 8, 4, 9, 10, 12, 6},
    {9, 2, 8, 6, 7, 5, 1, 4, 3},
    {2, 3, 1},
    {4, 8, 9, 15, 12, 11, 5, 10, 7, 14, 6, 2, 13, 1, 3},
}};
// Rows shorter than 15 are padded with zeros, so RemixPart gives 0 past a background's last part;
// background 4 at position 4, for example, gives 0.
constexpr std::array<std::array<int16_t, 15>, kBackgrounds> kSecondOrder = {{
    {1, 7, 6, 10, 5, 11, 4, 9, 2, 3, 8},
    {1, 2, 5, 4, 3},
    {5, 4, 1, 3, 2},
    {3, 2, 1},
    {3, 4, 2, 1},
    {3, 4, 2, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 10, 13, 7, 9, 3, 5, 4, 6, 1, 12, 8, 11},
    {3, 2, 1},
    {1, 2, 3, 7, 12, 4, 5, 10, 11, 8, 9, 6},
    {3, 2, 1},
    {1, 2, 4, 3},
    {5, 4, 11, 9, 6, 2, 10, 8, 1, 3, 12, 7},
    {9, 8, 7, 5, 2, 3, 4, 6, 1},
    {3, 2, 1},
    {3, 12, 11, 4, 8, 9, 5, 10, 7, 14, 6, 2, 13, 1, 15},
}};

/// The training's parts of the first background, lesson by lesson.
constexpr std::array<int16_t, 6> kTraining = {1, 2, 7, 8, 9, 6};

}  // namespace

const Background* Find(int background) {
  if (background < 1 || background > kBackgrounds) return nullptr;
  return &kTable[static_cast<size_t>(background - 1)];
}

// The order is chosen first and then indexed by background and position. RemixPart(2, 14, 4) gives
// 5.
int16_t RemixPart(int order, int background, int position) {
  if ((order != 1 && order != 2) || background < 1 || background > kBackgrounds || position < 1 || position > 15) {
    return 0;
  }
  const auto& table = order == 1 ? kFirstOrder : kSecondOrder;
  return table[static_cast<size_t>(background - 1)][static_cast<size_t>(position - 1)];
}

// Lesson 3 gives part 7, while any position past 6 gives 0.
int16_t TrainingPartNumber(int position) {
  if (position < 1 || position > static_cast<int>(kTraining.size())) return 0;
  return kTraining[static_cast<size_t>(position - 1)];
}

// TrainingPart(3) is "l1bg1pt7". A zero part gives "" instead of a name.
std::string TrainingPart(int position) {
  const int16_t part = TrainingPartNumber(position);
  return part == 0 ? std::string() : data_names::PartName(kTrainingBackground, part);
}

}  // namespace plink::scenes
