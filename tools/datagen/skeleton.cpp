#include "tools/datagen/skeleton.h"

#include <algorithm>
#include <cmath>

namespace plink::art {

Mat3 AxisAngle(Vec3 axis, float angle) {
  const float c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  const float x = axis.x, y = axis.y, z = axis.z;
  return {{t * x * x + c, t * x * y + s * z, t * x * z - s * y},
          {t * x * y - s * z, t * y * y + c, t * y * z + s * x},
          {t * x * z + s * y, t * y * z - s * x, t * z * z + c}};
}

Mat3 TurnBetween(Vec3 from, Vec3 to) {
  const float lf = Length(from), lt = Length(to);
  if (lf < 1e-8f || lt < 1e-8f) return {};
  from = from * (1 / lf);
  to = to * (1 / lt);
  const Vec3 axis = Cross(from, to);
  const float s = Length(axis), c = Dot(from, to);
  if (s < 1e-6f) {
    if (c > 0) return {};
    // Half a turn about any axis across the direction.
    const Vec3 across = std::fabs(from.x) < 0.9f ? Cross(from, {1, 0, 0}) : Cross(from, {0, 1, 0});
    return AxisAngle(Normalize(across), 3.14159265f);
  }
  return AxisAngle(axis * (1 / s), std::atan2(s, c));
}

const std::array<BoneDef, BoneCount>& Bones() {
  static const std::array<BoneDef, BoneCount> kBones = {{
      {Pelvis, Waist, -1},
      {Waist, Chest, Hips},
      {Chest, Neck, Spine},
      {Neck, HeadBase, Ribs},
      {HeadBase, HeadTop, NeckBone},
      {ShoulderR, ElbowR, Ribs},
      {ElbowR, WristR, UpperArmR},
      {WristR, HandR, ForearmR},
      {ShoulderL, ElbowL, Ribs},
      {ElbowL, WristL, UpperArmL},
      {WristL, HandL, ForearmL},
      {HipR, KneeR, Hips},
      {KneeR, AnkleR, ThighR},
      {AnkleR, ToeR, ShinR},
      {HipL, KneeL, Hips},
      {KneeL, AnkleL, ThighL},
      {AnkleL, ToeL, ShinL},
  }};
  return kBones;
}

namespace {

// Poses are built bone by bone from the hips outwards: each bone is placed where its
// parent carries its first joint, then turned.
class Poser {
 public:
  explicit Poser(const Joints& rest) : rest_(rest) { pose_.joints = rest; }

  void Root(Vec3 shift, const Mat3& turn) {
    pose_.joints[Pelvis] = rest_[Pelvis] + shift;
    Set(Hips, turn);
  }
  // Turns bone b to `turn` (a turn from the standing model), after its parent has been set.
  void Set(int b, const Mat3& turn) {
    const BoneDef& d = Bones()[size_t(b)];
    if (d.parent >= 0) pose_.joints[d.from] = pose_.Move(d.parent, rest_, rest_[d.from]);
    pose_.turn[size_t(b)] = turn;
    pose_.joints[d.to] = pose_.Move(b, rest_, rest_[d.to]);
  }
  // Turns bone b as its parent is turned, then swings it so that it points along `dir`.
  void Aim(int b, Vec3 dir) {
    const BoneDef& d = Bones()[size_t(b)];
    const Mat3 carried = Turn(d.parent);
    Set(b, TurnBetween(carried * (rest_[d.to] - rest_[d.from]), dir) * carried);
  }
  void Follow(int b) { Set(b, Turn(Bones()[size_t(b)].parent)); }
  const Mat3& Turn(int b) const { return pose_.turn[size_t(b)]; }
  Vec3 At(int j) const { return pose_.joints[size_t(j)]; }
  // Where bone b's first joint will be, once its parent is set.
  Vec3 Start(int b) const {
    const BoneDef& d = Bones()[size_t(b)];
    return d.parent < 0 ? At(d.from) : pose_.Move(d.parent, rest_, rest_[d.from]);
  }
  float Length(int b) const {
    const BoneDef& d = Bones()[size_t(b)];
    return art::Length(rest_[d.to] - rest_[d.from]);
  }
  // Two bones reaching for `target` from their shared start, the middle joint bending
  // towards `pole`.
  void Reach(int upper, int lower, Vec3 target, Vec3 pole) {
    const Vec3 s = Start(upper);
    const float a = Length(upper), b = Length(lower);
    Vec3 to = target - s;
    float d = art::Length(to);
    const Vec3 dir = d > 1e-6f ? to * (1 / d) : Vec3{0, -1, 0};
    d = std::clamp(d, std::fabs(a - b) + 1e-3f, a + b - 1e-3f);
    const float cos_a = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    Vec3 across = pole - dir * Dot(pole, dir);
    if (art::Length(across) < 1e-5f) across = std::fabs(dir.y) < 0.9f ? Cross(dir, {0, 1, 0}) : Cross(dir, {1, 0, 0});
    across = Normalize(across);
    const Vec3 mid = s + dir * (a * cos_a) + across * (a * std::sqrt(1 - cos_a * cos_a));
    Aim(upper, mid - s);
    Aim(lower, s + dir * d - mid);
  }
  Pose Done() const { return pose_; }

 private:
  const Joints& rest_;
  Pose pose_;
};

Mat3 Bend(float lean, float side_lean, float twist) {
  return AxisAngle({0, 1, 0}, twist) * AxisAngle({0, 0, 1}, side_lean) * AxisAngle({1, 0, 0}, lean);
}

}  // namespace

Pose SolvePose(const Joints& rest, const PoseGoal& g) {
  Poser p(rest);
  p.Root(g.hips_shift + Vec3{0, -g.drop, 0}, {});
  // The spine takes half of the bend, the ribs the rest.
  p.Set(Spine, Bend(g.lean / 2, g.side_lean / 2, g.twist / 2));
  p.Set(Ribs, Bend(g.lean, g.side_lean, g.twist));
  if (g.look) {
    // The head turns to face the point, no further than a neck can.
    const Vec3 d = *g.look - p.Start(NeckBone);
    const float yaw = std::clamp(std::atan2(d.x, d.z), g.twist - 1.0f, g.twist + 1.0f);
    const float pitch = std::clamp(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)), -0.5f, 0.6f);
    Mat3 head = AxisAngle({0, 1, 0}, yaw) * AxisAngle({1, 0, 0}, pitch);
    Mat3 neck = AxisAngle({0, 1, 0}, (yaw + g.twist) / 2) * AxisAngle({1, 0, 0}, pitch / 2);
    if (g.head_turn != 0) {
      head = head * AxisAngle({0, 1, 0}, -g.head_turn);
      neck = neck * AxisAngle({0, 1, 0}, -g.head_turn / 2);
    }
    p.Set(NeckBone, neck);
    p.Set(Head, head);
  } else if (g.head_turn != 0) {
    p.Set(NeckBone, p.Turn(Ribs) * AxisAngle({0, 1, 0}, -g.head_turn / 2));
    p.Set(Head, p.Turn(Ribs) * AxisAngle({0, 1, 0}, -g.head_turn));
  } else {
    p.Follow(NeckBone);
    p.Follow(Head);
  }
  const int arms[2][3] = {{UpperArmR, ForearmR, HandBoneR}, {UpperArmL, ForearmL, HandBoneL}};
  for (int side = 0; side < 2; ++side) {
    if (g.wrist[size_t(side)]) {
      p.Reach(arms[side][0], arms[side][1], *g.wrist[size_t(side)], g.elbow_pole[size_t(side)]);
    } else {
      p.Follow(arms[side][0]);
      p.Follow(arms[side][1]);
    }
    p.Follow(arms[side][2]);
  }
  const int legs[2][3] = {{ThighR, ShinR, FootR}, {ThighL, ShinL, FootL}};
  const Joint ankles[2] = {AnkleR, AnkleL}, toes[2] = {ToeR, ToeL};
  for (int side = 0; side < 2; ++side) {
    const Vec3 ankle = g.ankle[size_t(side)].value_or(rest[ankles[side]]);
    p.Reach(legs[side][0], legs[side][1], ankle, g.knee_pole[size_t(side)]);
    // The foot keeps its own way along the floor unless told otherwise.
    const Vec3 rest_foot = rest[toes[side]] - rest[ankles[side]];
    p.Aim(legs[side][2], g.toes[size_t(side)].value_or(rest_foot));
  }
  return p.Done();
}

}  // namespace plink::art
