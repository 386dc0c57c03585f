#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/datagen/person.h"

namespace plink::art {
namespace {

float LongestEdge(const Mesh& m, size_t t) {
  float longest = 0;
  for (size_t k = 0; k < 3; ++k) {
    const float* a = &m.positions[3 * size_t(m.indices[3 * t + k])];
    const float* b = &m.positions[3 * size_t(m.indices[3 * t + (k + 1) % 3])];
    longest = std::max(longest, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
  }
  return longest;
}

// Every woman in every frame a hostage takes: no triangle of her is drawn out into a long
// spike, as one is when skin bound to the wrong bone stays at the hip while the arm above
// it goes up (a sleeve's underside, a cuff, a hand that rested on the hip).
TEST(People, AHostagesRaisedHandsDragNothingWithThem) {
  const People people(PeopleFolder());
  const std::vector<size_t> women = people.Women();
  ASSERT_GE(women.size(), 3u);
  auto pose = [](Stance s, float crouch, float walk, float turn) {
    FigurePose p;
    p.stance = s, p.crouch = crouch, p.walk = walk, p.turn = turn;
    return p;
  };
  const FigurePose frames[] = {pose(Stance::Standing, 0, 0, 0),
                               pose(Stance::HandsUp, 0, 0, 0),
                               pose(Stance::HandsUp, 0.7f, 0, 0),
                               pose(Stance::HandsUpWalk, 0, 0.8f, 0.5f),
                               pose(Stance::HandsUpWalk, 0, -0.8f, -0.5f),
                               pose(Stance::WalkOff, 0, 0.8f, 1.1f)};
  for (const size_t w : women) {
    const Rig& rig = people.Get(w);
    Outfit outfit;
    outfit.rig = w;
    outfit.height = 1.67f;
    outfit.weapon = Weapon::None;
    const float scale = outfit.height / rig.height;
    for (const FigurePose& frame : frames) {
      const PlacedPerson placed = PlacePerson(people, outfit, frame, {0, 0, 0}, {0, 1.5f, 3});
      int spikes = 0;
      for (size_t t = 0; t < rig.mesh.Triangles(); ++t) {
        const float before = LongestEdge(rig.mesh, t) * scale, after = LongestEdge(*placed.body, t);
        if (after > 0.2f && after > 2.5f * before) ++spikes;
      }
      EXPECT_EQ(spikes, 0) << rig.name << " in stance " << int(frame.stance) << ", walk " << frame.walk;
    }
  }
}

}  // namespace
}  // namespace plink::art
