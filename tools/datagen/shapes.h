// Where a ray meets one of the simple shapes places are built from (boxes, rooms,
// cylinders, tunnels, spheres), with the surface's normal and its coordinates along the
// face in metres, which the procedural textures are laid by.
#pragma once

#include "tools/datagen/render3d.h"

namespace plink::art {

struct ShapeHit {
  float t = 0;
  Vec3 n;
  float u = 0, v = 0;
};

/// The nearest crossing of the ray (origin o, unit direction d) with the object between
/// tmin and tmax; false when there is none.
bool HitShape(const Object& ob, Vec3 o, Vec3 d, float tmin, float tmax, ShapeHit& h);

/// The box that holds the object.
void ShapeBounds(const Object& ob, Vec3& lo, Vec3& hi);

}  // namespace plink::art
