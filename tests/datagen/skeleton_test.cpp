#include "tools/datagen/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include "tools/datagen/gun_mesh.h"
#include "tools/datagen/model.h"
#include "tools/datagen/skinning.h"

namespace plink::art {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
  EXPECT_LT(Length(a - b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x
                                      << ", " << b.y << ", " << b.z << ")";
}

// A plain standing man, metres, facing +z, arms hanging.
Joints StickMan() {
  Joints j{};
  const float cm[JointCount][3] = {{0, 95, 0},    {0, 108, 0},   {0, 128, 0},  {0, 150, 0},  {0, 160, 2},  {0, 184, 2},
                                   {-17, 143, 0}, {-22, 117, 0}, {-24, 96, 0}, {-25, 86, 2}, {17, 143, 0}, {22, 117, 0},
                                   {24, 96, 0},   {25, 86, 2},   {-9, 91, 0},  {-10, 50, 1}, {-11, 8, -3}, {-12, 2, 10},
                                   {9, 91, 0},    {10, 50, 1},   {11, 8, -3},  {12, 2, 10}};
  for (int i = 0; i < JointCount; ++i) j[size_t(i)] = Vec3{cm[i][0], cm[i][1], cm[i][2]} * 0.01f;
  return j;
}

TEST(Skeleton, TurnBetweenTakesOneDirectionToTheOther) {
  const std::pair<Vec3, Vec3> cases[] = {{{0, -1, 0}, {0, 0, 1}},
                                         {{0, -1, 0}, {0, -1, 0}},
                                         {{0, -1, 0}, {0, 1, 0}},
                                         {{1, 2, 3}, {-3, 0.5f, 1}},
                                         {{0.2f, -1, 0.1f}, {0.9f, 0.4f, 0}}};
  for (const auto& [from, to] : cases) {
    const Mat3 m = TurnBetween(from, to);
    ExpectNear(m * Normalize(from), Normalize(to), 1e-4f, "turned");
    // A turn keeps lengths.
    EXPECT_NEAR(Length(m * Vec3{0.3f, -0.7f, 0.2f}), Length(Vec3{0.3f, -0.7f, 0.2f}), 1e-4f);
  }
}

TEST(Skeleton, ArmsReachTheirTargetsAndKeepTheirLengths) {
  const Joints rest = StickMan();
  struct Case {
    const char* what;
    Vec3 wrist;
    bool reachable;
  };
  const Case cases[] = {
      {"aimed ahead", {-0.05f, 1.35f, 0.38f}, true},
      {"raised", {-0.3f, 1.8f, 0.05f}, true},
      {"across the chest", {0.1f, 1.25f, 0.2f}, true},
      {"too far", {-0.2f, 1.4f, 1.5f}, false},
  };
  const float upper = Length(rest[ElbowR] - rest[ShoulderR]), fore = Length(rest[WristR] - rest[ElbowR]);
  for (const Case& c : cases) {
    PoseGoal g;
    g.wrist[0] = c.wrist;
    const Pose p = SolvePose(rest, g);
    EXPECT_NEAR(Length(p.joints[ElbowR] - p.joints[ShoulderR]), upper, 1e-3f) << c.what;
    EXPECT_NEAR(Length(p.joints[WristR] - p.joints[ElbowR]), fore, 1e-3f) << c.what;
    if (c.reachable) {
      ExpectNear(p.joints[WristR], c.wrist, 3e-3f, c.what);
    } else {
      // Stretched straight towards it.
      const Vec3 to = Normalize(c.wrist - p.joints[ShoulderR]);
      ExpectNear(p.joints[WristR], p.joints[ShoulderR] + to * (upper + fore), 3e-3f, c.what);
    }
    // The other arm hangs as it was made, the head stays on the shoulders.
    ExpectNear(p.joints[WristL], rest[WristL], 1e-4f, c.what);
    ExpectNear(p.joints[HeadTop], rest[HeadTop], 1e-4f, c.what);
  }
}

TEST(Skeleton, CrouchingKeepsTheFeetOnTheFloor) {
  const Joints rest = StickMan();
  PoseGoal g;
  g.drop = 0.3f;
  const Pose p = SolvePose(rest, g);
  ExpectNear(p.joints[AnkleR], rest[AnkleR], 2e-3f, "right ankle");
  ExpectNear(p.joints[AnkleL], rest[AnkleL], 2e-3f, "left ankle");
  EXPECT_NEAR(p.joints[Pelvis].y, rest[Pelvis].y - 0.3f, 1e-4f);
  // The knees bend forward, the way the pole points.
  EXPECT_GT(p.joints[KneeR].z, rest[KneeR].z + 0.05f);
}

// A model made with its head turned aside (its face towards +x, 90 degrees to its left)
// faces what it looks at, and faces its own front when it looks at nothing.
TEST(Skeleton, AHeadMadeLookingAsideIsTurnedBack) {
  const Joints rest = StickMan();
  const float aside = 1.5707964f;
  const Vec3 made_face = AxisAngle({0, 1, 0}, aside) * Vec3{0, 0, 1};
  ExpectNear(made_face, {1, 0, 0}, 1e-5f, "the face as made");
  const std::pair<std::optional<Vec3>, Vec3> cases[] = {
      {Vec3{0, 1.7f, 3}, {0, 0, 1}},               // ahead, at his eyes' height
      {Vec3{-3, 1.7f, 3}, Normalize({-1, 0, 1})},  // to his right
      {std::nullopt, {0, 0, 1}},                   // nothing: the way the chest faces
  };
  for (const auto& [look, want] : cases) {
    PoseGoal g;
    g.look = look;
    g.head_turn = aside;
    const Pose p = SolvePose(rest, g);
    const Vec3 face = p.turn[Head] * made_face;
    ExpectNear(Normalize(Vec3{face.x, 0, face.z}), want, 0.02f, "the face");
    // The neck turns half as far as the head.
    const Vec3 neck = p.turn[NeckBone] * made_face;
    EXPECT_NEAR(std::atan2(neck.x, neck.z), (std::atan2(face.x, face.z) + aside) / 2, 0.02f);
  }
}

// A sleeve from the shoulder to the wrist beside a chest, bound to the skeleton.
TEST(Skinning, ASleeveBendsAtTheElbowAndNowhereElse) {
  const Joints rest = StickMan();
  std::vector<Vec3> path;
  for (int i = 0; i <= 10; ++i) path.push_back(rest[ShoulderR] + (rest[ElbowR] - rest[ShoulderR]) * (float(i) / 10));
  for (int i = 1; i <= 10; ++i) path.push_back(rest[ElbowR] + (rest[WristR] - rest[ElbowR]) * (float(i) / 10));
  Mesh sleeve = Tube(path, 0.035f, 8, {0.5f, 0.5f, 0.5f}, 0);
  const size_t sleeve_corners = sleeve.indices.size();
  // The chest hides the middle of the body from the inside of the arm.
  sleeve.positions.pop_back();
  AddBevelBox(sleeve, {0, 1.2f, 0}, {0.13f, 0.25f, 0.1f}, 0.01f, Mat3{}, 0);
  sleeve.positions.push_back(0);
  const Skin skin = BindSkin(sleeve, rest, std::vector<uint32_t>(sleeve.Triangles(), kAnyBone));
  ASSERT_EQ(skin.corners.size(), sleeve.indices.size());
  for (const Skin::Carry& c : skin.corners) {
    float total = 0;
    for (float w : c.weight) total += w;
    EXPECT_NEAR(total, 1, 1e-4f);
  }
  // Standing as made, the skin is where it was.
  const Mesh same = PoseMesh(sleeve, skin, rest, SolvePose(rest, PoseGoal{}));
  for (size_t i = 0; i + 1 < sleeve.positions.size(); ++i) EXPECT_NEAR(same.positions[i], sleeve.positions[i], 1e-4f);
  // The forearm raised: the skin near the wrist goes with the forearm, along the upper
  // arm with the upper arm, and the triangles halfway along the upper arm belong to it.
  PoseGoal g;
  g.wrist[0] = rest[ElbowR] + Vec3{0, 0.1f, 0.19f};
  const Pose bent = SolvePose(rest, g);
  const Mesh moved = PoseMesh(sleeve, skin, rest, bent);
  for (size_t c = 0; c < sleeve_corners; ++c) {
    const float* p = &sleeve.positions[3 * c];
    const float* q = &moved.positions[3 * c];
    const Vec3 before{p[0], p[1], p[2]}, after{q[0], q[1], q[2]};
    if (Length(before - rest[WristR]) < 0.06f) ExpectNear(after, bent.Move(ForearmR, rest, before), 0.01f, "wrist end");
    if (Length(before - (rest[ShoulderR] * 0.6f + rest[ElbowR] * 0.4f)) < 0.05f)
      ExpectNear(after, bent.Move(UpperArmR, rest, before), 0.01f, "upper arm");
  }
  const Vec3 mid_upper = (rest[ShoulderR] + rest[ElbowR]) * 0.5f;
  for (size_t t = 0; t < sleeve_corners / 3; ++t) {
    const float* p = &sleeve.positions[9 * t];
    if (Length(Vec3{p[0], p[1], p[2]} - mid_upper) < 0.05f) {
      EXPECT_EQ(skin.triangle_bone[t], UpperArmR);
    }
  }
}

TEST(GunMesh, ABevelledBoxIsClosedAndAsLargeAsAsked) {
  for (float bevel : {0.002f, 0.01f}) {
    Mesh m;
    m.materials.emplace_back();
    AddBevelBox(m, {1, 2, 3}, {0.1f, 0.03f, 0.02f}, bevel, Mat3{}, 0);
    m.positions.push_back(0);
    Vec3 lo, hi;
    MeshBounds(m, lo, hi);
    ExpectNear(lo, {0.9f, 1.97f, 2.98f}, 1e-5f, "low corner");
    ExpectNear(hi, {1.1f, 2.03f, 3.02f}, 1e-5f, "high corner");
    // Every edge is shared by two triangles: no hole a ray could pass through.
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> edges;
    auto corner = [&](size_t c) {
      const float* p = &m.positions[3 * c];
      return std::array<float, 3>{p[0], p[1], p[2]};
    };
    for (size_t t = 0; t < m.Triangles(); ++t)
      for (size_t k = 0; k < 3; ++k) {
        auto a = corner(3 * t + k), b = corner(3 * t + (k + 1) % 3);
        if (b < a) std::swap(a, b);
        ++edges[{a, b}];
      }
    for (const auto& [edge, count] : edges) EXPECT_EQ(count, 2) << "bevel " << bevel;
  }
}

TEST(Recolour, ChangesTheColourItNamesAndKeepsOthers) {
  const Recolour jacket{{0.05f, 0.05f, 0.06f}, {0.3f, 0.02f, 0.02f}};
  const Color same = jacket.Apply({0.05f, 0.05f, 0.06f});
  EXPECT_NEAR(same.r, 0.3f, 1e-3f);
  EXPECT_NEAR(same.g, 0.02f, 1e-3f);
  // A fold in the cloth, half as bright, takes the new colour and stays darker.
  const Color fold = jacket.Apply({0.025f, 0.025f, 0.03f});
  EXPECT_GT(fold.r, 3 * fold.g);
  EXPECT_LT(fold.r, 0.7f * same.r);
  // Skin beside the jacket and a white shirt under it keep their own colours.
  for (Color other : {Color{0.6f, 0.35f, 0.25f}, Color{0.85f, 0.85f, 0.85f}}) {
    const Color kept = jacket.Apply(other);
    EXPECT_NEAR(kept.r, other.r, 0.05f);
    EXPECT_NEAR(kept.g, other.g, 0.05f);
    EXPECT_NEAR(kept.b, other.b, 0.05f);
  }
}

}  // namespace
}  // namespace plink::art
