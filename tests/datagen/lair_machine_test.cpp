// The lair's machine stands where the game expects its parts on the screen: the code
// targets on its pods, the boss's cover area on the hatch housing's rim.
#include "tools/datagen/lair_machine.h"

#include <gtest/gtest.h>

#include "tools/datagen/places_all.h"

namespace plink::art {
namespace {

// What the camera sees at the centre of scene pixel (x, y): whether it is the machine.
bool MachineAt(const Scene& scene, const ObjectRange& machine, int x, int y) {
  const Render r = RenderRegion(scene, x, y, 1, 1, false);
  return machine.Holds(r.object[0]);
}

TEST(LairMachine, ItsPartsStandWhereTheGameShowsTargetsAndTheBossRises) {
  ObjectRange first;
  LairAt(0, &first);
  EXPECT_GT(first.end - first.first, 20);
  for (int f = 0; f < 4; ++f) {
    ObjectRange machine;
    const Place lair = LairAt(f, &machine);
    // Every frame adds the same parts, so a frame's mask means the same in each.
    EXPECT_EQ(machine.first, first.first) << f;
    EXPECT_EQ(machine.end, first.end) << f;
    for (const auto& t : kCornerTargets) {
      const int x = kMachineX + t[0], y = kMachineY + t[1];
      // The target's centre and its edges lie on the pod.
      for (const auto& [dx, dy] : {std::pair{20, 21}, {20, 4}, {20, 38}, {3, 21}, {37, 21}})
        EXPECT_TRUE(MachineAt(lair.scene, machine, x + dx, y + dy)) << f << ": " << x + dx << ", " << y + dy;
    }
    // The housing's rim is the top of the boss's cover area: above it the lair shows,
    // below it the housing hides him (towards its sides the drum's rim curves lower).
    const int mid = (kHatchLeft + kHatchRight) / 2;
    for (const int x : {mid - 40, mid, mid + 40}) {
      EXPECT_FALSE(MachineAt(lair.scene, machine, x, kHatchTop - 3)) << f << ": " << x;
      EXPECT_TRUE(MachineAt(lair.scene, machine, x, kHatchTop + 3)) << f << ": " << x;
      EXPECT_TRUE(MachineAt(lair.scene, machine, x, 168)) << f << ": " << x;
    }
  }
}

}  // namespace
}  // namespace plink::art
