#include "tools/datagen/render3d.h"

#include <algorithm>
#include <limits>

namespace plink::art {
namespace {

constexpr float kFar = 1e9f;

struct Ray {
  Vec3 o, d;
};

struct HitRec {
  float t = kFar;
  Vec3 n;
  float u = 0, v = 0;
  int obj = -1;
};

bool HitBox(const Object& ob, const Ray& ray, float tmax, HitRec& h, bool inside) {
  float t0 = -kFar, t1 = kFar;
  int axis0 = 0, axis1 = 0;
  const float o[3] = {ray.o.x, ray.o.y, ray.o.z}, d[3] = {ray.d.x, ray.d.y, ray.d.z};
  const float lo[3] = {ob.a.x, ob.a.y, ob.a.z}, hi[3] = {ob.b.x, ob.b.y, ob.b.z};
  for (int i = 0; i < 3; ++i) {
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
  float t = inside ? t1 : t0;
  int axis = inside ? axis1 : axis0;
  if (t < 1e-4f || t >= tmax) return false;
  float n[3] = {0, 0, 0};
  // Entry face of a solid box or exit face of a room: the normal faces the viewer.
  n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  Vec3 p = ray.o + ray.d * t;
  h.t = t;
  h.n = {n[0], n[1], n[2]};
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
  int axis, i1, i2;
  float r, lo, hi;
  float ox, oy, dx, dy;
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
  float a = dx * dx + dy * dy;
  if (a > 1e-12f) {
    float b = ox * dx + oy * dy, c = ox * ox + oy * oy - r * r;
    float disc = b * b - a * c;
    if (disc >= 0) {
      float s = std::sqrt(disc);
      float ts[2] = {(-b - s) / a, (-b + s) / a};
      for (float t : ts) {
        if (inside && t == ts[0] && c < 0) continue;
        if (t < 1e-4f || t >= cy.best) continue;
        float along = comp(ray.o, axis) + comp(ray.d, axis) * t;
        if (along < lo || along > hi) continue;
        float px = ox + dx * t, py = oy + dy * t;
        float nv[3] = {0, 0, 0};
        nv[i1] = px / r;
        nv[i2] = py / r;
        if (inside) {
          nv[i1] = -nv[i1];
          nv[i2] = -nv[i2];
        }
        cy.best = t;
        cy.found = true;
        cy.bn = {nv[0], nv[1], nv[2]};
        cy.bu = std::atan2(py, px) * r;
        cy.bv = along;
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
  float oa = comp(ray.o, axis), da = comp(ray.d, axis);
  if (std::fabs(da) > 1e-9f) {
    for (float cap : {lo, hi}) {
      float t = (cap - oa) / da;
      if (t < 1e-4f || t >= cy.best) continue;
      float px = ox + dx * t, py = oy + dy * t;
      if (px * px + py * py > r * r) continue;
      float nv[3] = {0, 0, 0};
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
  int i1 = axis == 0 ? 1 : 0, i2 = axis == 2 ? 1 : 2;
  float ox = comp(ray.o, i1) - c1, oy = comp(ray.o, i2) - c2;
  float dx = comp(ray.d, i1), dy = comp(ray.d, i2);
  CylinderHit cy{axis, i1, i2, r, lo, hi, ox, oy, dx, dy, tmax, false, {}, 0, 0};
  HitCylinderSide(cy, ray, inside);
  if (!inside) HitCylinderCaps(cy, ray);
  if (!cy.found) return false;
  h.t = cy.best;
  h.n = cy.bn;
  h.u = cy.bu;
  h.v = cy.bv;
  return true;
}

bool HitSphere(const Object& ob, const Ray& ray, float tmax, HitRec& h) {
  Vec3 oc = ray.o - ob.a;
  float b = Dot(oc, ray.d), c = Dot(oc, oc) - ob.r * ob.r;
  float disc = b * b - c;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t < 1e-4f || t >= tmax) return false;
  Vec3 p = ray.o + ray.d * t;
  h.t = t;
  h.n = (p - ob.a) * (1.0f / ob.r);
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
  }
  return false;
}

// Bounding boxes of the objects in a small binary tree, so that a ray only tests the
// objects near its path; the busier places hold a few hundred objects.
struct Bounds {
  Vec3 lo{kFar, kFar, kFar}, hi{-kFar, -kFar, -kFar};
  void Add(const Bounds& b) {
    lo = {std::min(lo.x, b.lo.x), std::min(lo.y, b.lo.y), std::min(lo.z, b.lo.z)};
    hi = {std::max(hi.x, b.hi.x), std::max(hi.y, b.hi.y), std::max(hi.z, b.hi.z)};
  }
  bool Hit(const Ray& r, const Vec3& inv, float tmax) const {
    float t0 = 0, t1 = tmax;
    const float o[3] = {r.o.x, r.o.y, r.o.z}, iv[3] = {inv.x, inv.y, inv.z};
    const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
      float ta = (l[i] - o[i]) * iv[i], tb = (h[i] - o[i]) * iv[i];
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) return false;
    }
    return true;
  }
};

Bounds ObjectBounds(const Object& o) {
  Bounds b;
  const float r = o.r;
  switch (o.shape) {
    case Shape::Box:
    case Shape::Room:
      b.lo = o.a;
      b.hi = o.b;
      break;
    case Shape::CylY:
      b.lo = {o.a.x - r, o.a.y, o.a.z - r};
      b.hi = {o.a.x + r, o.b.y, o.a.z + r};
      break;
    case Shape::CylX:
      b.lo = {o.a.x, o.a.y - r, o.a.z - r};
      b.hi = {o.b.x, o.a.y + r, o.a.z + r};
      break;
    case Shape::CylZ:
    case Shape::TunnelZ:
      b.lo = {o.a.x - r, o.a.y - r, o.a.z};
      b.hi = {o.a.x + r, o.a.y + r, o.b.z};
      break;
    case Shape::Sphere:
      b.lo = {o.a.x - r, o.a.y - r, o.a.z - r};
      b.hi = {o.a.x + r, o.a.y + r, o.a.z + r};
      break;
  }
  b.lo = b.lo - Vec3{1e-3f, 1e-3f, 1e-3f};
  b.hi = b.hi + Vec3{1e-3f, 1e-3f, 1e-3f};
  return b;
}

struct Node {
  Bounds box;
  int left = -1, right = -1;  // children, or -1 for a leaf
  int first = 0, count = 0;   // leaf: objects order[first .. first+count)
  int axis = 0;               // the axis the children were split along
};

// A binary tree over the bounding boxes of some of the objects. Rooms, floors and walls
// that span the whole place would make every box near the root as large as the place,
// so they stay out of the tree and are tested on their own.
class Tree {
 public:
  Tree(const Scene& s, const std::vector<Bounds>& bounds, bool casters_only) : bounds_(bounds) {
    for (size_t i = 0; i < s.objects.size(); ++i) {
      const Object& o = s.objects[i];
      if (casters_only && !o.casts_shadow) continue;
      const Vec3 ext = bounds[i].hi - bounds[i].lo;
      const bool huge = o.shape == Shape::Room || o.shape == Shape::TunnelZ ||
                        (ext.x > 12 ? 1 : 0) + (ext.y > 12 ? 1 : 0) + (ext.z > 12 ? 1 : 0) >= 2;
      (huge ? big_ : order_).push_back(int(i));
    }
    if (!order_.empty()) Build(0, int(order_.size()));
  }

  // Visits the big objects, then the leaves the ray passes through, nearer side first;
  // stops when `visit` returns true. `limit` gives the distance still of interest.
  template <typename Visit, typename Limit>
  void Walk(const Ray& ray, Visit visit, Limit limit) const {
    for (int i : big_)
      if (visit(i)) return;
    if (nodes_.empty()) return;
    auto inv = [](float d) { return 1.0f / (std::fabs(d) > 1e-12f ? d : 1e-12f); };
    const Vec3 iv{inv(ray.d.x), inv(ray.d.y), inv(ray.d.z)};
    const float dir[3] = {ray.d.x, ray.d.y, ray.d.z};
    int stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const Node& n = nodes_[stack[--top]];
      if (!n.box.Hit(ray, iv, limit())) continue;
      if (n.left < 0) {
        for (int i = n.first; i < n.first + n.count; ++i)
          if (visit(order_[i])) return;
      } else if (dir[n.axis] >= 0) {
        stack[top++] = n.right;
        stack[top++] = n.left;
      } else {
        stack[top++] = n.left;
        stack[top++] = n.right;
      }
    }
  }

 private:
  int Build(int first, int count) {
    Node n;
    for (int i = first; i < first + count; ++i) n.box.Add(bounds_[order_[i]]);
    const int id = int(nodes_.size());
    nodes_.push_back(n);
    if (count <= 3) {
      nodes_[id].first = first;
      nodes_[id].count = count;
      return id;
    }
    Vec3 ext = n.box.hi - n.box.lo;
    const int axis = ext.x > ext.y && ext.x > ext.z ? 0 : (ext.y > ext.z ? 1 : 2);
    auto centre = [&](int i) {
      const Bounds& b = bounds_[i];
      return axis == 0 ? b.lo.x + b.hi.x : (axis == 1 ? b.lo.y + b.hi.y : b.lo.z + b.hi.z);
    };
    const int mid = first + count / 2;
    std::nth_element(order_.begin() + first, order_.begin() + mid, order_.begin() + first + count,
                     [&](int a, int b) { return centre(a) < centre(b) || (centre(a) == centre(b) && a < b); });
    const int l = Build(first, mid - first);
    const int r = Build(mid, first + count - mid);
    nodes_[id].left = l;
    nodes_[id].right = r;
    nodes_[id].axis = axis;
    return id;
  }

  const std::vector<Bounds>& bounds_;
  std::vector<int> order_, big_;
  std::vector<Node> nodes_;
};

class Accel {
 public:
  explicit Accel(const Scene& s)
      : scene_(s), bounds_(MakeBounds(s)), all_(s, bounds_, false), casters_(s, bounds_, true) {}
  const Scene& scene() const { return scene_; }

  // Nearest hit; of two hits at exactly the same distance the one found first stays.
  HitRec Trace(const Ray& ray, float tmax) const {
    HitRec best;
    best.t = tmax;
    all_.Walk(
        ray,
        [&](int i) {
          HitRec h;
          if (HitObject(scene_.objects[i], ray, best.t, h)) {
            best = h;
            best.obj = i;
          }
          return false;
        },
        [&] { return best.t; });
    return best;
  }

  bool Blocked(const Ray& ray, float tmax) const {
    bool blocked = false;
    casters_.Walk(
        ray,
        [&](int i) {
          HitRec h;
          blocked = HitObject(scene_.objects[i], ray, tmax, h);
          return blocked;
        },
        [&] { return tmax; });
    return blocked;
  }

 private:
  static std::vector<Bounds> MakeBounds(const Scene& s) {
    std::vector<Bounds> b;
    for (const Object& o : s.objects) b.push_back(ObjectBounds(o));
    return b;
  }

  const Scene& scene_;
  std::vector<Bounds> bounds_;
  Tree all_, casters_;
};

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// How much of a light's source a point sees: rays to points spread over the lamp (or
// over the sun's disc) give shadows the soft edges of a real light. The points are the
// same for every pixel, so a half shadow is a smooth ramp rather than speckle. Two rays
// to opposite rims first; only where they disagree, in the half shadow, the rest.
// Without `soft` one ray to the centre.
float Visibility(const Accel& acc, const Light& l, Vec3 p, Vec3 n, Vec3 L, float dist, bool soft) {
  const Vec3 origin = p + n * 2e-3f;
  if (l.radius <= 0 || !soft) return acc.Blocked(Ray{origin, L}, dist - 0.02f) ? 0.0f : 1.0f;
  const Vec3 t = std::fabs(L.y) < 0.9f ? Normalize(Cross(L, Vec3{0, 1, 0})) : Normalize(Cross(L, Vec3{1, 0, 0}));
  const Vec3 b = Cross(L, t);
  auto open = [&](float angle, float reach) {
    const Vec3 off = (t * std::cos(angle) + b * std::sin(angle)) * (reach * l.radius);
    if (l.directional) return !acc.Blocked(Ray{origin, Normalize(L + off)}, kFar);
    const Vec3 d = l.pos + off - p;
    const float len = Length(d);
    return !acc.Blocked(Ray{origin, d * (1.0f / len)}, len - 0.02f);
  };
  const bool first = open(0, 1), second = open(3.1415927f, 1);
  if (first == second) return first ? 1.0f : 0.0f;
  int seen = int(first) + int(second) + int(open(0, 0));
  for (int i = 0; i < 10; ++i) seen += open(0.6283185f * float(i) + 0.3f, i % 2 ? 0.45f : 0.8f) ? 1 : 0;
  return float(seen) / 13.0f;
}

// Direct light and sky light falling on a point, before the surface colour.
Color Irradiance(const Accel& acc, Vec3 p, Vec3 n, Vec3 view, float ao, float gloss, float shin, Color& specular_out,
                 bool soft = false) {
  const Scene& s = acc.scene();
  float up = 0.5f + 0.5f * n.y;
  Color total = Mix(s.ground_ambient, s.sky_ambient, up) * ao;
  Color specular{0, 0, 0};
  for (const Light& l : s.lights) {
    Vec3 L;
    float dist = kFar, atten = 1;
    if (l.directional) {
      L = Normalize(l.pos);
    } else {
      Vec3 d = l.pos - p;
      dist = Length(d);
      L = d * (1.0f / dist);
      atten = l.range * l.range / (l.range * l.range + dist * dist);
      if (l.spot_cos > -1) {
        float c = -Dot(L, Normalize(l.spot_dir));
        atten *= Smooth(l.spot_cos, l.spot_cos + (1 - l.spot_cos) * 0.45f, c);
      }
    }
    float ndl = Dot(n, L);
    // A lamp that adds almost nothing here is left out; one that adds little is not worth
    // the rays of a shadow.
    const float strength = atten * ndl * std::max(l.color.r, std::max(l.color.g, l.color.b));
    if (ndl <= 0 || strength < 0.004f) continue;
    const float vis = l.shadows && strength >= 0.025f ? Visibility(acc, l, p, n, L, dist, soft) : 1.0f;
    if (vis <= 0) continue;
    total += l.color * (ndl * atten * vis);
    if (gloss > 0) {
      Vec3 hv = Normalize(L + view);
      float sp = std::pow(std::max(0.0f, Dot(n, hv)), shin);
      specular += l.color * (sp * atten * gloss * vis);
    }
  }
  specular_out = specular;
  return total;
}

float AmbientOcclusion(const Accel& acc, Vec3 p, Vec3 n, int px, int py, int kRays) {
  const Scene& s = acc.scene();
  if (s.ao_range <= 0) return 1;
  Vec3 t = std::fabs(n.y) < 0.9f ? Normalize(Cross(n, Vec3{0, 1, 0})) : Normalize(Cross(n, Vec3{1, 0, 0}));
  Vec3 b = Cross(n, t);
  float occ = 0;
  float rot = Hash(px, py, s.seed + 77) * 6.2831853f;
  for (int i = 0; i < kRays; ++i) {
    float r1 = (i + Hash(px, py, s.seed + i)) / kRays;
    float phi = rot + i * 2.3999632f;
    float sr = std::sqrt(r1);
    Vec3 d = t * (sr * std::cos(phi)) + b * (sr * std::sin(phi)) + n * std::sqrt(1 - r1);
    HitRec h = acc.Trace(Ray{p + n * 2e-3f, d}, s.ao_range);
    if (h.obj >= 0) occ += 1 - h.t / s.ao_range;
  }
  return 1 - 0.85f * occ / kRays;
}

// Nothing real is one even colour: every surface gets faint stains and wear on top of
// its own texture, laid along the face it belongs to.
float Weathering(Vec3 p, Vec3 n, uint32_t seed) {
  float u = p.x, v = p.z;
  if (std::fabs(n.y) <= 0.5f) {
    if (std::fabs(n.z) > 0.5f) v = p.y;
    else u = p.z, v = p.y;
  }
  const float broad = Fbm(u * 0.7f, v * 0.7f, seed + 991, 2);
  const float stain = Noise(u * 3.3f + 7.1f, v * 3.3f, seed + 993);
  return 0.88f + 0.2f * broad + 0.08f * (stain - 0.5f);
}

struct Sample {
  Color c;
  float depth;
  int obj;
};

Vec3 RayDir(const Camera& cam, float sx, float sy, float width) {
  (void)width;
  Vec3 local{(sx - cam.cx) / cam.focal, (cam.horizon - sy) / cam.focal, 1};
  float cy = std::cos(cam.yaw), sn = std::sin(cam.yaw);
  return {local.x * cy + local.z * sn, local.y, -local.x * sn + local.z * cy};
}

// `fine` is false for the extra samples along edges: they only smooth the outline, so a
// coarser occlusion and hard shadows are enough there.
Sample Shade(const Accel& acc, float sx, float sy, int px, int py, int width, bool fine = true) {
  const Scene& s = acc.scene();
  Vec3 d = RayDir(s.camera, sx, sy, float(width));
  float dlen = Length(d);
  Vec3 dir = d * (1.0f / dlen);
  HitRec h = acc.Trace(Ray{s.camera.pos, dir}, kFar);
  if (h.obj < 0) {
    Color sky = s.sky ? s.sky(dir) : Color{0, 0, 0};
    return {sky, 1e6f, -1};
  }
  const Object& ob = s.objects[h.obj];
  const Material& m = s.materials[ob.material];
  Vec3 p = s.camera.pos + dir * h.t;
  Color albedo{0.5f, 0.5f, 0.5f};
  if (m.albedo) {
    // Four texture taps spread over the pixel's footprint on the surface keep bricks,
    // tiles and lines from shimmering into moire in the distance.
    float foot = h.t / s.camera.focal * 0.5f / std::max(0.25f, std::fabs(Dot(h.n, dir)));
    foot = std::min(foot, 0.2f);
    if (foot < 0.004f) {
      albedo = m.albedo(Surf{p, h.n, h.u, h.v, h.obj});  // near: one tap is sharp enough
    } else {
      albedo = Color{0, 0, 0};
      static const float kTap[4][2] = {{-0.5f, -0.25f}, {0.25f, -0.5f}, {0.5f, 0.25f}, {-0.25f, 0.5f}};
      for (const auto& tap : kTap) {
        Surf sf{p, h.n, h.u + tap[0] * foot, h.v + tap[1] * foot, h.obj};
        albedo += m.albedo(sf);
      }
      albedo = albedo * 0.25f;
    }
  }
  albedo = albedo * Weathering(p, h.n, s.seed);
  float ao = AmbientOcclusion(acc, p, h.n, px, py, fine ? 4 : 2);
  Color specular;
  Color irr = Irradiance(acc, p, h.n, dir * -1.0f, ao, m.gloss, m.shininess, specular, fine);
  Color c = albedo * irr + specular * ao + m.emit;
  if (m.glow) c += m.glow(Surf{p, h.n, h.u, h.v, h.obj});
  if (s.fog_density > 0) c = Mix(c, s.fog, 1 - std::exp(-h.t * s.fog_density));
  return {c, h.t / dlen, h.obj};
}

}  // namespace

Vec3 FloorPoint(const Camera& cam, float sx, float sy, float floor_y) {
  Vec3 d = RayDir(cam, sx, sy, 0);
  float t = (floor_y - cam.pos.y) / d.y;
  return cam.pos + d * t;
}

Projected Project(const Camera& cam, Vec3 p) {
  Vec3 d = p - cam.pos;
  float cy = std::cos(cam.yaw), sn = std::sin(cam.yaw);
  float lx = d.x * cy - d.z * sn, lz = d.x * sn + d.z * cy;
  return {cam.cx + lx / lz * cam.focal, cam.horizon - d.y / lz * cam.focal, lz};
}

Color LightAt(const Scene& s, Vec3 p, Vec3 n) {
  Color specular;
  Accel acc(s);
  return Irradiance(acc, p, Normalize(n), Vec3{0, 0, -1}, 1.0f, 0, 1, specular);
}

Render RenderScene(const Scene& s, int width, int height) {
  Accel acc(s);
  Render r;
  r.width = width;
  r.height = height;
  r.color.resize(size_t(width) * height);
  r.depth.resize(r.color.size());
  r.object.resize(r.color.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Sample sm = Shade(acc, x + 0.5f, y + 0.5f, x, y, width);
      size_t i = size_t(y) * width + x;
      r.color[i] = sm.c;
      r.depth[i] = sm.depth;
      r.object[i] = sm.obj;
    }
  // Edges between objects get four more samples, so outlines are smooth like a photo's.
  std::vector<Color> fixed = r.color;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      size_t i = size_t(y) * width + x;
      int o = r.object[i];
      bool edge = (x + 1 < width && r.object[i + 1] != o) || (y + 1 < height && r.object[i + width] != o) ||
                  (x > 0 && r.object[i - 1] != o) || (y > 0 && r.object[i - width] != o);
      if (!edge) continue;
      Color sum = r.color[i];
      static const float kOff[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
      for (const auto& off : kOff) sum += Shade(acc, x + off[0], y + off[1], x, y, width, false).c;
      fixed[i] = sum * 0.2f;
    }
  r.color = std::move(fixed);
  return r;
}

uint32_t DevelopPixel(Color c, float exposure) {
  auto curve = [&](float v) {
    v *= exposure;
    // A soft film shoulder keeps lamps and skies from clipping hard.
    float m = v / (1 + v * 0.6f) * 1.6f;
    return ToSrgb(std::min(m, 1.0f));
  };
  auto R = uint32_t(std::lround(curve(c.r) * 255)), G = uint32_t(std::lround(curve(c.g) * 255)),
       B = uint32_t(std::lround(curve(c.b) * 255));
  return 0xFF000000u | (R << 16) | (G << 8) | B;
}

// Light that spills around lamps, windows and bright sky, as it does through a lens.
std::vector<Color> Bloom(const Render& r, float exposure) {
  const int w = r.width, h = r.height;
  std::vector<Color> glow(r.color.size()), tmp(r.color.size());
  for (size_t i = 0; i < glow.size(); ++i) {
    Color c = r.color[i] * exposure;
    float luma = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    glow[i] = luma > 0.9f ? c * ((luma - 0.9f) / luma) : Color{};
  }
  const int rad = 6;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {  // box blur along rows, then columns
      Color acc;
      for (int x = -rad; x < w + rad; ++x) {
        if (x + rad < w) acc += glow[size_t(y) * w + x + rad];
        if (x - rad - 1 >= 0) acc = acc - glow[size_t(y) * w + x - rad - 1];
        if (x >= 0 && x < w) tmp[size_t(y) * w + x] = acc * (1.0f / (2 * rad + 1));
      }
    }
    for (int x = 0; x < w; ++x) {
      Color acc;
      for (int y = -rad; y < h + rad; ++y) {
        if (y + rad < h) acc += tmp[size_t(y + rad) * w + x];
        if (y - rad - 1 >= 0) acc = acc - tmp[size_t(y - rad - 1) * w + x];
        if (y >= 0 && y < h) glow[size_t(y) * w + x] = acc * (1.0f / (2 * rad + 1));
      }
    }
  }
  return glow;
}

std::vector<uint32_t> Develop(const Render& r, float exposure, uint32_t grain_seed, float vignette,
                              float grain_amount) {
  std::vector<uint32_t> out(r.color.size());
  const std::vector<Color> glow = Bloom(r, exposure);
  float cx = r.width / 2.0f, cy = r.height / 2.0f;
  float maxd = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      size_t i = size_t(y) * r.width + x;
      float dx = (x - cx) / maxd, dy = (y - cy) / maxd;
      float vig = 1 - vignette * (dx * dx + dy * dy);
      float grain = 1 + (Hash(x, y, grain_seed) - 0.5f) * grain_amount;
      out[i] = DevelopPixel((r.color[i] + glow[i] * (0.6f / exposure)) * (vig * grain), exposure);
    }
  return out;
}

}  // namespace plink::art
