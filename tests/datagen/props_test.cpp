// A container's doors stand on the end they are asked for, in the last few centimetres of
// its length, and keep its outline.
#include "tools/datagen/props.h"

#include <gtest/gtest.h>

namespace plink::art {
namespace {

TEST(ContainerDoors, FillTheEndOfTheContainerAndSwingOut) {
  const Vec3 lo{-3, 0, 5}, hi{3.06f, 2.59f, 7.44f};
  struct Case {
    ContainerEnd end;
    Vec3 out;
    float face;  // the end's coordinate along `out`
  };
  for (const Case& c : {Case{ContainerEnd::PlusX, {1, 0, 0}, hi.x}, Case{ContainerEnd::MinusX, {-1, 0, 0}, -lo.x},
                        Case{ContainerEnd::PlusZ, {0, 0, 1}, hi.z}, Case{ContainerEnd::MinusZ, {0, 0, -1}, -lo.z}}) {
    for (const float ajar : {0.0f, 1.1f}) {
      Place p;
      Builder b(p);
      const ContainerParts parts = ContainerWithDoors(b, lo, hi, b.Mat(tex::Flat({1, 0, 0})), c.end, {1, 0, 0}, ajar);
      ASSERT_EQ(p.scene.meshes.size(), 1u);
      Vec3 mlo, mhi;
      MeshBounds(*p.scene.meshes[0], mlo, mhi);
      const Object& box = p.scene.objects[size_t(parts.box)];
      // The box stops short of the end by the frame's depth, and the frame reaches it.
      EXPECT_NEAR(std::max(Dot(box.a, c.out), Dot(box.b, c.out)), c.face - kDoorFrameDepth, 1e-4f) << int(c.end);
      EXPECT_GE(std::min(Dot(mlo, c.out), Dot(mhi, c.out)), c.face - kDoorFrameDepth - 0.01f) << int(c.end);
      const float reach = std::max(Dot(mlo, c.out), Dot(mhi, c.out)) - c.face;
      if (ajar > 0) {
        EXPECT_GT(reach, 0.8f) << int(c.end);  // the open leaf stands out a metre
      } else {
        EXPECT_NEAR(reach, 0, 1e-4f) << int(c.end);
      }
      // Across and up, the doors' outline is the end's.
      EXPECT_NEAR(mlo.y, lo.y, 1e-4f);
      EXPECT_NEAR(mhi.y, hi.y, 1e-4f);
      const bool across_z = c.out.x != 0;
      EXPECT_NEAR(across_z ? mlo.z : mlo.x, across_z ? lo.z : lo.x, 1e-4f) << int(c.end);
      if (ajar == 0) {
        EXPECT_NEAR(across_z ? mhi.z : mhi.x, across_z ? hi.z : hi.x, 1e-4f) << int(c.end);
      }
    }
  }
}

}  // namespace
}  // namespace plink::art
