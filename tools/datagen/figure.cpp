/*
 * Draws a posed person with cairo, in metres with y up and the feet centred at the origin, and can
 * also paint each hit region into its own mask. Build turns an Outfit and a FigurePose into a
 * Skeleton in three steps. PlaceJoints sets the body from height, width, crouch and stride,
 * PlaceArms sets elbows and hands for the stance, and HoldGun fixes the grip, the gun angle and
 * the second hand. DrawFigure then paints back to front through a Painter, which shades each shape
 * with a gradient lit from light.key_side and copies chosen shapes into the mask for their
 * BodyPart. MeasureFigure draws onto a recording surface to find the figure's ink extents.
 */
#include "tools/datagen/figure.h"

#include <array>
#include <vector>

#include "tools/datagen/render3d.h"

namespace plink::art {
namespace {

struct P {
  float x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float k) { return {a.x * k, a.y * k}; }
P Lerp(P a, P b, float t) { return a + (b - a) * t; }

// Joint positions of one pose, metres, y up, feet centre at the origin.
struct Skeleton {
  P head;
  float head_rx = 0, head_ry = 0;
  // Index 0 is the joint at negative x and index 1 the one at positive x, as PlaceJoints sets them
  // with sign -1 and +1.
  P neck, sh[2], el[2], ha[2], hip[2], kn[2], ft[2];
  float shoulder_y = 0, hip_y = 0;
  bool has_gun = false;
  P grip;               // where the gun is held
  float gun_angle = 0;  // radians, y up, 0 = pointing to the picture's right
  P front_hand;         // the second hand on a long gun
  bool two_hands = false;
  bool flash = false;
};

// These weapons are held with both hands, which changes the arms in PlaceArms and the gun angle in
// HoldGun.
bool LongGun(Weapon w) { return w == Weapon::Shotgun || w == Weapon::Smg || w == Weapon::Chainsaw; }

// The body's joints for the pose: head, shoulders, hips, knees and feet, with a stride.
void PlaceJoints(Skeleton& s, const Outfit& o, const FigurePose& pose) {
  // k scales every proportion by height against 1.8 m, so a 1.62 m figure has k 0.9; W widens only
  // the shoulders, hips and trunk.
  const float H = o.height, k = H / 1.8f, W = o.width;
  const float c = pose.crouch;
  // Crouch lowers the hips by 0.3 * H * c, and drop carries the same amount to shoulders, neck and
  // head so the upper body sinks as a whole. H 1.8 and crouch 0.5 give hip_y 0.666 and drop 0.27.
  s.hip_y = (0.52f - 0.3f * c) * H;
  const float drop = 0.52f * H - s.hip_y;
  s.shoulder_y = H - 0.31f * k - drop;
  s.head = {0, H - 0.12f * k - drop};
  s.head_rx = 0.095f * k;
  s.head_ry = 0.118f * k;
  s.neck = {0, H - 0.25f * k - drop};
  const float shx = 0.2f * W * k;
  for (int i = 0; i < 2; ++i) {
    float sg = i == 0 ? -1.0f : 1.0f;
    s.sh[i] = {sg * shx, s.shoulder_y};
    s.hip[i] = {sg * 0.1f * W * k, s.hip_y};
    // Crouching spreads the knees (0.12 k per unit) more than the feet (0.06 k), so the legs bow
    // out.
    s.kn[i] = {sg * (0.1f * W + 0.12f * c) * k, (0.27f + 0.02f * c) * H};
    s.ft[i] = {sg * (0.11f * W + 0.06f * c) * k, 0.0f};
  }
  // A stride: legs apart and one foot off the ground.
  float w = pose.walk;
  if (pose.stance == Stance::Run && w != 0) {
    // Running: one knee high, the other leg pushing off behind.
    int up = w > 0 ? 1 : 0;
    s.kn[up].y += 0.22f * k;
    s.kn[up].x *= 1.3f;
    s.ft[up] = {s.ft[up].x * 1.2f, 0.3f * k};
    s.ft[1 - up].x *= 1.4f;
    // Zeroing w keeps the walking stride below from being added on top of the run.
    w = 0;
  }
  if (w != 0) {
    int lift = w > 0 ? 1 : 0;
    // Each foot moves 0.07 * |w| outward and the lifted one rises by the same, in metres not
    // scaled by k. Walk 0.5 moves each foot 0.035 m.
    s.ft[0].x -= 0.07f * std::fabs(w);
    s.ft[1].x += 0.07f * std::fabs(w);
    s.ft[lift].y += 0.07f * std::fabs(w);
    s.kn[lift].y += 0.03f * std::fabs(w);
    s.kn[lift].x *= 1.15f;
  }
}

// The arms for the stance, holding the weapon the outfit carries.
void PlaceArms(Skeleton& s, const Outfit& o, const FigurePose& pose) {
  const float k = o.height / 1.8f;
  // Facing right (facing > 0) puts the gun in the positive-x hand, index 1; otherwise index 0.
  const int g = pose.facing > 0 ? 1 : 0;  // gun hand index
  const int oh = 1 - g;
  auto arm = [&](int i, P elbow, P hand) {
    float sg = i == 0 ? -1.0f : 1.0f;
    // Offsets are given for the positive-x arm; sg mirrors x for index 0, and both are scaled by k
    // from the shoulder.
    s.el[i] = s.sh[i] + P{sg * elbow.x * k, elbow.y * k};
    s.ha[i] = s.sh[i] + P{sg * hand.x * k, hand.y * k};
  };
  // Arms hanging by default.
  arm(0, {0.05f, -0.28f}, {0.06f, -0.55f});
  arm(1, {0.05f, -0.28f}, {0.06f, -0.55f});
  const bool two = LongGun(o.weapon);
  switch (pose.stance) {
    case Stance::Standing:
      if (two) {
        arm(g, {0.04f, -0.27f}, {-0.02f, -0.5f});
        arm(oh, {0.06f, -0.22f}, {-0.2f, -0.32f});
      }
      break;
    case Stance::Peek:
      arm(g, {0.06f, -0.27f}, {-0.1f, -0.2f});
      arm(oh, {0.04f, -0.25f}, {-0.12f, -0.27f});
      break;
    case Stance::StepOut:
      if (two) {
        arm(g, {0.08f, -0.25f}, {0.02f, -0.45f});
        arm(oh, {0.05f, -0.24f}, {-0.22f, -0.22f});
      } else {
        arm(g, {0.09f, -0.27f}, {0.16f, -0.52f});
      }
      break;
    case Stance::Raise:
      if (two) {
        arm(g, {0.14f, -0.2f}, {0.08f, -0.2f});
        arm(oh, {0.02f, -0.2f}, {-0.2f, 0.0f});
      } else {
        arm(g, {0.2f, -0.16f}, {0.3f, 0.06f});
        arm(oh, {0.05f, -0.27f}, {0.02f, -0.48f});
      }
      break;
    case Stance::Fire:
      if (two) {
        arm(g, {0.12f, -0.16f}, {0.12f, -0.02f});
        arm(oh, {-0.1f, -0.12f}, {-0.42f, -0.02f});
      } else {
        // Aimed at the player with both hands: the gun in front of his chest, the arms
        // coming towards the camera and looking short.
        arm(g, {0.1f, -0.2f}, {-0.16f, -0.1f});
        arm(oh, {0.1f, -0.22f}, {-0.2f, -0.14f});
      }
      break;
    // Hands-up stances raise both arms whatever the weapon.
    case Stance::HandsUp:
    case Stance::HandsUpWalk:
      arm(0, {0.16f, 0.1f}, {0.12f, 0.38f});
      arm(1, {0.16f, 0.1f}, {0.12f, 0.38f});
      break;
    case Stance::WalkOff:
      arm(0, {0.15f, 0.02f}, {0.06f, 0.24f});
      arm(1, {0.15f, 0.02f}, {0.06f, 0.24f});
      break;
    case Stance::Run: {
      // Elbows bent, one fist up by the chest, the other swung low.
      int up = pose.walk > 0 ? 0 : 1;
      arm(up, {0.1f, -0.24f}, {-0.02f, -0.08f});
      arm(1 - up, {0.12f, -0.26f}, {0.2f, -0.45f});
      break;
    }
  }
}

// The gun in the gun hand: its angle for the stance, and the second hand on a long gun.
void HoldGun(Skeleton& s, const Outfit& o, const FigurePose& pose) {
  const float k = o.height / 1.8f;
  const int g = pose.facing > 0 ? 1 : 0;  // gun hand index
  const int oh = 1 - g;
  // gs mirrors the angles for facing; the table below is written for a figure facing right.
  const float gs = pose.facing > 0 ? 1.0f : -1.0f;
  const bool two = LongGun(o.weapon);
  s.grip = s.ha[g];
  const float pi = 3.14159265f;
  float ang = 0;
  switch (pose.stance) {
    case Stance::Standing: ang = two ? 1.25f : -1.45f; break;
    case Stance::Peek: ang = 1.4f; break;
    case Stance::StepOut: ang = two ? 0.75f : -1.1f; break;
    case Stance::Raise: ang = two ? 1.05f : 1.0f; break;
    case Stance::Run: ang = -1.2f; break;
    case Stance::Fire: ang = 0.02f; break;
    // Stances not listed (hands up, walk off) keep angle 0.
    default: break;
  }
  if (two && pose.stance != Stance::Fire) {
    // Long guns lean across the body towards the other hand.
    P d = s.ha[oh] - s.ha[g];
    // Except when firing, a long gun lies along the line from the gun hand to the other hand. x is
    // flipped by gs so a left-facing figure measures like a right-facing one before the mirror
    // below.
    ang = std::atan2(d.y, d.x * gs);
  }
  // pi - ang mirrors a right-facing angle for the left: 0.02 becomes about 3.12.
  s.gun_angle = gs > 0 ? ang : pi - ang;
  if (two) {
    s.two_hands = true;
    s.front_hand = s.ha[oh];
    if (pose.stance == Stance::Fire) {
      // Shouldered and aimed at the player: the stock in the shoulder, the barrel coming
      // at the camera across his chest, the front hand under it.
      s.grip = s.sh[g] + P{-gs * 0.06f * k, -0.08f * k};
      s.ha[g] = s.grip;
      s.el[g] = s.sh[g] + P{gs * 0.08f * k, -0.22f * k};
      s.front_hand = s.grip + P{-gs * 0.14f * k, -0.05f * k};
      s.ha[oh] = s.front_hand;
      s.el[oh] = Lerp(s.sh[oh], s.front_hand, 0.5f) + P{0, -0.12f * k};
      const P d = s.front_hand - s.grip;
      s.gun_angle = std::atan2(d.y, d.x);
    }
  }
  // The chainsaw gets no flash; DrawFigure gives it SawSpray instead.
  s.flash = pose.stance == Stance::Fire && o.weapon != Weapon::Chainsaw;
}

Skeleton Build(const Outfit& o, const FigurePose& pose) {
  Skeleton s;
  PlaceJoints(s, o, pose);
  PlaceArms(s, o, pose);
  s.has_gun = o.weapon != Weapon::None;
  // Without a weapon the grip, angle, two_hands and flash keep their defaults, and the drawing
  // code skips the gun.
  if (!s.has_gun) return s;
  HoldGun(s, o, pose);
  return s;
}

// Holds the context being drawn, optional per-part mask contexts indexed by BodyPart, and a
// reference to the light, which must outlive the Painter.
struct Painter {
  cairo_t* cr;
  cairo_t* const* masks;
  const FigureLight& light;

  void Rgb(Color albedo, float shade, double& r, double& g, double& b) const {
    // The albedo is scaled by the light colour and the shade factor, then turned into a packed
    // pixel by DevelopPixel with the light's exposure.
    Color lit = albedo * light.light * shade;
    uint32_t px = DevelopPixel(lit, light.exposure);
    r = ((px >> 16) & 255) / 255.0;
    g = ((px >> 8) & 255) / 255.0;
    b = (px & 255) / 255.0;
  }
  void Solid(Color albedo, float shade, float alpha = 1) const {
    double r, g, b;
    Rgb(albedo, shade, r, g, b);
    cairo_set_source_rgba(cr, r, g, b, alpha);
  }
  void Stop(cairo_pattern_t* p, double at, Color albedo, float shade, float alpha = 1) const {
    double r, g, b;
    Rgb(albedo, shade, r, g, b);
    cairo_pattern_add_color_stop_rgba(p, at, r, g, b, alpha);
  }
  // Fills the current path with a gradient from the shaded side to the lit side along
  // the direction `across` (which the light side decides), and copies the shape into the
  // mask of `part` when one is wanted.
  void Shade(Color albedo, P mid, P across, float half, int part = -1) const {
    // across is flipped so its far end lies on the key light's side: stop 0 is the shaded side
    // (0.42) and stop 1 the lit side (1.18).
    if (across.x * light.key_side < 0) across = across * -1.0f;
    float len = std::sqrt(across.x * across.x + across.y * across.y);
    // A zero direction falls back to horizontal rather than dividing by zero.
    if (len < 1e-6f) across = {1, 0}, len = 1;
    across = across * (half / len);
    Pattern p(cairo_pattern_create_linear(mid.x - across.x, mid.y - across.y, mid.x + across.x, mid.y + across.y));
    Stop(p.get(), 0, albedo, 0.42f);
    Stop(p.get(), 0.55, albedo, 0.9f);
    Stop(p.get(), 1, albedo, 1.18f);
    cairo_set_source(cr, p.get());
    FillKeep(part);
  }
  void FillKeep(int part) const {
    // masks may be null, or hold null entries for parts not wanted; the shape is painted on cr
    // either way.
    if (part >= 0 && masks && masks[part]) {
      // The path is in the drawing's current user space (the gun is drawn turned and
      // scaled), so the mask takes the same transformation for it.
      std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(cr), cairo_path_destroy);
      cairo_t* m = masks[part];
      cairo_matrix_t mat;
      cairo_get_matrix(cr, &mat);
      cairo_save(m);
      cairo_set_matrix(m, &mat);
      cairo_new_path(m);
      cairo_append_path(m, path.get());
      cairo_set_source_rgba(m, 1, 1, 1, 1);
      cairo_fill(m);
      cairo_restore(m);
    }
    cairo_fill(cr);
  }
};

void Capsule(cairo_t* cr, P a, P b, float ra, float rb) {
  P d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len < 1e-5f) {
    // Ends that coincide become a circle of the larger radius.
    cairo_arc(cr, a.x, a.y, std::max(ra, rb), 0, 6.2831853);
    return;
  }
  float ang = std::atan2(d.y, d.x);
  const float hp = 1.5707963f;
  cairo_new_path(cr);
  // Each arc spans half a turn: around a, on the side away from b; around b, on the far side.
  // close_path draws the straight sides between them.
  cairo_arc(cr, a.x, a.y, ra, ang + hp, ang + 3 * hp);
  cairo_arc(cr, b.x, b.y, rb, ang - hp, ang + hp);
  cairo_close_path(cr);
}

void Limb(const Painter& pt, Color col, P a, P b, float ra, float rb, int part = -1) {
  Capsule(pt.cr, a, b, ra, rb);
  P d = b - a;
  // The gradient runs across the limb, perpendicular to a to b, so one edge is lit; its half-width
  // is the larger radius.
  pt.Shade(col, Lerp(a, b, 0.5f), P{-d.y, d.x}, std::max(ra, rb), part);
}

void Polygon(cairo_t* cr, std::initializer_list<P> pts) {
  cairo_new_path(cr);
  bool first = true;
  for (P p : pts) {
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

// The gun in its own frame: grip at the origin, barrel along +x, y up.
void GunShape(const Painter& pt, Weapon w, float k, float alpha_mirror) {
  cairo_t* cr = pt.cr;
  Color metal = Srgb(38, 38, 42), wood = Srgb(92, 56, 30), grey = Srgb(140, 140, 146);
  // Every shaded piece of every gun goes into the Gun mask.
  int part = int(BodyPart::Gun);
  cairo_save(cr);
  cairo_scale(cr, k, k * alpha_mirror);
  auto rect = [&](float x0, float y0, float x1, float y1) { Polygon(cr, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); };
  switch (w) {
    case Weapon::Pistol:
      rect(-0.03f, 0.0f, 0.17f, 0.04f);
      pt.Shade(metal, {0.07f, 0.02f}, {0, 1}, 0.03f, part);
      Polygon(cr, {{-0.03f, 0.005f}, {0.035f, 0.005f}, {0.02f, -0.1f}, {-0.035f, -0.095f}});
      pt.Shade(metal, {0, -0.05f}, {1, 0}, 0.04f, part);
      break;
    case Weapon::Revolver:
      rect(0.0f, 0.008f, 0.2f, 0.03f);
      pt.Shade(grey, {0.1f, 0.02f}, {0, 1}, 0.02f, part);
      rect(-0.02f, -0.005f, 0.05f, 0.045f);
      pt.Shade(grey, {0.015f, 0.02f}, {0, 1}, 0.03f, part);
      Polygon(cr, {{-0.03f, 0.0f}, {0.02f, 0.0f}, {0.0f, -0.1f}, {-0.05f, -0.09f}});
      pt.Shade(wood, {0, -0.05f}, {1, 0}, 0.04f, part);
      break;
    case Weapon::Shotgun:
      Polygon(cr, {{-0.38f, -0.07f}, {-0.1f, -0.01f}, {-0.1f, 0.04f}, {-0.38f, 0.03f}});
      pt.Shade(wood, {-0.25f, 0}, {0, 1}, 0.05f, part);
      rect(-0.1f, -0.02f, 0.1f, 0.045f);
      pt.Shade(metal, {0, 0.01f}, {0, 1}, 0.035f, part);
      rect(0.1f, 0.015f, 0.62f, 0.045f);
      pt.Shade(metal, {0.35f, 0.03f}, {0, 1}, 0.02f, part);
      rect(0.2f, -0.015f, 0.42f, 0.018f);
      pt.Shade(wood, {0.3f, 0}, {0, 1}, 0.02f, part);
      break;
    case Weapon::Smg:
      rect(-0.12f, -0.02f, 0.24f, 0.05f);
      pt.Shade(metal, {0.06f, 0.015f}, {0, 1}, 0.04f, part);
      rect(0.24f, 0.01f, 0.36f, 0.035f);
      pt.Shade(metal, {0.3f, 0.02f}, {0, 1}, 0.02f, part);
      Polygon(cr, {{0.05f, -0.02f}, {0.1f, -0.02f}, {0.12f, -0.2f}, {0.07f, -0.2f}});
      pt.Shade(metal, {0.09f, -0.1f}, {1, 0}, 0.03f, part);
      Polygon(cr, {{-0.12f, 0.0f}, {-0.3f, -0.02f}, {-0.3f, 0.03f}, {-0.12f, 0.04f}});
      pt.Shade(metal, {-0.2f, 0.01f}, {0, 1}, 0.03f, part);
      break;
    case Weapon::Chainsaw: {
      Color orange = Srgb(226, 110, 24);
      rect(-0.16f, -0.11f, 0.13f, 0.12f);
      pt.Shade(orange, {0, 0}, {0, 1}, 0.12f, part);
      Capsule(cr, {-0.12f, 0.13f}, {0.08f, 0.13f}, 0.022f, 0.022f);
      pt.Shade(metal, {0, 0.13f}, {0, 1}, 0.03f, part);
      Capsule(cr, {0.1f, 0.0f}, {0.72f, 0.0f}, 0.05f, 0.035f);
      pt.Shade(grey, {0.4f, 0}, {0, 1}, 0.05f, part);
      // Chain teeth along the bar.
      pt.Solid(metal, 0.8f);
      for (int i = 0; i < 14; ++i) {
        float x = 0.14f + i * 0.043f;
        Polygon(cr, {{x, 0.045f}, {x + 0.02f, 0.045f}, {x + 0.03f, 0.065f}});
        cairo_fill(cr);
        Polygon(cr, {{x, -0.045f}, {x + 0.02f, -0.045f}, {x + 0.03f, -0.065f}});
        cairo_fill(cr);
      }
      break;
    }
    case Weapon::None: break;
  }
  cairo_restore(cr);
}

// Each value is the x where the barrel (for the chainsaw, the bar's end centre) ends in GunShape;
// it is used to find the muzzle.
float GunLength(Weapon w) {
  switch (w) {
    case Weapon::Pistol: return 0.17f;
    case Weapon::Revolver: return 0.2f;
    case Weapon::Shotgun: return 0.62f;
    case Weapon::Smg: return 0.36f;
    case Weapon::Chainsaw: return 0.72f;
    case Weapon::None: return 0;
  }
  return 0;
}

void MuzzleFlash(cairo_t* cr, P tip, float ang, float k) {
  cairo_save(cr);
  cairo_translate(cr, tip.x, tip.y);
  cairo_rotate(cr, ang);
  cairo_scale(cr, k, k);
  // The glow is centred 0.08 ahead of the tip and fades to fully transparent at radius 0.3.
  Pattern glow(cairo_pattern_create_radial(0.08, 0, 0, 0.08, 0, 0.3));
  cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 1, 0.9, 1);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.25, 1, 0.9, 0.4, 0.95);
  cairo_pattern_add_color_stop_rgba(glow.get(), 0.6, 1, 0.55, 0.1, 0.6);
  cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.4, 0, 0);
  cairo_set_source(cr, glow.get());
  // A star of flame pointing mostly along the barrel.
  cairo_new_path(cr);
  const int kRays = 10;
  for (int i = 0; i < kRays * 2; ++i) {
    float a = i * 3.14159265f / kRays;
    // There are 20 vertices: even ones are ray tips of 0.22 and 0.14 in turn, odd ones valleys of
    // 0.05. y is squashed to 0.7, and tips within 60 degrees of the barrel are stretched 1.4
    // times.
    float len = (i % 2 == 0) ? (i % 4 == 0 ? 0.22f : 0.14f) : 0.05f;
    float x = std::cos(a) * len, y = std::sin(a) * len * 0.7f;
    if (std::cos(a) > 0.5f) x *= 1.4f;
    if (i == 0) cairo_move_to(cr, 0.08 + x, y);
    else cairo_line_to(cr, 0.08 + x, y);
  }
  cairo_close_path(cr);
  cairo_fill(cr);
  // A near-white core is painted over the star.
  cairo_arc(cr, 0.06, 0, 0.05, 0, 6.2831853);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void HairBehind(const Painter& pt, const Outfit& o, const Skeleton& s, float k) {
  cairo_t* cr = pt.cr;
  const P h = s.head;
  const int head = int(BodyPart::Head);
  // Hair or hood that hangs behind the head.
  if (o.hair_style == 4) {
    Polygon(cr, {{h.x - s.head_rx * 1.15f, h.y + 0.02f * k},
                 {h.x + s.head_rx * 1.15f, h.y + 0.02f * k},
                 {h.x + s.head_rx * 1.3f, h.y - 0.2f * k},
                 {h.x - s.head_rx * 1.3f, h.y - 0.2f * k}});
    pt.Shade(o.hair, h, {1, 0}, s.head_rx, head);
  } else if (o.hair_style == 5) {
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y - 0.01f * k);
    cairo_scale(cr, s.head_rx * 1.42f, s.head_ry * 1.3f);
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_restore(cr);
    pt.Shade(o.jacket, h, {1, 0}, s.head_rx * 1.4f, head);
  }
}

void Face(const Painter& pt, const Outfit& o, const Skeleton& s, float k) {
  cairo_t* cr = pt.cr;
  const P h = s.head;
  const int head = int(BodyPart::Head);
  // Neck.
  Limb(pt, o.skin * 0.85f, s.neck + P{0, -0.03f * k}, h + P{0, -0.05f * k}, 0.045f * k, 0.045f * k);
  // Ears and face.
  for (float sg : {-1.0f, 1.0f}) {
    cairo_save(cr);
    cairo_translate(cr, h.x + sg * s.head_rx * 0.98f, h.y - 0.005f * k);
    cairo_scale(cr, 0.018f * k, 0.03f * k);
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_restore(cr);
    pt.Solid(o.skin, 0.75f);
    // Both ears count as head in the mask.
    pt.FillKeep(head);
  }
  cairo_save(cr);
  cairo_translate(cr, h.x, h.y);
  cairo_scale(cr, s.head_rx, s.head_ry);
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_restore(cr);
  {
    // The radial highlight sits up and toward the key side, bright (1.15) there and falling to 0.5
    // at the rim.
    Pattern p(cairo_pattern_create_radial(h.x + pt.light.key_side * s.head_rx * 0.35f, h.y + s.head_ry * 0.25f,
                                          s.head_rx * 0.1f, h.x, h.y, s.head_ry * 1.1f));
    pt.Stop(p.get(), 0, o.skin, 1.15f);
    pt.Stop(p.get(), 0.6, o.skin, 0.9f);
    pt.Stop(p.get(), 1, o.skin, 0.5f);
    cairo_set_source(cr, p.get());
    pt.FillKeep(head);
  }
}

// Brows, eyes, nose shadow and beard, about the line of the eyes at `ey`, `ex` either side.
void Eyes(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float ey, float ex) {
  cairo_t* cr = pt.cr;
  const P h = s.head;
  // Features: brows, eyes, nose shadow, mouth.
  if (o.sunglasses) {
    pt.Solid(Srgb(10, 10, 12), 1);
    cairo_rectangle(cr, h.x - ex - 0.025f * k, ey - 0.016f * k, 2 * ex + 0.05f * k, 0.03f * k);
    cairo_fill(cr);
  } else {
    for (float sg : {-1.0f, 1.0f}) {
      cairo_save(cr);
      cairo_translate(cr, h.x + sg * ex, ey);
      cairo_scale(cr, 0.016f * k, 0.009f * k);
      cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
      cairo_restore(cr);
      pt.Solid(Srgb(235, 230, 220), 0.9f);
      cairo_fill(cr);
      cairo_arc(cr, h.x + sg * ex, ey, 0.007f * k, 0, 6.2831853);
      pt.Solid(Srgb(40, 30, 25), 1);
      cairo_fill(cr);
    }
  }
  // Brows are drawn over sunglasses too.
  pt.Solid(o.hair, 0.7f);
  cairo_set_line_width(cr, 0.01f * k);
  for (float sg : {-1.0f, 1.0f}) {
    cairo_move_to(cr, h.x + sg * (ex - 0.022f * k), ey + 0.025f * k);
    cairo_line_to(cr, h.x + sg * (ex + 0.022f * k), ey + 0.022f * k);
    cairo_stroke(cr);
  }
  // The nose shadow points away from the light, since key_side sets the lean of its tip.
  Polygon(cr, {{h.x, ey - 0.005f * k},
               {h.x - pt.light.key_side * 0.014f * k, ey - 0.045f * k},
               {h.x + pt.light.key_side * 0.012f * k, ey - 0.047f * k}});
  pt.Solid(o.skin, 0.55f);
  cairo_fill(cr);
  if (o.beard) {
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y - 0.06f * k);
    cairo_scale(cr, s.head_rx * 0.85f, s.head_ry * 0.55f);
    // With y up, the arc from pi to 2 pi is the lower half, so the beard covers the jaw below h.y
    // - 0.06 k.
    cairo_arc(cr, 0, 0, 1, 3.14159f, 6.2831853f);
    cairo_restore(cr);
    pt.Solid(o.hair, 0.8f, 0.9f);
    cairo_fill(cr);
  }
}

// Lips, nostrils, the shadow of the cheek and the lids.
void Mouth(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float ey, float ex) {
  cairo_t* cr = pt.cr;
  const P h = s.head;
  // Lips: the upper one in shadow, a catch of light on the lower.
  pt.Solid(Srgb(120, 50, 45), 0.7f);
  cairo_set_line_width(cr, 0.012f * k);
  cairo_move_to(cr, h.x - 0.022f * k, ey - 0.068f * k);
  cairo_curve_to(cr, h.x - 0.008f * k, ey - 0.062f * k, h.x + 0.008f * k, ey - 0.062f * k, h.x + 0.022f * k,
                 ey - 0.068f * k);
  cairo_stroke(cr);
  pt.Solid(o.skin, 1.15f, 0.7f);
  cairo_set_line_width(cr, 0.006f * k);
  cairo_move_to(cr, h.x - 0.012f * k, ey - 0.079f * k);
  cairo_line_to(cr, h.x + 0.012f * k, ey - 0.079f * k);
  cairo_stroke(cr);
  // Nostrils, the cheekbone and jaw in shadow on the side away from the light, lids.
  pt.Solid(o.skin, 0.4f, 0.8f);
  for (float sg : {-1.0f, 1.0f}) {
    cairo_arc(cr, h.x + sg * 0.009f * k, ey - 0.046f * k, 0.0045f * k, 0, 6.2831853);
    cairo_fill(cr);
  }
  {
    // The cheek shadow sits on the side away from the light.
    const float away = -pt.light.key_side;
    cairo_save(cr);
    cairo_translate(cr, h.x + away * s.head_rx * 0.55f, h.y - s.head_ry * 0.25f);
    cairo_scale(cr, s.head_rx * 0.42f, s.head_ry * 0.5f);
    Pattern p(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    double r, g, b;
    pt.Rgb(o.skin, 0.45f, r, g, b);
    cairo_pattern_add_color_stop_rgba(p.get(), 0, r, g, b, 0.45);
    cairo_pattern_add_color_stop_rgba(p.get(), 1, r, g, b, 0);
    cairo_set_source(cr, p.get());
    cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Lids are drawn only when the eyes show.
  if (!o.sunglasses) {
    pt.Solid(o.skin, 0.45f, 0.9f);
    cairo_set_line_width(cr, 0.006f * k);
    for (float sg : {-1.0f, 1.0f}) {
      cairo_move_to(cr, h.x + sg * (ex - 0.017f * k), ey + 0.008f * k);
      cairo_curve_to(cr, h.x + sg * (ex - 0.005f * k), ey + 0.014f * k, h.x + sg * (ex + 0.008f * k), ey + 0.014f * k,
                     h.x + sg * (ex + 0.018f * k), ey + 0.007f * k);
      cairo_stroke(cr);
    }
  }
}

void HairOnTop(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float ey) {
  cairo_t* cr = pt.cr;
  const P h = s.head;
  const int head = int(BodyPart::Head);
  // Hair and hats on top.
  auto cap_path = [&](float down) {
    // The cap is an ellipse slightly larger than the head, from -down to pi + down. A negative
    // down trims the sides: -0.35 spans 0.35 to 2.79 radians, only the crown.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y);
    cairo_scale(cr, s.head_rx * 1.04f, s.head_ry * 1.04f);
    cairo_arc(cr, 0, 0, 1, -down, 3.14159265 + down);
    cairo_restore(cr);
    cairo_close_path(cr);
  };
  switch (o.hair_style) {
    case 0:
    case 4: {
      cap_path(-0.35f);
      pt.Shade(o.hair, h, {1, 0.3f}, s.head_rx, head);
      // Strands combed back from the brow.
      cairo_set_line_width(cr, 0.005f * k);
      for (int i = 0; i < 7; ++i) {
        const float f = -0.75f + 0.25f * float(i);
        // The strands alternate dark (0.6) and light (1.35) at 60% alpha.
        pt.Solid(o.hair, i % 2 ? 0.6f : 1.35f, 0.6f);
        cairo_move_to(cr, h.x + f * s.head_rx * 0.9f, h.y + s.head_ry * 0.45f);
        cairo_curve_to(cr, h.x + f * s.head_rx * 0.8f, h.y + s.head_ry * 0.8f, h.x + f * s.head_rx * 0.5f,
                       h.y + s.head_ry * 0.98f, h.x + f * s.head_rx * 0.2f, h.y + s.head_ry * 1.02f);
        cairo_stroke(cr);
      }
      break;
    }
    // Style 1 adds no hair shape, only a faint shine on the scalp, outside the mask.
    case 1: {
      Pattern p(cairo_pattern_create_radial(h.x + pt.light.key_side * 0.03f * k, h.y + 0.08f * k, 0, h.x,
                                            h.y + 0.08f * k, 0.05f * k));
      cairo_pattern_add_color_stop_rgba(p.get(), 0, 1, 1, 1, 0.35);
      cairo_pattern_add_color_stop_rgba(p.get(), 1, 1, 1, 1, 0);
      cairo_set_source(cr, p.get());
      cairo_arc(cr, h.x, h.y + 0.07f * k, 0.05f * k, 0, 6.2831853);
      cairo_fill(cr);
      break;
    }
    case 2:
      cap_path(-0.15f);
      pt.Shade(o.hat, h, {1, 0.3f}, s.head_rx, head);
      // The brim is a trapezoid just above the eye line, darker than the crown.
      Polygon(cr, {{h.x - s.head_rx * 1.1f, ey + 0.042f * k},
                   {h.x + s.head_rx * 1.1f, ey + 0.042f * k},
                   {h.x + s.head_rx * 0.9f, ey + 0.06f * k},
                   {h.x - s.head_rx * 0.9f, ey + 0.06f * k}});
      pt.Solid(o.hat, 0.5f);
      pt.FillKeep(head);
      break;
    case 3:
      cap_path(0.05f);
      pt.Shade(o.hat, h, {1, 0.3f}, s.head_rx, head);
      break;
    case 5: {
      // The hood's opening frames the face.
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, h.x, h.y);
      cairo_scale(cr, s.head_rx * 1.3f, s.head_ry * 1.22f);
      // The outer arc is drawn forward and the inner one backward, so the closed path is a band
      // around the face and the face stays visible.
      cairo_arc(cr, 0, 0, 1, -0.1, 3.24159265);
      cairo_restore(cr);
      cairo_save(cr);
      cairo_translate(cr, h.x, h.y);
      cairo_scale(cr, s.head_rx * 0.98f, s.head_ry * 0.98f);
      cairo_arc_negative(cr, 0, 0, 1, 3.14159265 - 0.4, 0.4);
      cairo_restore(cr);
      cairo_close_path(cr);
      pt.Shade(o.jacket, h, {1, 0}, s.head_rx * 1.3f, head);
      break;
    }
    default: break;
  }
}

void Head(const Painter& pt, const Outfit& o, const Skeleton& s, float k) {
  HairBehind(pt, o, s, k);
  Face(pt, o, s, k);
  // The eye line is 0.012 k above the head centre, and the eyes sit 0.036 k either side of the
  // middle.
  const float ey = s.head.y + 0.012f * k, ex = 0.036f * k;
  Eyes(pt, o, s, k, ey, ex);
  Mouth(pt, o, s, k, ey, ex);
  // Hair and hats come last so they cover the top of the brow and face.
  HairOnTop(pt, o, s, k, ey);
}

}  // namespace

const std::array<uint32_t, 7>& HairColours() {
  static const std::array<uint32_t, 7> kHair = {0x1E1A18, 0x3B2A1E, 0x5A3E28, 0x8A6A45, 0x2A2A2A, 0x777068, 0xA0522D};
  return kHair;
}

Outfit RandomOutfit(Rng& rng, bool hostage) {
  static const uint32_t kSkins[] = {0xF1C8A5, 0xE0AC87, 0xC68B62, 0x9C6644, 0x6E4630, 0xD9A27A};
  const auto& kHair = HairColours();
  static const uint32_t kThugJackets[] = {0x1F1F24, 0x3A3A40, 0x4B3526, 0x2E3B2A, 0x5A1E1E,
                                          0x23304A, 0x6B5B45, 0x3F2F4F, 0x2B2B2B, 0x585E62};
  static const uint32_t kCivilJackets[] = {0xC9C3B5, 0x7FA0C8, 0xE8E2D0, 0xB0504A,
                                           0x9AB27A, 0xD8B27A, 0xF0F0EE, 0x8C7BB0};
  static const uint32_t kTrousers[] = {0x22252E, 0x2D3A55, 0x3C3A36, 0x4A4238, 0x1A1A1C, 0x56585C};
  Outfit o;
  // Each Int upper bound is the last index of its table: 0..5 for six skins.
  o.skin = Hex(kSkins[rng.Int(0, 5)]);
  o.hair = Hex(kHair[size_t(rng.Int(0, 6))]);
  o.jacket = hostage ? Hex(kCivilJackets[rng.Int(0, 7)]) : Hex(kThugJackets[rng.Int(0, 9)]);
  o.shirt = hostage ? Hex(0xEDEBE4) : Hex(rng.Uniform() < 0.5f ? 0xD8D4CC : 0x5C6670);
  o.trousers = Hex(kTrousers[rng.Int(0, 5)]);
  o.shoes = Hex(rng.Uniform() < 0.5f ? 0x181616 : 0x4A3020);
  o.height = rng.Range(1.68f, 1.92f);
  o.width = hostage ? rng.Range(0.85f, 1.1f) : rng.Range(0.92f, 1.28f);
  // Hostages get style 4 about 35% of the time, otherwise 0 or 1; others get any of 0..5. Only
  // styles 2 and 3 draw a hat colour.
  o.hair_style = hostage ? (rng.Uniform() < 0.35f ? 4 : rng.Int(0, 1)) : rng.Int(0, 5);
  if (o.hair_style == 2 || o.hair_style == 3) {
    // The hat has a colour of its own; the brows and beard under it keep the hair's.
    static const uint32_t kHats[] = {0x1C1C1C, 0x2F4A2F, 0x5A1A1A, 0x2A3550, 0x555555};
    o.hat = Hex(kHats[rng.Int(0, 4)]);
  }
  // Every draw moves the Rng on, so the order of these calls decides the outfit for a seed. The &&
  // skips the draw for hostages.
  o.sunglasses = !hostage && rng.Uniform() < 0.3f;
  o.beard = !hostage && rng.Uniform() < 0.3f;
  o.vest = !hostage && rng.Uniform() < 0.2f;
  if (hostage) {
    o.weapon = Weapon::None;
  } else {
    float w = rng.Uniform();
    // The odds are pistol 45%, revolver 20%, SMG 17% and shotgun 18%; this never picks a chainsaw.
    o.weapon = w < 0.45f ? Weapon::Pistol : w < 0.65f ? Weapon::Revolver : w < 0.82f ? Weapon::Smg : Weapon::Shotgun;
  }
  return o;
}

namespace {

void Line(cairo_t* cr, std::initializer_list<P> pts) {
  bool first = true;
  for (P p : pts) {
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_stroke(cr);
}

// The creases, seams, pockets and cuffs that make the clothes read as cloth, and the
// knuckles of the hands. Drawn over the finished figure; none of it changes his outline.
void ClothesDetail(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float W, bool arms) {
  cairo_t* cr = pt.cr;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const float hy = s.hip_y, sy = s.shoulder_y;
  // This is called twice: before the arms for trousers and jacket, and after them for sleeves and
  // knuckles, so arm detail lies over the arms.
  if (!arms) {
    // Trousers: the crease down each leg, folds behind the knee, the pocket openings.
    cairo_set_line_width(cr, 0.009f * k);
    for (int i = 0; i < 2; ++i) {
      const float sg = i == 0 ? -1.0f : 1.0f;
      pt.Solid(o.trousers, 0.45f, 0.55f);
      Line(cr, {s.hip[i] + P{0, -0.1f * k}, s.kn[i], s.ft[i] + P{0, 0.1f * k}});
      pt.Solid(o.trousers, 0.5f, 0.6f);
      for (float d : {0.02f, -0.025f})
        Line(cr, {s.kn[i] + P{-0.045f * k, d * k}, s.kn[i] + P{0, d * k - 0.012f * k}, s.kn[i] + P{0.045f * k, d * k}});
      pt.Solid(o.trousers, 0.4f, 0.7f);
      Line(cr, {P{sg * 0.15f * W * k, hy - 0.01f * k}, P{sg * 0.1f * W * k, hy - 0.1f * k}});
    }
    // Jacket or vest: seams down the sides, pocket flaps, the edges of the lapels.
    const Color top = o.vest ? o.shirt : o.jacket;
    cairo_set_line_width(cr, 0.008f * k);
    for (float sg : {-1.0f, 1.0f}) {
      pt.Solid(top, 0.5f, 0.6f);
      Line(cr, {P{sg * 0.15f * W * k, sy - 0.17f * k}, P{sg * 0.165f * W * k, hy + 0.04f * k}});
      if (!o.vest) {
        pt.Solid(o.jacket, 0.45f, 0.6f);
        cairo_rectangle(cr, sg > 0 ? 0.045f * W * k : -0.135f * W * k, hy + 0.075f * k, 0.09f * W * k, 0.04f * k);
        cairo_stroke(cr);
        pt.Solid(o.jacket, 1.25f, 0.5f);
        Line(cr, {P{sg * 0.062f * k, sy + 0.058f * k}, P{sg * 0.014f * k, sy - 0.11f * k}});
      }
    }
    cairo_restore(cr);
    return;
  }
  // Sleeves: a fold at the elbow and the cuff at the wrist; knuckles on the hands.
  const Color sleeve = o.vest ? o.shirt : o.jacket;
  for (int i = 0; i < 2; ++i) {
    const P d = s.ha[i] - s.el[i];
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A forearm of zero length is skipped, since its direction cannot be normalised.
    if (len < 1e-4f) continue;
    const P along = d * (1.0f / len), across{-along.y, along.x};
    // The cuff is 80% of the way from elbow to hand.
    const P cuff = s.el[i] + d * 0.8f;
    pt.Solid(sleeve, 0.4f, 0.8f);
    cairo_set_line_width(cr, 0.012f * k);
    Line(cr, {cuff + across * (0.044f * k), cuff - across * (0.044f * k)});
    pt.Solid(sleeve, 0.55f, 0.6f);
    cairo_set_line_width(cr, 0.007f * k);
    const P e = s.el[i] + along * (0.04f * k);
    Line(cr, {e + across * (0.035f * k), e + along * (0.015f * k), e - across * (0.035f * k)});
    pt.Solid(o.skin, 0.55f, 0.75f);
    cairo_set_line_width(cr, 0.005f * k);
    for (float f : {-0.018f, 0.0f, 0.018f}) {
      const P c = s.ha[i] + along * (0.02f * k) + across * (f * k);
      Line(cr, {c - along * (0.012f * k), c + along * (0.006f * k)});
    }
  }
  cairo_restore(cr);
}

}  // namespace

namespace {

// A soft dark ellipse on the floor around (x, 0), rx by ry metres.
void FloorShade(cairo_t* cr, float x, float rx, float ry, float alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, 0);
  cairo_scale(cr, rx, ry);
  Pattern p(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
  cairo_pattern_add_color_stop_rgba(p.get(), 0, 0, 0, 0, alpha);
  cairo_pattern_add_color_stop_rgba(p.get(), 0.55, 0, 0, 0, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, 0, 0, 0, 0);
  cairo_set_source(cr, p.get());
  cairo_arc(cr, 0, 0, 1, 0, 6.2831853);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawFigureShadow(cairo_t* cr, const Outfit& o, const FigurePose& pose, const FigureLight& light) {
  const float k = o.height / 1.8f, W = o.width;
  // The shadow he casts falls away from the light; the dark patch right under his feet
  // is where no light reaches at all.
  const float away = -light.key_side;
  FloorShade(cr, away * 0.14f * k, (0.34f + 0.08f * pose.crouch) * k, 0.08f * k, 0.45f);
  FloorShade(cr, 0, 0.3f * W * k, 0.06f * k, 0.6f);
}

namespace {

// Legs, shoes and the seat of the trousers (the groin area).
void Legs(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float W) {
  cairo_t* cr = pt.cr;
  for (int i = 0; i < 2; ++i) {
    // The leg and shoe shapes carry no mask part; only the seat polygon below goes into the Groin
    // mask.
    Limb(pt, o.trousers, s.hip[i], s.kn[i], 0.085f * W * k, 0.065f * k);
    Limb(pt, o.trousers, s.kn[i], s.ft[i] + P{0, 0.06f * k}, 0.065f * k, 0.055f * k);
    float sg = i == 0 ? -1.0f : 1.0f;
    Capsule(cr, s.ft[i] + P{-sg * 0.01f * k, 0.025f * k}, s.ft[i] + P{sg * 0.05f * k, 0.02f * k}, 0.035f * k,
            0.03f * k);
    pt.Shade(o.shoes, s.ft[i], {0, 1}, 0.035f * k);
  }
  const float hy = s.hip_y;
  Polygon(cr, {{-0.17f * W * k, hy + 0.03f * k},
               {0.17f * W * k, hy + 0.03f * k},
               {0.15f * W * k, hy - 0.1f * k},
               {0, hy - 0.15f * k},
               {-0.15f * W * k, hy - 0.1f * k}});
  pt.Shade(o.trousers, {0, hy}, {1, 0}, 0.17f * W * k, int(BodyPart::Groin));
}

// The torso, with a vest or an open jacket, and the belt.
void Torso(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float W) {
  cairo_t* cr = pt.cr;
  const float hy = s.hip_y;
  const float sy = s.shoulder_y, shx = s.sh[1].x;
  cairo_new_path(cr);
  cairo_move_to(cr, -shx - 0.03f * k, sy - 0.02f * k);
  cairo_curve_to(cr, -shx, sy + 0.05f * k, -0.08f * k, sy + 0.07f * k, 0, sy + 0.07f * k);
  cairo_curve_to(cr, 0.08f * k, sy + 0.07f * k, shx, sy + 0.05f * k, shx + 0.03f * k, sy - 0.02f * k);
  cairo_line_to(cr, shx - 0.01f * k, sy - 0.2f * k);
  cairo_curve_to(cr, 0.16f * W * k, hy + 0.15f * k, 0.17f * W * k, hy + 0.06f * k, 0.175f * W * k, hy + 0.0f);
  cairo_line_to(cr, -0.175f * W * k, hy);
  cairo_curve_to(cr, -0.17f * W * k, hy + 0.06f * k, -0.16f * W * k, hy + 0.15f * k, -shx + 0.01f * k, sy - 0.2f * k);
  cairo_close_path(cr);
  Color torso_col = o.vest ? o.shirt : o.jacket;
  // Only this main torso shape goes into the Torso mask; vest panels, collar and belt are painted
  // without one.
  pt.Shade(torso_col, {0, (sy + hy) / 2}, {1, 0}, shx + 0.03f * k, int(BodyPart::Torso));
  if (o.vest) {
    for (float sg : {-1.0f, 1.0f}) {
      Polygon(cr, {{sg * (shx + 0.02f * k), sy - 0.02f * k},
                   {sg * 0.05f * k, sy + 0.05f * k},
                   {sg * 0.04f * k, hy + 0.02f * k},
                   {sg * 0.17f * W * k, hy + 0.01f * k}});
      pt.Shade(o.jacket, {sg * 0.1f * k, (sy + hy) / 2}, {1, 0}, 0.1f * k);
    }
  } else {
    // Open collar showing the shirt, and a zip line.
    Polygon(cr, {{-0.06f * k, sy + 0.065f * k}, {0.06f * k, sy + 0.065f * k}, {0, sy - 0.12f * k}});
    pt.Solid(o.shirt, 0.95f);
    cairo_fill(cr);
    pt.Solid(o.jacket, 0.45f);
    cairo_set_line_width(cr, 0.012f * k);
    cairo_move_to(cr, 0, sy - 0.12f * k);
    cairo_line_to(cr, 0, hy + 0.05f * k);
    cairo_stroke(cr);
  }
  // Belt.
  cairo_rectangle(cr, -0.172f * W * k, hy - 0.005f * k, 0.344f * W * k, 0.04f * k);
  pt.Solid(Srgb(30, 24, 20), 1);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.022f * k, hy + 0.0f, 0.044f * k, 0.03f * k);
  pt.Solid(Srgb(170, 160, 120), 1);
  cairo_fill(cr);
}

void Arm(const Painter& pt, const Outfit& o, const Skeleton& s, float k, float W, int i, int g) {
  cairo_t* cr = pt.cr;
  Color sleeve = o.vest ? o.shirt : o.jacket;
  Limb(pt, sleeve, s.sh[i], s.el[i], 0.058f * W * k, 0.05f * k);
  Limb(pt, sleeve, s.el[i], s.ha[i], 0.05f * k, 0.042f * k);
  cairo_arc(cr, s.ha[i].x, s.ha[i].y, 0.04f * k, 0, 6.2831853);
  // The hand on the grip counts as part of the gun: a shot there hits the gun.
  pt.Shade(o.skin, s.ha[i], {1, 0}, 0.04f * k, s.has_gun && i == g ? int(BodyPart::Gun) : -1);
}

// How long a gun aimed at the camera looks, against its length seen from the side.
float AimedLength(const Skeleton& s) { return s.two_hands ? 0.5f : 0.4f; }

// The gun in the gun hand, and the front hand on a long gun.
void HeldGun(const Painter& pt, const Outfit& o, const Skeleton& s, float k) {
  cairo_t* cr = pt.cr;
  cairo_save(cr);
  cairo_translate(cr, s.grip.x, s.grip.y);
  cairo_rotate(cr, s.gun_angle);
  // A gun pointing to the left is mirrored, so its grip still hangs down.
  float mirror = std::cos(s.gun_angle) < 0 ? -1.0f : 1.0f;
  // When firing, the gun is squashed along the barrel to 0.4 (one hand) or 0.5 (two hands) so it
  // looks aimed at the camera.
  if (s.flash) cairo_scale(cr, AimedLength(s), 1.0);  // pointing at the camera
  GunShape(pt, o.weapon, k, mirror);
  cairo_restore(cr);
  if (s.two_hands) {
    cairo_arc(cr, s.front_hand.x, s.front_hand.y, 0.04f * k, 0, 6.2831853);
    // The front hand on a long gun is also masked as Gun.
    pt.Shade(o.skin, s.front_hand, {1, 0}, 0.04f * k, int(BodyPart::Gun));
  }
}

void SawSpray(cairo_t* cr, const Outfit& o, const Skeleton& s, float k, int g) {
  // A fixed seed makes the smoke and chips come out the same on every run.
  Rng rng(7);
  for (int i = 0; i < 7; ++i) {
    // g picks the side, so the puffs fall on the gun hand's side of the grip.
    P c = s.grip + P{rng.Range(-0.25f, 0.05f) * (g ? 1 : -1), rng.Range(0.05f, 0.35f)} * k;
    cairo_arc(cr, c.x, c.y, rng.Range(0.04f, 0.09f) * k, 0, 6.2831853);
    cairo_set_source_rgba(cr, 0.75, 0.75, 0.78, 0.45);
    cairo_fill(cr);
  }
  float len = GunLength(o.weapon) * k;
  P tip = s.grip + P{std::cos(s.gun_angle) * len, std::sin(s.gun_angle) * len};
  cairo_set_line_width(cr, 0.012f * k);
  for (int i = 0; i < 9; ++i) {
    float a = rng.Range(-1.2f, 1.2f);
    float l = rng.Range(0.06f, 0.18f) * k;
    P d{std::cos(a) * l * (g ? 1 : -1), std::sin(a) * l};
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, tip.x + d.x, tip.y + d.y);
    cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.9);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawFigure(cairo_t* cr, const Outfit& o, const FigurePose& pose, const FigureLight& light, cairo_t* const* masks,
                bool shadow) {
  const Skeleton s = Build(o, pose);
  const float k = o.height / 1.8f, W = o.width;
  Painter pt{cr, masks, light};
  const int g = pose.facing > 0 ? 1 : 0;
  // This floor shade is optional; DrawFigureShadow draws the fuller cast shadow separately.
  if (shadow) FloorShade(cr, 0, 0.3f * W * k, 0.06f * k, 0.55f);
  Legs(pt, o, s, k, W);
  Torso(pt, o, s, k, W);

  // The order is back to front: legs, torso, its creases, then the head, so each later shape
  // covers the earlier ones.
  ClothesDetail(pt, o, s, k, W, false);
  Head(pt, o, s, k);

  // Arms: the off hand first, the gun hand last so it holds the gun in front.
  Arm(pt, o, s, k, W, 1 - g, g);
  if (s.has_gun) HeldGun(pt, o, s, k);
  Arm(pt, o, s, k, W, g, g);
  ClothesDetail(pt, o, s, k, W, true);
  if (s.has_gun && s.flash) {
    // The muzzle uses the same squashed length as HeldGun's scale, so the flash starts at the
    // visible barrel end.
    float len = GunLength(o.weapon) * k * AimedLength(s);
    P tip = s.grip + P{std::cos(s.gun_angle) * len, std::sin(s.gun_angle) * len};
    MuzzleFlash(cr, tip, s.gun_angle, k * 0.55f);
  }
  // A running chainsaw gets spray instead of a muzzle flash.
  if (o.weapon == Weapon::Chainsaw && pose.stance == Stance::Fire) {
    // Exhaust smoke and flying chips from the running saw.
    SawSpray(cr, o, s, k, g);
  }
}

FigureExtent MeasureFigure(const Outfit& o, const FigurePose& pose, const FigureLight* cast) {
  // A recording surface has no bounds, so no part of the figure is clipped before it is measured.
  Surface rec(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
  Context cr(cairo_create(rec.get()));
  // 100 units per metre with y flipped; the extents are divided back by 100, and -y turns the
  // topmost ink into a height above the feet.
  cairo_scale(cr.get(), 100, -100);
  if (cast) DrawFigureShadow(cr.get(), o, pose, *cast);
  // With a cast light the cast shadow is drawn and the foot shade skipped; without one the foot
  // shade is included. The default light is used for the figure itself.
  DrawFigure(cr.get(), o, pose, FigureLight{}, nullptr, cast == nullptr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec.get(), &x, &y, &w, &h);
  return {float(x / 100), float((x + w) / 100), float(-y / 100)};
}

}  // namespace plink::art
