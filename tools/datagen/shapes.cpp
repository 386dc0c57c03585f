/*
 * Finds where a ray crosses the analytic shapes of a Scene. HitShape dispatches on Object::shape
 * to a box slab test, a cylinder test along one axis, or a sphere test. Each returns the nearest
 * crossing in [tmin, tmax) with a unit normal and u/v face coordinates in metres. Rooms and
 * tunnels use the same tests seen from inside: they take the exit crossing and flip the normal
 * towards the viewer. Meshes get no hit here. ShapeBounds gives a slightly padded box for every
 * shape, meshes included.
 */
#include "tools/datagen/shapes.h"

#include <algorithm>
#include <cmath>

namespace plink::art {
namespace {

constexpr float kFar = 1e9f;

struct Ray {
  Vec3 o, d;
  float tmin;
};

struct HitRec {
  float t = kFar;
  Vec3 n;
  float u = 0, v = 0;
};

// Slab test: each axis narrows [t0, t1] to where the ray lies between that axis's two planes, and
// axis0/axis1 record which axis set the entry and the exit. For example, origin (−1, 0.5, 0.5) and
// direction (1, 0, 0) against the unit box give [1, 2] on x, while y and z are parallel and
// inside, so t0 = 1 on axis 0.
bool HitBox(const Object& ob, const Ray& ray, float tmax, HitRec& h, bool inside) {
  float t0 = -kFar, t1 = kFar;
  int axis0 = 0, axis1 = 0;
  const float o[3] = {ray.o.x, ray.o.y, ray.o.z}, d[3] = {ray.d.x, ray.d.y, ray.d.z};
  const float lo[3] = {ob.a.x, ob.a.y, ob.a.z}, hi[3] = {ob.b.x, ob.b.y, ob.b.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this axis stays in the slab for every t or for none.
    if (std::fabs(d[i]) < 1e-9f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float ta = (lo[i] - o[i]) * inv, tb = (hi[i] - o[i]) * inv;
    if (ta > tb) std::swap(ta, tb);
    if (ta > t0) {
      t0 = ta;
      axis0 = i;
    }
    if (tb < t1) {
      t1 = tb;
      axis1 = i;
    }
    if (t0 > t1) return false;
  }
  // A room's wall is where the ray leaves it (t1); a solid box shows where the ray enters it (t0).
  float t = inside ? t1 : t0;
  int axis = inside ? axis1 : axis0;
  if (t < ray.tmin || t >= tmax) return false;
  float n[3] = {0, 0, 0};
  // Entry face of a solid box or exit face of a room: the normal faces the viewer.
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  Vec3 p = ray.o + ray.d * t;
  h.t = t;
  h.n = {n[0], n[1], n[2]};
  // u/v are the two world coordinates lying in the hit face, so textures tile in metres: an x face
  // uses (z, y), a y face (x, z), a z face (x, y).
  if (axis == 0) {
    h.u = p.z;
    h.v = p.y;
  } else if (axis == 1) {
    h.u = p.x;
    h.v = p.z;
  } else {
    h.u = p.x;
    h.v = p.y;
  }
  return true;
}

float Component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// A cylinder along one axis, seen from a ray: the ray's start and direction across the
// axis (ox, oy, dx, dy), and the nearest hit found so far.
struct CylinderHit {
  // axis is the cylinder's axis index, i1 and i2 are the two coordinates across it, and lo..hi is
  // its span along the axis.
  int axis, i1, i2;
  float r, lo, hi;
  float ox, oy, dx, dy;
  // best starts at tmax and shrinks with each accepted hit, so later tests only accept nearer
  // crossings; bn, bu and bv hold that hit's normal and face coordinates.
  float best;
  bool found = false;
  Vec3 bn;
  float bu = 0, bv = 0;
};

// The curved side: the nearer crossing (the farther one from inside) between the caps.
void HitCylinderSide(CylinderHit& cy, const Ray& ray, bool inside) {
  const auto comp = Component;
  const int axis = cy.axis, i1 = cy.i1, i2 = cy.i2;
  const float r = cy.r, lo = cy.lo, hi = cy.hi, ox = cy.ox, oy = cy.oy, dx = cy.dx, dy = cy.dy;
  // Squared distance from the axis gives a t² + 2b t + c = 0, with roots (−b ± √(b² − ac)) / a.
  // When a is near zero the ray runs along the axis and cannot cross the side.
  float a = dx * dx + dy * dy;
  if (a > 1e-12f) {
    float b = ox * dx + oy * dy, c = ox * ox + oy * oy - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float s = std::sqrt(disc);
      float ts[2] = {(-b - s) / a, (-b + s) / a};
      for (float t : ts) {
        // Seen from inside with the origin within the radius (c < 0), the near root lies behind
        // the ray, so only the far wall counts.
        if (inside && t == ts[0] && c < 0) continue;
        if (t < ray.tmin || t >= cy.best) continue;
        float along = comp(ray.o, axis) + comp(ray.d, axis) * t;
        if (along < lo || along > hi) continue;
        float px = ox + dx * t, py = oy + dy * t;
        float nv[3] = {0, 0, 0};
        // The offset from the axis divided by r is the unit outward normal; from inside it is
        // flipped to face the viewer.
        nv[i1] = px / r;
        nv[i2] = py / r;
        if (inside) {
          nv[i1] = -nv[i1];
          nv[i2] = -nv[i2];
        }
        cy.best = t;
        cy.found = true;
        cy.bn = {nv[0], nv[1], nv[2]};
        // u is arc length around the axis (angle × r) and v the position along it, both in metres.
        cy.bu = std::atan2(py, px) * r;
        cy.bv = along;
        // Since a > 0 the roots are in ascending order, so the first root that passes is the
        // nearest.
        break;
      }
    }
  }
}

// The flat ends, seen from outside.
void HitCylinderCaps(CylinderHit& cy, const Ray& ray) {
  const auto comp = Component;
  const int axis = cy.axis;
  const float r = cy.r, lo = cy.lo, hi = cy.hi, ox = cy.ox, oy = cy.oy, dx = cy.dx, dy = cy.dy;
  // Each cap is the plane at lo or hi along the axis, and a hit counts only within r of the axis.
  // Both caps are tested, and the shrinking best keeps the nearer one.
  float oa = comp(ray.o, axis), da = comp(ray.d, axis);
  if (std::fabs(da) > 1e-9f) {
    for (float cap : {lo, hi}) {
      float t = (cap - oa) / da;
      if (t < ray.tmin || t >= cy.best) continue;
      float px = ox + dx * t, py = oy + dy * t;
      if (px * px + py * py > r * r) continue;
      float nv[3] = {0, 0, 0};
      // The cap normal points away from the body: −1 at lo, +1 at hi.
      nv[axis] = cap == lo ? -1.0f : 1.0f;
      cy.best = t;
      cy.found = true;
      cy.bn = {nv[0], nv[1], nv[2]};
      cy.bu = px;
      cy.bv = py;
    }
  }
}

// Cylinder along one axis: (c1, c2) is the axis position in the two other coordinates.
bool HitCylinder(int axis, float c1, float c2, float r, float lo, float hi, const Ray& ray, float tmax, HitRec& h,
                 bool inside) {
  const auto comp = Component;
  // i1 and i2 are the other two axes in ascending order: axis 0 gives (1, 2), axis 1 gives (0, 2),
  // axis 2 gives (0, 1).
  int i1 = axis == 0 ? 1 : 0, i2 = axis == 2 ? 1 : 2;
  float ox = comp(ray.o, i1) - c1, oy = comp(ray.o, i2) - c2;
  float dx = comp(ray.d, i1), dy = comp(ray.d, i2);
  CylinderHit cy{axis, i1, i2, r, lo, hi, ox, oy, dx, dy, tmax, false, {}, 0, 0};
  HitCylinderSide(cy, ray, inside);
  // Tunnels have open ends, so their caps are never tested.
  if (!inside) HitCylinderCaps(cy, ray);
  if (!cy.found) return false;
  h.t = cy.best;
  h.n = cy.bn;
  h.u = cy.bu;
  h.v = cy.bv;
  return true;
}

// The direction is taken as unit length, so the quadratic's a is 1 and −b − √(b² − c) is the
// nearer crossing. Only that root is tried; when it falls below tmin there is no hit.
bool HitSphere(const Object& ob, const Ray& ray, float tmax, HitRec& h) {
  Vec3 oc = ray.o - ob.a;
  float b = Dot(oc, ray.d), c = Dot(oc, oc) - ob.r * ob.r;
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < ray.tmin || t >= tmax) return false;
  Vec3 p = ray.o + ray.d * t;
  h.t = t;
  h.n = (p - ob.a) * (1.0f / ob.r);
  // u is arc length around the vertical axis at radius r, and v is the world height.
  h.u = std::atan2(h.n.z, h.n.x) * ob.r;
  h.v = p.y;
  return true;
}

bool HitObject(const Object& ob, const Ray& ray, float tmax, HitRec& h) {
  switch (ob.shape) {
    case Shape::Box: return HitBox(ob, ray, tmax, h, false);
    case Shape::Room: return HitBox(ob, ray, tmax, h, true);
    case Shape::CylY: return HitCylinder(1, ob.a.x, ob.a.z, ob.r, ob.a.y, ob.b.y, ray, tmax, h, false);
    case Shape::CylX: return HitCylinder(0, ob.a.y, ob.a.z, ob.r, ob.a.x, ob.b.x, ray, tmax, h, false);
    case Shape::CylZ: return HitCylinder(2, ob.a.x, ob.a.y, ob.r, ob.a.z, ob.b.z, ray, tmax, h, false);
    case Shape::TunnelZ: return HitCylinder(2, ob.a.x, ob.a.y, ob.r, ob.a.z, ob.b.z, ray, tmax, h, true);
    case Shape::Sphere: return HitSphere(ob, ray, tmax, h);
    case Shape::Mesh: return false;  // Embree meets the triangles itself
  }
  return false;
}

}  // namespace

// h is written only on a hit and is left unchanged otherwise.
bool HitShape(const Object& ob, Vec3 o, Vec3 d, float tmin, float tmax, ShapeHit& h) {
  HitRec r;
  if (!HitObject(ob, Ray{o, d, tmin}, tmax, r)) return false;
  h.t = r.t;
  h.n = r.n;
  h.u = r.u;
  h.v = r.v;
  return true;
}

// Cylinders grow by r only across their axis. Every box is widened by 1e-3 on each side, so a flat
// shape still has volume and boundary hits fall inside.
void ShapeBounds(const Object& o, Vec3& lo, Vec3& hi) {
  const float r = o.r;
  switch (o.shape) {
    case Shape::Box:
    case Shape::Room:
    case Shape::Mesh:
      lo = o.a;
      hi = o.b;
      break;
    case Shape::CylY:
      lo = {o.a.x - r, o.a.y, o.a.z - r};
      hi = {o.a.x + r, o.b.y, o.a.z + r};
      break;
    case Shape::CylX:
      lo = {o.a.x, o.a.y - r, o.a.z - r};
      hi = {o.b.x, o.a.y + r, o.a.z + r};
      break;
    case Shape::CylZ:
    case Shape::TunnelZ:
      lo = {o.a.x - r, o.a.y - r, o.a.z};
      hi = {o.a.x + r, o.a.y + r, o.b.z};
      break;
    case Shape::Sphere:
      lo = {o.a.x - r, o.a.y - r, o.a.z - r};
      hi = {o.a.x + r, o.a.y + r, o.a.z + r};
      break;
  }
  lo = lo - Vec3{1e-3f, 1e-3f, 1e-3f};
  hi = hi + Vec3{1e-3f, 1e-3f, 1e-3f};
}

}  // namespace plink::art
