// Props built as geometry for the places: the doors on a shipping container's end, a
// box truck, and crates that differ from their neighbours.
#pragma once

#include "tools/datagen/place.h"

namespace plink::art {

/// Which end of a container its doors are on: the face whose outward normal is +x, -x,
/// +z or -z.
enum class ContainerEnd { PlusX, MinusX, PlusZ, MinusZ };

/// The two doors on one end of the container lo..hi: corrugated leaves in the container's
/// `paint`, hinged at the outer edges, with two locking bars each, their handles and
/// cams, and the end frame. `ajar` (radians) swings the right-hand leaf (as one faces the
/// doors) open; 0 keeps both shut.
void ContainerDoors(Builder& b, Vec3 lo, Vec3 hi, ContainerEnd end, Color paint, float ajar = 0);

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
