#include "tools/datagen/part_maker.h"

#include <stdexcept>

#include "formats/data_names.h"
#include "tools/datagen/film.h"

namespace plink::art {
namespace {

constexpr int kSceneW = 680, kSceneH = 440;
constexpr int kMaxW = 163, kMaxH = 249;
// The brightness a place's median pixel is developed to at most (0..1).
constexpr float kNightMedian = 0.24f;
// Pixels around a frame's box that are developed with it, so that the lens's glow and
// blur near its edges come out as in the whole picture.
constexpr int kDevelopMargin = 16;

struct FramePlan {
  FigurePose pose;
  float offset = 0;  // metres along the step direction from where his steps start
};

std::vector<FramePlan> Frames(const Spot& spot, const PartPlan& plan, int facing) {
  const float dir = spot.step > 0 ? 1.0f : -1.0f;
  auto fp = [&](Stance st, float off, float crouch = 0, float walk = 0, float turn = 0) {
    FramePlan f;
    f.pose.stance = st;
    f.pose.facing = facing;
    f.pose.crouch = crouch;
    f.pose.walk = walk;
    // Facing the camera, his left is the picture's right: a walk that way turns him left.
    f.pose.turn = turn * dir;
    f.offset = off;
    return f;
  };
  // Offsets are metres from where he hides (side spots) or stands (rising spots).
  const float st = spot.step;
  std::vector<FramePlan> v;
  if (plan.hostage) {
    if (spot.rise) {
      v = {fp(Stance::HandsUp, 0, 0.7f), fp(Stance::HandsUp, 0), fp(Stance::HandsUpWalk, 0.35f * st, 0, 0.8f, 0.5f),
           fp(Stance::WalkOff, 0.75f * st, 0, -0.8f, 1.1f)};
    } else {
      v = {fp(Stance::HandsUp, 0.05f * st), fp(Stance::HandsUpWalk, 0.55f * st, 0, 0.8f, 0.5f),
           fp(Stance::HandsUpWalk, 0.95f * st, 0, -0.8f, 0.5f), fp(Stance::WalkOff, 1.35f * st, 0, 0.8f, 1.1f)};
    }
  } else if (spot.rise) {
    v = {fp(Stance::Peek, 0, 0.8f), fp(Stance::StepOut, 0, 0.12f), fp(Stance::Raise, 0), fp(Stance::Fire, 0)};
  } else {
    v = {fp(Stance::Peek, 0), fp(Stance::StepOut, st, 0, 0.6f), fp(Stance::Raise, st), fp(Stance::Fire, st)};
  }
  if (plan.standing_frame) v.insert(v.begin(), fp(Stance::Standing, spot.rise ? 0 : st));
  return v;
}

}  // namespace

std::vector<uint32_t> DevelopWindow(const DevelopedPlace& dp, const Render& crop, const Window& window,
                                    const std::vector<uint8_t>* in_front) {
  const Place& place = dp.place;
  std::vector<uint32_t> pixels = Develop(crop, place.scene.exposure, 0, place.vignette, 0, window);
  if (place.overlay) {
    Surface s = SurfaceFromPixels(pixels, crop.width, crop.height);
    {
      Context cr = NewContext(s);
      cairo_translate(cr.get(), -window.x0, -window.y0);
      place.overlay(cr.get(), place.scene.camera);
    }
    // The overlay is painted on the place's walls: whoever stands in front hides it.
    std::vector<uint32_t> painted = SurfacePixels(s);
    for (size_t i = 0; i < painted.size(); ++i)
      if (!in_front || !(*in_front)[i]) pixels[i] = painted[i];
  }
  ThroughTheLens(pixels, crop.width, crop.height, place.look, window);
  Print(pixels, crop.width, place.look, window);
  return pixels;
}

DevelopedPlace DevelopPlace(int number, const People* people) {
  DevelopedPlace d{MakePlace(number), {}, {}, people, nullptr};
  Scene& scene = d.place.scene;
  // The lens is focused where the people stand.
  std::vector<float> depths;
  for (const Spot& spot : d.place.spots) depths.push_back(Project(scene.camera, spot.feet).depth);
  if (!depths.empty()) {
    std::nth_element(depths.begin(), depths.begin() + long(depths.size() / 2), depths.end());
    scene.camera.focus = depths[depths.size() / 2];
  } else {
    scene.camera.focus = 6;
  }
  d.render = RenderScene(scene, kSceneW, kSceneH);
  if (people) d.prepared = std::make_shared<const PreparedScene>(scene);
  // Metered for a night photograph: the lamps blow out, the corners stay black.
  scene.exposure = MeterExposure(d.render, scene.exposure, kNightMedian);
  d.place.look.seed = d.place.scene.seed * 31 + 7;
  d.pixels = DevelopWindow(d, d.render, Window{0, 0, kSceneW, kSceneH});
  return d;
}

Area InnerRect(const std::vector<uint8_t>& mask, int w, int h, float fill, int min_pixels) {
  std::vector<int> sat(size_t(w + 1) * (h + 1), 0);
  int count = 0;
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A shot counts strictly inside an area that itself lies in the picture, so the
      // picture's outermost pixels can never be hit: they are left out.
      bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      int m = mask[size_t(y) * w + x] && !border ? 1 : 0;
      count += m;
      if (m) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      sat[size_t(y + 1) * (w + 1) + x + 1] =
          m + sat[size_t(y) * (w + 1) + x + 1] + sat[size_t(y + 1) * (w + 1) + x] - sat[size_t(y) * (w + 1) + x];
    }
  if (count < min_pixels) return {};
  auto sum = [&](int ax, int ay, int bx, int by) {  // inclusive corners
    return sat[size_t(by + 1) * (w + 1) + bx + 1] - sat[size_t(ay) * (w + 1) + bx + 1] -
           sat[size_t(by + 1) * (w + 1) + ax] + sat[size_t(ay) * (w + 1) + ax];
  };
  auto filled = [&] { return sum(x0, y0, x1, y1) >= fill * (x1 - x0 + 1) * (y1 - y0 + 1); };
  while (!filled() && (x1 > x0 || y1 > y0)) {
    // Drop the emptiest edge row or column that can still go.
    const float none = 2;
    float top = y1 > y0 ? float(sum(x0, y0, x1, y0)) / (x1 - x0 + 1) : none;
    float bottom = y1 > y0 ? float(sum(x0, y1, x1, y1)) / (x1 - x0 + 1) : none;
    float left = x1 > x0 ? float(sum(x0, y0, x0, y1)) / (y1 - y0 + 1) : none;
    float right = x1 > x0 ? float(sum(x1, y0, x1, y1)) / (y1 - y0 + 1) : none;
    float lo = std::min(std::min(top, bottom), std::min(left, right));
    if (lo == top) ++y0;
    else if (lo == bottom) --y1;
    else if (lo == left) ++x0;
    else --x1;
  }
  if (!filled() || sum(x0, y0, x1, y1) < std::max(1, min_pixels / 3)) return {};
  // Hits count strictly inside the area, so the rectangle reaches one pixel further out
  // than the last pixel it keeps on every side.
  return MakeArea(x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3);
}

Outfit PartOutfit(const PartPlan& plan, const People& people) {
  Rng rng(plan.seed * 7919 + 13);
  Outfit outfit = RandomOutfit(rng, plan.hostage, people);
  // Neighbours in the part order take the characters in turn, so that two people seen
  // together are never the same man.
  const std::vector<size_t> pool = people.Get(outfit.rig).woman ? people.Women() : people.Men();
  outfit.rig = pool[size_t(plan.background * 3 + plan.part) % pool.size()];
  if (plan.chainsaw) {
    outfit.weapon = Weapon::Chainsaw;
    outfit.height = 1.9f;
    outfit.top = Srgb(70, 80, 60);
    outfit.bottom = Srgb(60, 56, 48);
  }
  return outfit;
}

BodyPart PersonInScene::PartAt(int object, int triangle) const {
  if (object < 0) return BodyPart::None;
  if (object == gun || object == flash) return BodyPart::Gun;
  if (object == body && triangle >= 0 && size_t(triangle) < part.size()) return part[size_t(triangle)];
  return BodyPart::None;
}

PersonInScene AddPerson(Scene& scene, const PlacedPerson& person) {
  PersonInScene in;
  Material skin;
  skin.clean = true;
  const int material = scene.AddMaterial(skin);
  auto mesh = [&](const std::shared_ptr<const Mesh>& m) {
    scene.meshes.push_back(m);
    Object o{Shape::Mesh, {}, {}, 0, material};
    MeshBounds(*m, o.a, o.b);
    o.mesh = int(scene.meshes.size()) - 1;
    return scene.Add(o);
  };
  in.body = mesh(person.body);
  in.part = person.part;
  if (person.gun) in.gun = mesh(person.gun);
  if (person.flash) {
    // The flash lights what is near it and is seen as a burst at the muzzle.
    Material burst;
    burst.albedo = [](const Surf&) { return Color{}; };
    burst.emit = person.flash_colour;
    burst.clean = true;
    Object o{Shape::Sphere, *person.flash, *person.flash, 0.035f, scene.AddMaterial(burst)};
    o.casts_shadow = false;
    in.flash = scene.Add(o);
    scene.lights.push_back(*FlashLight(person));
  }
  return in;
}

std::optional<Light> FlashLight(const PlacedPerson& person) {
  if (!person.flash) return {};
  return Light{*person.flash, person.flash_colour * 0.12f, 0.5f, {}, -2, false, false, 0};
}

namespace {

// Every n-th corner of a mesh, projected: enough to find the box it fills.
void Extent(const Camera& cam, const Mesh& m, float& x0, float& y0, float& x1, float& y1) {
  for (size_t i = 0; i + 2 < m.positions.size(); i += 6) {
    const Projected p = Project(cam, {m.positions[i], m.positions[i + 1], m.positions[i + 2]});
    if (p.depth < 0.1f) continue;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
}

// How far across the picture his cover reaches, from `lo` to `hi` (left as they are when
// none of it stands in front of him). A model is measured by its own outline, not its box.
void CoverSpan(const Scene& scene, const Spot& spot, float& lo, float& hi) {
  const Camera& cam = scene.camera;
  const float his_depth = Project(cam, spot.feet).depth;
  auto take = [&](Vec3 p) {
    const Projected pc = Project(cam, p);
    // Only what stands between him and the camera hides him.
    if (pc.depth < 0.1f || pc.depth > his_depth) return;
    lo = std::min(lo, pc.x);
    hi = std::max(hi, pc.x);
  };
  for (int id : spot.cover) {
    const Object& ob = scene.objects[size_t(id)];
    if (ob.shape == Shape::Mesh) {
      const Mesh& m = *scene.meshes[size_t(ob.mesh)];
      for (size_t i = 0; i + 2 < m.positions.size(); i += 3)
        take({m.positions[i], m.positions[i + 1], m.positions[i + 2]});
      continue;
    }
    Vec3 a = ob.a, b = ob.b;
    if (ob.shape == Shape::CylY) a = {a.x - ob.r, a.y, a.z - ob.r}, b = {b.x + ob.r, b.y, b.z + ob.r};
    if (ob.shape == Shape::CylZ) a = {a.x - ob.r, a.y - ob.r, a.z}, b = {b.x + ob.r, b.y + ob.r, b.z};
    if (ob.shape == Shape::CylX) a = {a.x, a.y - ob.r, a.z - ob.r}, b = {b.x, b.y + ob.r, b.z + ob.r};
    for (int c = 0; c < 8; ++c) take({c & 1 ? b.x : a.x, c & 2 ? b.y : a.y, c & 4 ? b.z : a.z});
  }
}

// Where his steps start. A man stepping out from cover starts half hidden at the edge of
// what covers him.
Vec3 Anchor(const Scene& scene, const Spot& spot, const PartPlan& plan, Vec3 right) {
  const Camera& cam = scene.camera;
  Vec3 anchor = spot.rise ? spot.feet : spot.feet - right * (0.6f * spot.step);
  if (!spot.rise && !spot.cover.empty()) {
    float lo = 1e9f, hi = -1e9f;
    CoverSpan(scene, spot, lo, hi);
    if (lo > hi)
      throw std::runtime_error("background " + std::to_string(plan.background) + " spot " + std::to_string(plan.spot) +
                               ": nothing of his cover stands in front of him");
    const float dir = spot.step > 0 ? 1.0f : -1.0f;
    Projected home_feet = Project(cam, spot.feet);
    Vec3 edge = FloorPoint(cam, dir > 0 ? hi : lo, home_feet.y, spot.feet.y);
    anchor = edge - right * (0.12f * dir);
  }
  return anchor;
}

// His frames along his step, where each puts him, and the box they take together.
struct Placement {
  std::vector<FramePlan> frames;
  std::vector<Vec3> feet;
  float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
};

// Who is being placed: where he stands, which way he faces and what he wears.
struct Subject {
  const DevelopedPlace& dp;
  const Spot& spot;
  const PartPlan& plan;
  Vec3 right;
  int facing;
};

Placement Measure(const Subject& who, const Outfit& outfit, Vec3 from, float shrink) {
  const Camera& cam = who.dp.place.scene.camera;
  Placement m;
  Spot shorter = who.spot;
  shorter.step *= shrink;
  m.frames = Frames(shorter, who.plan, who.facing);
  m.bx0 = 1e9f, m.by0 = 1e9f, m.bx1 = -1e9f, m.by1 = -1e9f;
  for (const FramePlan& f : m.frames) {
    const Vec3 feet = from + who.right * f.offset;
    m.feet.push_back(feet);
    const PlacedPerson p = PlacePerson(*who.dp.people, outfit, f.pose, feet, cam.pos);
    Extent(cam, *p.body, m.bx0, m.by0, m.bx1, m.by1);
    if (p.gun) Extent(cam, *p.gun, m.bx0, m.by0, m.bx1, m.by1);
    // Room for his shadow on the floor beside his feet.
    const float reach = 0.22f * outfit.height / 1.8f;
    for (float side : {-1.0f, 1.0f}) {
      const Projected q = Project(cam, feet + who.right * (side * reach));
      m.bx0 = std::min(m.bx0, q.x), m.bx1 = std::max(m.bx1, q.x);
      m.by1 = std::max(m.by1, q.y + 2);
    }
  }
  return m;
}

// A person close to the camera takes a shorter step so that his frames stay within
// the largest frame size; a long gun that still does not fit is swapped for a pistol.
// The first man of the game has a fixed frame corner and is moved to clear it.
Placement FitFrames(const Subject& who, Outfit& outfit, Vec3 anchor) {
  const PartPlan& plan = who.plan;
  const Camera& cam = who.dp.place.scene.camera;
  Placement m;
  bool fits = false;
  for (int attempt = 0; attempt < 2 && !fits; ++attempt) {
    if (attempt == 1 && (outfit.weapon == Weapon::Shotgun || outfit.weapon == Weapon::Smg))
      outfit.weapon = Weapon::Pistol;
    for (float shrink : {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.15f, 0.0f}) {
      Vec3 from = anchor;
      m = Measure(who, outfit, from, shrink);
      if (plan.fixed_origin) {
        const Projected p = Project(cam, from);
        const float scale = cam.focal / p.depth * p.zoom;
        from = from + who.right * (std::max(0.0f, float(plan.fixed_x) + 2 - m.bx0) / scale);
        m = Measure(who, outfit, from, shrink);
      }
      if (m.bx1 - m.bx0 + 3 <= kMaxW && (!plan.fixed_origin || m.bx0 >= plan.fixed_x)) {
        fits = true;
        break;
      }
    }
  }
  return m;
}

FrameBox CutFrames(const Placement& m, const PartPlan& plan, const std::string& name) {
  int X = std::max(0, int(std::floor(m.bx0)) - 1), Y = std::max(0, int(std::floor(m.by0)) - 1);
  int X1 = std::min(kSceneW, int(std::ceil(m.bx1)) + 1), Y1 = std::min(kSceneH, int(std::ceil(m.by1)) + 1);
  if (plan.fixed_origin) {
    if (X < plan.fixed_x || Y < plan.fixed_y)
      throw std::runtime_error(name + ": person reaches outside the fixed frame corner");
    X = plan.fixed_x;
    Y = plan.fixed_y;
  }
  const int W = X1 - X, H = Y1 - Y;
  if (W > kMaxW || H > kMaxH || W < 8 || H < 8)
    throw std::runtime_error(name + ": frame " + std::to_string(W) + " x " + std::to_string(H) +
                             " does not fit 163 x 249");
  return {X, Y, W, H};
}

// What the camera sees at each pixel of a frame's box: which part of him, whether he is
// there at all, and whether his cover is in front of him there.
struct Seen {
  std::vector<BodyPart> part;
  std::vector<uint8_t> him, cover;
  Render look;
};

// The pixels within two of one that shows him.
std::vector<uint8_t> NearHim(const FrameBox& box, const std::vector<uint8_t>& him) {
  std::vector<uint8_t> near(him.size(), 0);
  for (int y = 0; y < box.H; ++y)
    for (int x = 0; x < box.W; ++x) {
      bool found = false;
      for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) {
          const int xx = x + dx, yy = y + dy;
          found = xx >= 0 && yy >= 0 && xx < box.W && yy < box.H && him[size_t(yy) * box.W + xx];
        }
      near[size_t(y) * box.W + x] = found;
    }
  return near;
}

// The squared distance from p to the box from lo to hi.
float BoxDistance2(Vec3 p, Vec3 lo, Vec3 hi) {
  const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
  const float dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
  const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
  return dx * dx + dy * dy + dz * dz;
}

// Whether the segment from p along d (unit, length len) passes through his box.
bool Crosses(const PlacedPerson& person, Vec3 p, Vec3 d, float len) {
  float t0 = 0, t1 = len;
  const float o[3] = {p.x, p.y, p.z}, v[3] = {d.x, d.y, d.z};
  const float lo[3] = {person.lo.x - 0.05f, person.lo.y - 0.05f, person.lo.z - 0.05f};
  const float hi[3] = {person.hi.x + 0.05f, person.hi.y + 0.05f, person.hi.z + 0.05f};
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(v[k]) < 1e-9f) {
      if (o[k] < lo[k] || o[k] > hi[k]) return false;
      continue;
    }
    float a = (lo[k] - o[k]) / v[k], b = (hi[k] - o[k]) / v[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a), t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

// Whether he can change how the point p of a surface looks: near enough to light it or
// be mirrored in it, or between it and a lamp.
bool Reaches(const Scene& scene, const PlacedPerson& person, Vec3 p, float gloss) {
  const float reach = gloss > 0.1f ? 1.2f : 0.5f;
  if (BoxDistance2(p, person.lo, person.hi) < reach * reach) return true;
  for (const Light& l : scene.lights) {
    if (!l.shadows) continue;
    const Vec3 to = l.directional ? Normalize(l.pos) : l.pos - p;
    const float len = l.directional ? 1e4f : Length(to);
    if (Crosses(person, p, to * (1 / std::max(Length(to), 1e-6f)), len)) return true;
  }
  return false;
}

// The pixels of the box where he can change what the camera sees: where he stands, and
// where he can stand between a lamp and what it lights, or near enough to light or
// be mirrored in it. The others are the place as it was.
std::vector<uint8_t> Touched(const Scene& scene, const FrameBox& box, const Render& look,
                             const std::vector<uint8_t>& him, const PlacedPerson& person) {
  std::vector<uint8_t> touched = NearHim(box, him);
  for (int y = 0; y < box.H; ++y)
    for (int x = 0; x < box.W; ++x) {
      const size_t i = size_t(y) * box.W + x;
      const int obj = look.object[i];
      if (touched[i] || obj < 0) continue;
      const Vec3 p = Unproject(scene.camera, float(box.X + x) + 0.5f, float(box.Y + y) + 0.5f, look.depth[i]);
      const Object& ob = scene.objects[size_t(obj)];
      touched[i] = Reaches(scene, person, p, scene.materials[size_t(ob.material)].gloss);
    }
  return touched;
}

Seen Look(const DevelopedPlace& dp, const std::vector<int>& cover, const FrameBox& box, const PlacedPerson& person,
          Vec3 feet, Render* colour) {
  Scene scene = dp.place.scene;
  const PersonInScene in = AddPerson(scene, person);
  Seen s;
  s.look = RenderRegion(scene, box.X, box.Y, box.W, box.H, false, 1, dp.prepared.get());
  const size_t n = size_t(box.W) * box.H;
  s.part.assign(n, BodyPart::None);
  s.him.assign(n, 0);
  s.cover.assign(n, 0);
  const float depth = Project(scene.camera, feet).depth;
  for (size_t i = 0; i < n; ++i) {
    const int obj = s.look.object[i];
    s.part[i] = in.PartAt(obj, s.look.triangle[i]);
    s.him[i] = obj >= 0 && (obj == in.body || obj == in.gun || obj == in.flash);
    s.cover[i] =
        !s.him[i] && obj >= 0 && s.look.depth[i] < depth && std::find(cover.begin(), cover.end(), obj) != cover.end();
  }
  if (colour) {
    // Only the pixels he can change are traced again; the rest keep the place's own.
    const std::vector<uint8_t> touched = Touched(scene, box, s.look, s.him, person);
    *colour = RenderRegion(scene, box.X, box.Y, box.W, box.H, true, 1, dp.prepared.get(), &touched);
    for (int y = 0; y < box.H; ++y)
      for (int x = 0; x < box.W; ++x) {
        const size_t i = size_t(y) * box.W + x;
        if (!touched[i]) colour->color[i] = dp.render.color[size_t(box.Y + y) * kSceneW + box.X + x];
      }
  }
  return s;
}

// The four areas fitted to the pixels of each part of him, with the minimum pixels each
// needs. The body is his trunk with the arms and gun in front of it (the game tests the gun
// first, and a shot at an arm across his chest is a shot at his body), from his chin down:
// raised hands or a gun held up by the face do not make a body above his head.
FrameAreas FitAreas(const std::vector<BodyPart>& part, const FrameBox& box, float fill_head, float fill_body,
                    const std::array<int, 4>& min_px) {
  auto area = [&](std::initializer_list<BodyPart> parts, float fill, int min, int from_row) {
    std::vector<uint8_t> m(part.size());
    for (size_t i = 0; i < m.size(); ++i)
      m[i] = int(i / size_t(box.W)) >= from_row && std::find(parts.begin(), parts.end(), part[i]) != parts.end();
    return InnerRect(m, box.W, box.H, fill, min);
  };
  FrameAreas a;
  a.head = area({BodyPart::Head}, fill_head, min_px[0], 0);
  // A sliver of head beside the gun or the cover is nothing to aim at.
  if (a.head.Width < 5 || a.head.Height < 5) a.head = Area{};
  const int chin = a.head.Empty() ? 0 : a.head.Top + a.head.Height / 2 + 1;
  a.body = area({BodyPart::Torso, BodyPart::Arm, BodyPart::Gun}, fill_body, min_px[1], chin);
  a.groin = area({BodyPart::Groin}, 0.9f, min_px[2], 0);
  a.gun = area({BodyPart::Gun}, 0.85f, min_px[3], 0);
  return a;
}

// The areas a shot counts in on one frame; `unseen` when too little of him shows to be
// shot at, and the frame is to show none of him.
FrameAreas AreasOf(const Seen& s, const FrameBox& box, float scale, bool& unseen) {
  const float k = scale;
  FrameAreas areas = FitAreas(s.part, box, 0.92f, 0.92f,
                              {std::max(8, int(0.004f * k * k)), std::max(20, int(0.02f * k * k)),
                               std::max(10, int(0.008f * k * k)), std::max(4, int(0.0015f * k * k))});
  unseen = false;
  // Whoever can be seen can be shot: a frame that shows him gets a body area, on
  // whatever of him shows below his head when his torso is behind the cover, on his
  // head when only that shows.
  if (areas.body.Empty() && std::find(s.him.begin(), s.him.end(), 1) != s.him.end()) {
    std::vector<uint8_t> below(s.him);
    for (size_t i = 0; i < below.size(); ++i)
      if (s.part[i] == BodyPart::Head || s.part[i] == BodyPart::Gun) below[i] = 0;
    areas.body = InnerRect(below, box.W, box.H, 0.85f, 8);
    if (areas.body.Empty() || (!areas.head.Empty() && areas.body.Top <= areas.head.Top)) areas.body = areas.head;
  }
  if (areas.body.Empty()) {
    areas = FrameAreas{};
    unseen = true;
  }
  return areas;
}

}  // namespace

PlannedPart PlanPart(const DevelopedPlace& dp, const PartPlan& plan) {
  if (!dp.people) throw std::runtime_error("no people to place");
  const Scene& scene = dp.place.scene;
  const Camera& cam = scene.camera;
  if (plan.spot < 0 || plan.spot >= int(dp.place.spots.size()))
    throw std::runtime_error("background " + std::to_string(plan.background) + " has no spot " +
                             std::to_string(plan.spot));
  const Spot& spot = dp.place.spots[size_t(plan.spot)];
  PlannedPart out;
  out.plan = plan;
  out.outfit = PartOutfit(plan, *dp.people);
  // Sideways steps run along the camera's right.
  const Vec3 right{std::cos(cam.yaw), 0, -std::sin(cam.yaw)};
  const Vec3 anchor = Anchor(scene, spot, plan, right);
  // He faces the middle of the picture, where the player is.
  const Projected home = Project(cam, spot.feet + right * (spot.rise ? 0.0f : 0.4f * spot.step));
  // A man stepping out holds his gun on the open side, away from his cover.
  const int facing = spot.rise ? (home.x < kSceneW * 0.5f ? 1 : -1) : (spot.step > 0 ? 1 : -1);
  const Placement placement = FitFrames(Subject{dp, spot, plan, right, facing}, out.outfit, anchor);
  const std::string name = data_names::PartName(plan.background, plan.part);
  const FrameBox box = CutFrames(placement, plan, name);
  out.x = box.X, out.y = box.Y, out.width = box.W, out.height = box.H;

  ScenePart& file = out.file;
  file.title = plan.chainsaw ? "Chainsaw attacker" : (plan.hostage ? "Hostage" : "Bad guy");
  file.data_name = data_names::PartFile(plan.background, plan.part);
  file.kind = plan.hostage ? 2 : 1;
  file.x = box.X;
  file.y = box.Y;
  const int first = plan.standing_frame ? 1 : 0;
  for (int k = 0; k < 4; ++k) file.frames[size_t(k)] = data_names::PartFrame(plan.background, plan.part, k + 1);

  // The cover area holds only pixels of the cover: none that show him in any frame.
  std::vector<uint8_t> first_cover, seen_any(size_t(box.W) * box.H, 0);
  for (size_t fi = 0; fi < placement.frames.size(); ++fi) {
    const Vec3 feet = placement.feet[fi];
    const PlacedPerson person = PlacePerson(*dp.people, out.outfit, placement.frames[fi].pose, feet, cam.pos);
    const Seen seen = Look(dp, spot.cover, box, person, feet, nullptr);
    for (size_t i = 0; i < seen_any.size(); ++i) seen_any[i] |= seen.him[i];
    const bool standing = plan.standing_frame && fi == 0;
    PlannedFrame pf{placement.frames[fi].pose, feet,
                    standing ? data_names::PartFrame(plan.background, plan.part, 0) : file.frames[fi - size_t(first)]};
    if (!standing) {
      const Projected p = Project(cam, feet);
      bool unseen = false;
      file.areas[fi - size_t(first)] = AreasOf(seen, box, cam.focal / p.depth * p.zoom, unseen);
      pf.unseen = unseen;
      if (fi == size_t(first)) first_cover = seen.cover;
    }
    out.frames.push_back(pf);
  }
  for (size_t i = 0; i < first_cover.size(); ++i) first_cover[i] = first_cover[i] && !seen_any[i];
  file.cover = InnerRect(first_cover, box.W, box.H, 1.0f, 30);
  return out;
}

std::vector<uint32_t> DevelopBox(const DevelopedPlace& dp, const FrameBox& box, const Render& box_render,
                                 const std::vector<uint8_t>* in_front) {
  // The piece of the picture developed with the box: the margin around it, from the
  // place's own render, gives the lens's blur and glow what lies beyond the box.
  const int cx0 = std::max(0, box.X - kDevelopMargin), cy0 = std::max(0, box.Y - kDevelopMargin);
  const int cx1 = std::min(kSceneW, box.X + box.W + kDevelopMargin),
            cy1 = std::min(kSceneH, box.Y + box.H + kDevelopMargin);
  const Window window{cx0, cy0, kSceneW, kSceneH};
  Render crop;
  crop.width = cx1 - cx0;
  crop.height = cy1 - cy0;
  crop.color.resize(size_t(crop.width) * crop.height);
  std::vector<uint8_t> him(crop.color.size(), 0);
  for (int y = 0; y < crop.height; ++y)
    for (int x = 0; x < crop.width; ++x) {
      const int sx = cx0 + x, sy = cy0 + y;
      const bool inside = sx >= box.X && sx < box.X + box.W && sy >= box.Y && sy < box.Y + box.H;
      const size_t i = size_t(y) * crop.width + x;
      const size_t b = inside ? size_t(sy - box.Y) * box.W + size_t(sx - box.X) : 0;
      crop.color[i] = inside ? box_render.color[b] : dp.render.color[size_t(sy) * kSceneW + sx];
      him[i] = inside && in_front && (*in_front)[b];
    }
  const std::vector<uint32_t> developed = DevelopWindow(dp, crop, window, in_front ? &him : nullptr);
  std::vector<uint32_t> out(size_t(box.W) * box.H);
  for (int y = 0; y < box.H; ++y)
    for (int x = 0; x < box.W; ++x)
      out[size_t(y) * box.W + x] = developed[size_t(box.Y + y - cy0) * crop.width + (box.X + x - cx0)];
  return out;
}

PersonFrame ShootFrame(const DevelopedPlace& dp, const FrameBox& box, const std::vector<int>& cover,
                       const PlacedPerson& person, Vec3 feet, bool unseen) {
  Render box_render;
  const Seen seen = Look(dp, cover, box, person, feet, &box_render);
  const std::vector<uint32_t> developed = DevelopBox(dp, box, box_render, unseen ? nullptr : &seen.him);
  PersonFrame out;
  out.part = seen.part;
  out.him = seen.him;
  out.cover = seen.cover;
  out.argb.assign(size_t(box.W) * box.H, 0);
  for (int y = 0; y < box.H; ++y)
    for (int x = 0; x < box.W; ++x) {
      const size_t i = size_t(y) * box.W + x;
      const uint32_t bg = dp.pixels[size_t(box.Y + y) * kSceneW + box.X + x];
      const uint32_t now = developed[i];
      if (seen.cover[i]) {
        // His cover belongs to his frames; when none of him shows it is the cover as it was.
        out.argb[i] = (unseen ? bg : now) | 0xFF000000u;
        continue;
      }
      if (unseen) continue;
      if (seen.him[i]) {
        out.argb[i] = now | 0xFF000000u;
        continue;
      }
      // What he changes around him (his shadow, his light), fading out towards the edges
      // of the box so that no edge shows where it is cut off.
      const int edge = std::min({x, y, box.W - 1 - x, box.H - 1 - y});
      const float keep = std::min(1.0f, float(edge) / 6.0f);
      uint32_t px = 0xFF000000u;
      int change = 0;
      for (int sh : {0, 8, 16}) {
        const auto b = float((bg >> sh) & 255);
        const auto c = float((now >> sh) & 255);
        const float v = b + (c - b) * keep;
        change = std::max(change, int(std::lround(std::fabs(v - b))));
        px |= uint32_t(std::lround(v)) << sh;
      }
      if (change >= 3) out.argb[i] = px;
    }
  return out;
}

FrameAreas PersonFrame::Areas(const FrameBox& box, float fill_head, float fill_body) const {
  return FitAreas(part, box, fill_head, fill_body, {12, 60, 30, 6});
}

MadePart RenderPart(const DevelopedPlace& dp, const PlannedPart& part) {
  const Camera& cam = dp.place.scene.camera;
  const Spot& spot = dp.place.spots[size_t(part.plan.spot)];
  const FrameBox box{part.x, part.y, part.width, part.height};
  MadePart made;
  made.file = part.file;
  for (const PlannedFrame& pf : part.frames) {
    const PlacedPerson person = PlacePerson(*dp.people, part.outfit, pf.pose, pf.feet, cam.pos);
    FramePicture pic;
    pic.name = pf.name;
    pic.width = box.W;
    pic.height = box.H;
    pic.argb = ShootFrame(dp, box, spot.cover, person, pf.feet, pf.unseen).argb;
    made.pictures.push_back(std::move(pic));
  }
  return made;
}

MadePart MakePart(const DevelopedPlace& dp, const PartPlan& plan) { return RenderPart(dp, PlanPart(dp, plan)); }

}  // namespace plink::art
