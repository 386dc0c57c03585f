#include "tools/datagen/part_table.h"

#include <algorithm>
#include <stdexcept>

namespace plink::art {
namespace {

constexpr int kParts[16] = {11, 5, 5, 3, 4, 4, 1, 13, 3, 12, 3, 4, 12, 9, 3, 15};

// Hostages outside the training street: about one part in eight.
struct Pick {
  int background, part;
};
constexpr Pick kHostages[] = {{2, 3},  {3, 5},  {5, 2},  {8, 4},  {8, 10}, {10, 3},  {10, 9},
                              {12, 2}, {13, 8}, {14, 4}, {16, 3}, {16, 9}, {16, 13}, {1, 10}};

}  // namespace

int PartsInBackground(int background) {
  if (background < 1 || background > 16) throw std::runtime_error("no background " + std::to_string(background));
  return kParts[background - 1];
}

std::vector<PartPlan> BackgroundParts(int background, int spot_count) {
  std::vector<PartPlan> plans;
  const int n = PartsInBackground(background);
  for (int m = 1; m <= n; ++m) {
    PartPlan p;
    p.background = background;
    p.part = m;
    // Parts that come on screen together are neighbours in the part order, so walking
    // through the spots in turn keeps them apart.
    p.spot = (m - 1) % spot_count;
    p.seed = uint64_t(background) * 100 + m;
    p.hostage = std::any_of(std::begin(kHostages), std::end(kHostages),
                            [&](Pick h) { return h.background == background && h.part == m; });
    if (background == 1) {
      // The training lessons shoot parts 1, 2, 7, 8 and 9 and watch the hostage of part 6.
      p.hostage = m == 6 || m == 10;
      if (m == 1) {
        p.fixed_origin = true;
        p.fixed_x = 188;
        p.fixed_y = 174;
        p.standing_frame = true;
      }
    }
    p.chainsaw = background == 13 && m == 5;
    if (p.chainsaw) p.hostage = false;
    plans.push_back(p);
  }
  return plans;
}

}  // namespace plink::art
