// Props built as geometry for the places: the doors on a shipping container's end, a
// box truck, and crates that differ from their neighbours.
#pragma once

#include "tools/datagen/place.h"

namespace plink::art {

/// Which end of a container its doors are on: the face whose outward normal is +x, -x,
/// +z or -z.
enum class ContainerEnd { PlusX, MinusX, PlusZ, MinusZ };

/// How far the doors' end frame stands out of a container's corrugated box: the box
/// stops this much short of the container's end and the frame's corner posts reach it, so
/// that the container's outline (what hides a man behind it) is the whole box's.
constexpr float kDoorFrameDepth = 0.12f;

/// The two doors on one end of the container lo..hi (its full size): corrugated leaves
/// in the container's `paint`, hinged at the outer edges, with two locking bars each,
/// their handles and cams, in the end frame whose corner posts, header and sill fill the
/// last kDoorFrameDepth of the container. `ajar` (radians) swings the right-hand leaf (as
/// one faces the doors) open; 0 keeps both shut. Returns the doors' object.
int ContainerDoors(Builder& b, Vec3 lo, Vec3 hi, ContainerEnd end, Color paint, float ajar = 0);

/// A container lo..hi in `material` with its doors on `end`: the box, shortened by
/// kDoorFrameDepth at that end, and the doors.
struct ContainerParts {
  int box = -1, doors = -1;
};
ContainerParts ContainerWithDoors(Builder& b, Vec3 lo, Vec3 hi, int material, ContainerEnd end, Color paint,
                                  float ajar = 0);

/// A box truck standing on the ground with its length along x and its cab at the end
/// `nose` points to (-1 towards -x, +1 towards +x): `nose_x` is the x of its front
/// bumper, `near_z` the z of its side nearer the camera. Its parking lights are lit.
void BoxTruck(Builder& b, float nose_x, float near_z, int nose, Color cab, Color body);

/// The material of crate `k` of a stack or row: its own wood, plank width, frame size and
/// wear, so that no two crates side by side look alike.
int CrateMaterial(Builder& b, int k, uint32_t seed);

/// A copy of a model (as LoadModel reads it) placed as Builder::Model places it, its
/// colours times `tint` and stretched `widen` times along its own x: a longer or a shorter,
/// lighter or darker crate than the one beside it. Returns its object.
int VariedModel(Builder& b, const Mesh& model, Vec3 feet, float yaw, float height, Color tint, float widen);

}  // namespace plink::art
