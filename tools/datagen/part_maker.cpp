#include "tools/datagen/part_maker.h"

#include <stdexcept>

#include "foundation/data_names.h"
#include "tools/datagen/film.h"

namespace plink::art {
namespace {

constexpr int kSceneW = 680, kSceneH = 440;
constexpr int kMaxW = 163, kMaxH = 249;
// The brightness a place's median pixel is developed to at most (0..1).
constexpr float kNightMedian = 0.24f;

struct FramePlan {
  FigurePose pose;
  float offset = 0;  // metres along the step direction from the open position
};

std::vector<FramePlan> Frames(const Spot& spot, const PartPlan& plan, int facing) {
  auto fp = [&](Stance st, float off, float crouch = 0, float walk = 0) {
    FramePlan f;
    f.pose.stance = st;
    f.pose.facing = facing;
    f.pose.crouch = crouch;
    f.pose.walk = walk;
    f.offset = off;
    return f;
  };
  // Offsets are metres from where he hides (side spots) or stands (rising spots).
  const float st = spot.step;
  std::vector<FramePlan> v;
  if (plan.hostage) {
    if (spot.rise) {
      v = {fp(Stance::HandsUp, 0, 0.7f), fp(Stance::HandsUp, 0), fp(Stance::HandsUpWalk, 0.35f * st, 0, 0.8f),
           fp(Stance::WalkOff, 0.75f * st, 0, -0.8f)};
    } else {
      v = {fp(Stance::HandsUp, 0.05f * st), fp(Stance::HandsUpWalk, 0.55f * st, 0, 0.8f),
           fp(Stance::HandsUpWalk, 0.95f * st, 0, -0.8f), fp(Stance::WalkOff, 1.35f * st, 0, 0.8f)};
    }
  } else if (spot.rise) {
    v = {fp(Stance::Peek, 0, 0.8f), fp(Stance::StepOut, 0, 0.12f), fp(Stance::Raise, 0), fp(Stance::Fire, 0)};
  } else {
    v = {fp(Stance::Peek, 0), fp(Stance::StepOut, st, 0, 0.6f), fp(Stance::Raise, st), fp(Stance::Fire, st)};
  }
  if (plan.standing_frame) v.insert(v.begin(), fp(Stance::Standing, spot.rise ? 0 : st));
  return v;
}

float Luma(Color c) { return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b; }

}  // namespace

DevelopedPlace DevelopPlace(int number) {
  DevelopedPlace d{MakePlace(number), {}, {}};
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
  // Metered for a night photograph: the lamps blow out, the corners stay black.
  scene.exposure = MeterExposure(d.render, scene.exposure, kNightMedian);
  // The grain comes with the print, over the painted signs and the people too.
  d.pixels = Develop(d.render, d.place.scene.exposure, 0, d.place.vignette, 0);
  if (d.place.overlay) {
    Surface s = SurfaceFromPixels(d.pixels, kSceneW, kSceneH);
    {
      Context cr = NewContext(s);
      d.place.overlay(cr.get(), d.place.scene.camera);
    }
    d.pixels = SurfacePixels(s);
  }
  d.place.look.seed = d.place.scene.seed * 31 + 7;
  ThroughTheLens(d.pixels, kSceneW, kSceneH, d.place.look);
  Print(d.pixels, kSceneW, d.place.look);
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

Outfit PartOutfit(const PartPlan& plan) {
  Rng rng(plan.seed * 7919 + 13);
  Outfit outfit = RandomOutfit(rng, plan.hostage);
  if (plan.chainsaw) {
    outfit.weapon = Weapon::Chainsaw;
    outfit.width = 1.3f;
    outfit.height = 1.9f;
    outfit.hair_style = 1;
    outfit.jacket = Srgb(70, 80, 60);
    outfit.vest = true;
    outfit.shirt = Srgb(150, 140, 120);
  }
  return outfit;
}

namespace {

// How far across the picture his cover reaches, from `lo` to `hi` (left as they are when
// none of it stands in front of him).
void CoverSpan(const Scene& scene, const Spot& spot, float& lo, float& hi) {
  const Camera& cam = scene.camera;
  for (int id : spot.cover) {
    const Object& ob = scene.objects[id];
    Vec3 a = ob.a, b = ob.b;
    if (ob.shape == Shape::CylY) a = {a.x - ob.r, a.y, a.z - ob.r}, b = {b.x + ob.r, b.y, b.z + ob.r};
    if (ob.shape == Shape::CylZ) a = {a.x - ob.r, a.y - ob.r, a.z}, b = {b.x + ob.r, b.y + ob.r, b.z};
    if (ob.shape == Shape::CylX) a = {a.x, a.y - ob.r, a.z - ob.r}, b = {b.x, b.y + ob.r, b.z + ob.r};
    for (int c = 0; c < 8; ++c) {
      Vec3 corner{c & 1 ? b.x : a.x, c & 2 ? b.y : a.y, c & 4 ? b.z : a.z};
      Projected pc = Project(cam, corner);
      // Only what stands between him and the camera hides him.
      if (pc.depth < 0.1f || pc.depth > Project(cam, spot.feet).depth) continue;
      lo = std::min(lo, pc.x);
      hi = std::max(hi, pc.x);
    }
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

}  // namespace

FigureLight LightOn(const Scene& scene, Vec3 feet) {
  Vec3 chest = feet + Vec3{0, 1.3f, 0};
  Color front = LightAt(scene, chest + Vec3{0, 0, -0.4f}, {0, 0.2f, -1});
  Color from_left = LightAt(scene, chest + Vec3{-0.3f, 0, -0.2f}, {-1, 0.1f, -0.4f});
  Color from_right = LightAt(scene, chest + Vec3{0.3f, 0, -0.2f}, {1, 0.1f, -0.4f});
  FigureLight light;
  light.exposure = scene.exposure;
  light.key_side = Luma(from_right) >= Luma(from_left) ? 1.0f : -1.0f;
  // As dark as the place is where he stands: no light of his own.
  light.light = front * 0.75f + (light.key_side > 0 ? from_right : from_left) * 0.35f;
  return light;
}

namespace {

// Where one frame puts his feet in the picture, their depth, and pixels per metre.
struct Placed {
  float sx, sy, depth, scale;
};

// His frames along his step, where each stands, and the box they take together.
struct Placement {
  std::vector<FramePlan> frames;
  std::vector<Placed> placed;
  float bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
};

// Who is being placed: where he stands, which way he faces and how he is lit.
struct Subject {
  const Camera& cam;
  const Spot& spot;
  const PartPlan& plan;
  Vec3 right;
  int facing;
  const FigureLight& light;
};

Placement Measure(const Subject& who, const Outfit& outfit, Vec3 from, float shrink) {
  Placement m;
  Spot shorter = who.spot;
  shorter.step *= shrink;
  m.frames = Frames(shorter, who.plan, who.facing);
  m.bx0 = 1e9f, m.by0 = 1e9f, m.bx1 = -1e9f, m.by1 = -1e9f;
  for (const FramePlan& f : m.frames) {
    Projected pr = Project(who.cam, from + who.right * f.offset);
    float scale = who.cam.focal / pr.depth * pr.zoom;
    m.placed.push_back({pr.x, pr.y, pr.depth, scale});
    FigureExtent e = MeasureFigure(outfit, f.pose, &who.light);
    m.bx0 = std::min(m.bx0, pr.x + e.left * scale);
    m.bx1 = std::max(m.bx1, pr.x + e.right * scale);
    m.by0 = std::min(m.by0, pr.y - e.top * scale);
    m.by1 = std::max(m.by1, pr.y + 0.08f * scale);
  }
  return m;
}

// A person close to the camera takes a shorter step so that his frames stay within
// the largest frame size; a long gun that still does not fit is swapped for a pistol.
// The first man of the game has a fixed frame corner and is moved to clear it.
Placement FitFrames(const Subject& who, Outfit& outfit, Vec3 anchor) {
  const PartPlan& plan = who.plan;
  Placement m;
  bool fits = false;
  for (int attempt = 0; attempt < 2 && !fits; ++attempt) {
    if (attempt == 1 && (outfit.weapon == Weapon::Shotgun || outfit.weapon == Weapon::Smg))
      outfit.weapon = Weapon::Pistol;
    for (float shrink : {1.0f, 0.8f, 0.6f, 0.45f, 0.3f, 0.15f, 0.0f}) {
      Vec3 from = anchor;
      m = Measure(who, outfit, from, shrink);
      if (plan.fixed_origin) {
        from = from + who.right * (std::max(0.0f, plan.fixed_x + 2 - m.bx0) / m.placed[0].scale);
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

// The rectangle of the picture his frames are cut from.
struct FrameBox {
  int X, Y, W, H;
};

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

// One frame of him drawn in the box: his pixels, his shadow's, and a mask per body part.
struct DrawnFrame {
  std::vector<uint32_t> px, shadow;
  std::vector<Surface> masks;
};

DrawnFrame DrawFrame(const FrameBox& box, const Placed& pl, const Outfit& outfit, const FigurePose& pose,
                     const FigureLight& light, uint64_t seed, float softness) {
  const int X = box.X, Y = box.Y, W = box.W, H = box.H;
  DrawnFrame df;
  Surface person = NewSurface(W, H), shade = NewSurface(W, H);
  std::vector<Surface>& mask_s = df.masks;
  std::vector<Context> mask_c;
  std::vector<cairo_t*> masks;
  for (int m = 0; m < int(BodyPart::Count); ++m) {
    mask_s.push_back(Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, W, H)));
    mask_c.push_back(NewContext(mask_s.back()));
    cairo_set_antialias(mask_c.back().get(), CAIRO_ANTIALIAS_NONE);
    cairo_translate(mask_c.back().get(), pl.sx - X, pl.sy - Y);
    cairo_scale(mask_c.back().get(), pl.scale, -pl.scale);
    masks.push_back(mask_c.back().get());
  }
  {
    Context cr = NewContext(person);
    cairo_translate(cr.get(), pl.sx - X, pl.sy - Y);
    cairo_scale(cr.get(), pl.scale, -pl.scale);
    DrawFigure(cr.get(), outfit, pose, light, masks.data(), false);
    Context sc = NewContext(shade);
    cairo_translate(sc.get(), pl.sx - X, pl.sy - Y);
    cairo_scale(sc.get(), pl.scale, -pl.scale);
    DrawFigureShadow(sc.get(), outfit, pose, light);
  }
  for (auto& m : mask_s) cairo_surface_flush(m.get());
  df.px = SurfacePixels(person);
  df.shadow = SurfacePixels(shade);
  std::vector<uint32_t>& px = df.px;
  // Cloth and skin are never one even colour: a faint mottling that moves with him.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint32_t& q = px[size_t(y) * W + x];
      if (!(q >> 24)) continue;
      const float u = (float(x) - (pl.sx - float(X))) / pl.scale, v = (float(y) - (pl.sy - float(Y))) / pl.scale;
      const float m = 0.9f + 0.2f * Fbm(u * 9, v * 9, uint32_t(seed), 2);
      uint32_t out = q & 0xFF000000u;
      for (int sh : {0, 8, 16}) out |= uint32_t(std::min(255.0f, float((q >> sh) & 255) * m)) << sh;
      q = out;
    }
  Soften(px, W, H, softness);
  return df;
}

// A frame's picture, him over the place with what covers him in front, and which of its
// pixels show him (visible enough to shoot, or drawn at all) and which show his cover.
struct Composited {
  FramePicture pic;
  std::vector<uint8_t> visible, cover, drawn;
};

Composited Composite(const DevelopedPlace& dp, const Spot& spot, const FrameBox& box, const Placed& pl,
                     const DrawnFrame& df, std::vector<uint8_t>& seen_any) {
  const Scene& scene = dp.place.scene;
  const int X = box.X, Y = box.Y, W = box.W, H = box.H;
  const std::vector<uint32_t>& px = df.px;
  const std::vector<uint32_t>& shadow = df.shadow;
  Composited c;
  FramePicture& pic = c.pic;
  pic.width = W;
  pic.height = H;
  pic.argb.assign(size_t(W) * H, 0);
  c.visible.assign(size_t(W) * H, 0);
  c.cover.assign(size_t(W) * H, 0);
  c.drawn.assign(size_t(W) * H, 0);
  std::vector<uint8_t>&visible = c.visible, &cover = c.cover, &drawn = c.drawn;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      size_t si = size_t(Y + y) * kSceneW + (X + x), fi2 = size_t(y) * W + x;
      int obj = dp.render.object[si];
      float depth = dp.render.depth[si];
      bool is_cover =
          obj >= 0 && depth < pl.depth && std::find(spot.cover.begin(), spot.cover.end(), obj) != spot.cover.end();
      bool occluded = obj >= 0 && scene.objects[obj].occluder && depth < pl.depth - 0.3f;
      uint32_t bg = dp.pixels[si];
      // He is printed on the same film as the place: same grade, same grain.
      uint32_t p = Print(px[fi2], X + x, Y + y, dp.place.look);
      float a = (px[fi2] >> 24) / 255.0f;
      // His shadow darkens the floor; where it fades out the frame shows the floor as it is.
      float dark = (shadow[fi2] >> 24) / 255.0f;
      if (is_cover) {
        pic.argb[fi2] = bg | 0xFF000000u;
        cover[fi2] = 1;
      } else if (!occluded && (a >= 0.3f || dark >= 0.04f)) {
        auto ch = [&](int sh) {
          float f = ((p >> sh) & 255) * a + ((bg >> sh) & 255) * (1 - dark) * (1 - a);
          return uint32_t(std::lround(f)) << sh;
        };
        if (a < 0.3f) a = 0;
        pic.argb[fi2] = 0xFF000000u | ch(16) | ch(8) | ch(0);
        drawn[fi2] = 1;
      }
      if (!is_cover && !occluded && a >= 0.5f) visible[fi2] = 1;
      if (!is_cover && a >= 0.3f) seen_any[fi2] = 1;
    }
  return c;
}

// The area of one body part: its mask's pixels where he can be seen.
Area PartArea(const Surface& mask, const std::vector<uint8_t>& visible, int W, int H, float fill, int min_px) {
  cairo_surface_t* ms = mask.get();
  const unsigned char* md = cairo_image_surface_get_data(ms);
  int stride = cairo_image_surface_get_stride(ms);
  std::vector<uint8_t> m(size_t(W) * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) m[size_t(y) * W + x] = md[size_t(y) * stride + x] >= 128 && visible[size_t(y) * W + x];
  return InnerRect(m, W, H, fill, min_px);
}

// What of him shows that is neither his head nor his gun.
Area BelowHead(const DrawnFrame& df, const std::vector<uint8_t>& visible, int W, int H) {
  std::vector<uint8_t> below(visible);
  for (BodyPart bp : {BodyPart::Head, BodyPart::Gun}) {
    cairo_surface_t* ms = df.masks[int(bp)].get();
    const unsigned char* md = cairo_image_surface_get_data(ms);
    const int stride = cairo_image_surface_get_stride(ms);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (md[size_t(y) * stride + x] >= 128) below[size_t(y) * W + x] = 0;
  }
  return InnerRect(below, W, H, 0.85f, 8);
}

// The areas a shot counts in on one frame. A frame too little of him shows in to be shot
// at loses the pixels of him it drew.
FrameAreas AreasOf(const DrawnFrame& df, Composited& c, const FrameBox& box, float s) {
  const int W = box.W, H = box.H;
  FrameAreas areas;
  auto part_area = [&](BodyPart bp, float fill, int min_px) {
    return PartArea(df.masks[int(bp)], c.visible, W, H, fill, min_px);
  };
  areas.head = part_area(BodyPart::Head, 0.92f, std::max(8, int(0.004f * s * s)));
  areas.body = part_area(BodyPart::Torso, 0.92f, std::max(20, int(0.02f * s * s)));
  areas.groin = part_area(BodyPart::Groin, 0.9f, std::max(10, int(0.008f * s * s)));
  areas.gun = part_area(BodyPart::Gun, 0.85f, std::max(4, int(0.0015f * s * s)));
  // Whoever can be seen can be shot: a frame that shows him gets a body area, on
  // whatever of him shows below his head when his torso is behind the cover, on his
  // head when only that shows, and the few pixels of a frame too little of him shows
  // in to be shot at are left out.
  if (areas.body.Empty() && std::find(c.drawn.begin(), c.drawn.end(), 1) != c.drawn.end()) {
    areas.body = BelowHead(df, c.visible, W, H);
    if (areas.body.Empty() || (!areas.head.Empty() && areas.body.Top <= areas.head.Top)) areas.body = areas.head;
    if (areas.body.Empty()) {
      for (size_t i = 0; i < c.drawn.size(); ++i)
        if (c.drawn[i]) c.pic.argb[i] = 0;
      areas = FrameAreas{};
    }
  }
  return areas;
}

}  // namespace

MadePart MakePart(const DevelopedPlace& dp, const PartPlan& plan) {
  const Scene& scene = dp.place.scene;
  const Camera& cam = scene.camera;
  if (plan.spot < 0 || plan.spot >= int(dp.place.spots.size()))
    throw std::runtime_error("background " + std::to_string(plan.background) + " has no spot " +
                             std::to_string(plan.spot));
  const Spot& spot = dp.place.spots[plan.spot];
  Outfit outfit = PartOutfit(plan);
  // Sideways steps run along the camera's right.
  Vec3 right{std::cos(cam.yaw), 0, -std::sin(cam.yaw)};
  const Vec3 anchor = Anchor(scene, spot, plan, right);
  const FigureLight light = LightOn(scene, spot.feet);

  // He faces the middle of the picture, where the player is.
  Projected home = Project(cam, spot.feet + right * (spot.rise ? 0.0f : 0.4f * spot.step));
  // A man stepping out holds his gun on the open side, away from his cover.
  const int facing = spot.rise ? (home.x < kSceneW * 0.5f ? 1 : -1) : (spot.step > 0 ? 1 : -1);
  const Placement placement = FitFrames(Subject{cam, spot, plan, right, facing, light}, outfit, anchor);
  const std::string name = data_names::PartName(plan.background, plan.part);
  const FrameBox box = CutFrames(placement, plan, name);

  MadePart made;
  ScenePart& file = made.file;
  file.title = plan.chainsaw ? "Chainsaw attacker" : (plan.hostage ? "Hostage" : "Bad guy");
  file.data_name = data_names::PartFile(plan.background, plan.part);
  file.kind = plan.hostage ? 2 : 1;
  file.x = box.X;
  file.y = box.Y;
  const int first = plan.standing_frame ? 1 : 0;
  for (int k = 0; k < 4; ++k) file.frames[k] = data_names::PartFrame(plan.background, plan.part, k + 1);

  // The cover area holds only pixels of the cover: none that show him in any frame.
  std::vector<uint8_t> first_cover, seen_any(size_t(box.W) * box.H, 0);
  for (size_t fi = 0; fi < placement.frames.size(); ++fi) {
    const Placed& pl = placement.placed[fi];
    const DrawnFrame df =
        DrawFrame(box, pl, outfit, placement.frames[fi].pose, light, plan.seed, dp.place.look.softness);
    Composited c = Composite(dp, spot, box, pl, df, seen_any);
    const bool standing = plan.standing_frame && fi == 0;
    c.pic.name = standing ? data_names::PartFrame(plan.background, plan.part, 0) : file.frames[fi - first];
    if (!standing) {
      file.areas[fi - first] = AreasOf(df, c, box, pl.scale);
      if (fi == size_t(first)) first_cover = c.cover;
    }
    made.pictures.push_back(std::move(c.pic));
  }
  for (size_t i = 0; i < first_cover.size(); ++i) first_cover[i] = first_cover[i] && !seen_any[i];
  file.cover = InnerRect(first_cover, box.W, box.H, 1.0f, 30);
  return made;
}

}  // namespace plink::art
