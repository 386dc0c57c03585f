// A person's skeleton: the joints fitted to a standing model, and the bones between them
// that carry its skin. A pose turns each bone; the joints follow down the chain from the
// hips, and the hands and feet are put where they are wanted by turning the two bones
// before them (arm and leg IK).
#pragma once

#include <array>
#include <optional>

#include "tools/datagen/render3d.h"

namespace plink::art {

/// A rotation, as a matrix of three columns.
struct Mat3 {
  Vec3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1};
  Vec3 operator*(Vec3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
  Mat3 operator*(const Mat3& o) const { return {*this * o.c0, *this * o.c1, *this * o.c2}; }
};
/// Turns by `angle` radians about the unit axis.
Mat3 AxisAngle(Vec3 axis, float angle);
/// The smallest turn that takes direction `from` to direction `to`.
Mat3 TurnBetween(Vec3 from, Vec3 to);

enum Joint {
  Pelvis,
  Waist,
  Chest,
  Neck,
  HeadBase,
  HeadTop,
  ShoulderR,
  ElbowR,
  WristR,
  HandR,
  ShoulderL,
  ElbowL,
  WristL,
  HandL,
  HipR,
  KneeR,
  AnkleR,
  ToeR,
  HipL,
  KneeL,
  AnkleL,
  ToeL,
  JointCount
};

enum Bone {
  Hips,
  Spine,
  Ribs,
  NeckBone,
  Head,
  UpperArmR,
  ForearmR,
  HandBoneR,
  UpperArmL,
  ForearmL,
  HandBoneL,
  ThighR,
  ShinR,
  FootR,
  ThighL,
  ShinL,
  FootL,
  BoneCount
};

/// Where a bone starts and ends and which bone it hangs from (-1 for the hips).
struct BoneDef {
  Joint from, to;
  int parent;
};
const std::array<BoneDef, BoneCount>& Bones();

/// The joints of a model standing as it was made, metres, feet on y = 0, facing +z;
/// "R" is the person's own right (-x).
using Joints = std::array<Vec3, JointCount>;

/// Each bone's turn from the standing model, and where its first joint has gone.
struct Pose {
  std::array<Mat3, BoneCount> turn;
  Joints joints;  ///< the joints where the pose puts them
  /// Where the pose moves a point of the standing model that bone `b` carries.
  Vec3 Move(int b, const Joints& rest, Vec3 p) const {
    return joints[Bones()[size_t(b)].from] + turn[size_t(b)] * (p - rest[Bones()[size_t(b)].from]);
  }
};

/// What a pose asks for, in the model's own space (metres, facing +z).
struct PoseGoal {
  float drop = 0;            ///< how far the hips sink (crouching, kneeling)
  float lean = 0;            ///< the upper body bending forward, radians
  float side_lean = 0;       ///< the upper body leaning to his right (+) or left (-), radians
  float twist = 0;           ///< the upper body turned to his left (+), radians, about the vertical
  Vec3 hips_shift;           ///< the hips moved (a stride's sway)
  std::optional<Vec3> look;  ///< a point the head turns to face
  /// Which way the standing model's head faces, radians to its left of the body's front:
  /// a head made looking aside is turned back before it turns to anything.
  float head_turn = 0;
  /// Where each wrist goes (R, L), and the way the elbow points; no target leaves the arm
  /// hanging as the model was made.
  std::array<std::optional<Vec3>, 2> wrist;
  std::array<Vec3, 2> elbow_pole{Vec3{-1, -1, -0.3f}, Vec3{1, -1, -0.3f}};
  /// Where each ankle goes (R, L), and the way the knee points; no target keeps the foot
  /// where the model had it.
  std::array<std::optional<Vec3>, 2> ankle;
  std::array<Vec3, 2> knee_pole{Vec3{0, 0, 1}, Vec3{0, 0, 1}};
  /// The way each foot's toes point; none keeps the foot as it was to the shin.
  std::array<std::optional<Vec3>, 2> toes;
};

/// Solves the pose: the hips, spine and head turned as asked, arms and legs reaching
/// their targets as closely as their lengths allow.
Pose SolvePose(const Joints& rest, const PoseGoal& goal);

}  // namespace plink::art
