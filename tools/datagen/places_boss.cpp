// The boss's underground: the cut-scene tunnel, the lair (whole and destroyed) and the
// jail at the end.
#include "tools/datagen/draw2d.h"
#include "tools/datagen/lair_machine.h"
#include "tools/datagen/places_all.h"
#include "tools/datagen/sign.h"

namespace plink::art {
namespace {

// The wreck of the machine: its girders torn and bent up out of the floor, and small
// fires burning among them, all in the scene, lit by the fires and casting shadows.
void Wreck(Builder& b) {
  // A fixed seed makes the wreck come out the same on every render.
  Rng rng(1812);
  for (int i = 0; i < 14; ++i) {
    // Fourteen girders rise from the floor between x -5..2.5 and z 6..13.
    const Vec3 foot{rng.Range(-5.0f, 2.5f), 0, rng.Range(6.0f, 13.0f)};
    const float rise = rng.Range(2.0f, 5.0f);
    // A cubic curve from the floor, bent one way and then another.
    const Vec3 c1 = foot + Vec3{rng.Range(-1.0f, 1.0f), rise * 0.35f, rng.Range(-0.6f, 0.6f)};
    const Vec3 c2 = foot + Vec3{rng.Range(-1.6f, 1.6f), rise * 0.7f, rng.Range(-1.0f, 1.0f)};
    const Vec3 end = foot + Vec3{rng.Range(-2.0f, 2.0f), rise, rng.Range(-1.2f, 1.2f)};
    std::vector<Vec3> path;
    for (int k = 0; k <= 12; ++k) {
      const float t = float(k) / 12, u = 1 - t;
      // Cubic Bézier sampled at 13 points; at t = 0.5 the point is 1/8 foot + 3/8 c1 + 3/8 c2 +
      // 1/8 end.
      path.push_back(foot * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t));
    }
    // The scorch factor darkens each girder's grey by up to half.
    const float scorch = rng.Range(0.5f, 1.0f);
    // Each girder goes in as its own mesh object, an occluder by default.
    b.AddMesh(Tube(path, rng.Range(0.07f, 0.16f), 4, Srgb(70, 68, 66) * scorch, 0.3f));
  }
  // Small fires among the girders, too bright to hold any colour at their hearts.
  for (int i = 0; i < 6; ++i) {
    const Vec3 at{rng.Range(-3.5f, 4.5f), 0.25f, rng.Range(5.0f, 9.5f)};
    // Fires cast no shadows and light only 1.5 m around them; their glowing spheres are 6 to 12 cm
    // across.
    b.Lamp(at, Srgb(255, 120, 40) * 1.2f, 1.5f, rng.Range(0.06f, 0.12f), false);
  }
}

// The destroyed hall uses a different seed, halved ambient light and warmer fog, and swaps the
// lights, machine and sign for fires and rubble. `frame` and `machine` are used only when it is
// whole.
Place LairHall(bool destroyed, int frame = 0, ObjectRange* machine = nullptr) {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = destroyed ? 1818 : 1717;
  // The camera stands at the origin 2.2 m up; with yaw 0 it looks along +z, deeper into the hall.
  s.camera = Camera{{0, 2.2f, 0}, 0.0f, 480, 190, 300};
  s.sky_ambient = Srgb(90, 60, 70) * (destroyed ? 0.035f : 0.07f);
  s.ground_ambient = Srgb(50, 30, 30) * (destroyed ? 0.025f : 0.05f);
  s.exposure = 1.4f;
  s.fog = destroyed ? Srgb(45, 30, 20) : Srgb(30, 20, 25);
  s.fog_density = 0.035f;
  int room = b.Mat(
      tex::ByFace(tex::Lines(tex::Grimy(tex::Tiles(Srgb(70, 72, 76), Srgb(30, 30, 32), 1.0f, 1701), 1702, 0.5f),
                             Srgb(200, 160, 20), 8, 0.25f, true),
                  tex::Flat(Srgb(30, 30, 34)), tex::Grimy(tex::Corrugated(Srgb(80, 84, 90), 1703, 0.4f), 1704, 0.6f),
                  tex::Grimy(tex::Concrete(Srgb(90, 85, 80), 1705, 0.4f), 1706, 0.6f)));
  // The hall is 32 m wide and 14 m high and runs from z -2 to 26, so the camera is inside it.
  b.Room({-16, 0, -2}, {16, 14, 26}, room);
  int steel = b.Mat(tex::Grimy(tex::Flat(Srgb(90, 95, 100)), 1707, 0.4f), 0.5f);
  int red = b.Mat(tex::Flat(Srgb(120, 20, 20)), 0.3f);
  int pipe = b.Mat(tex::Grimy(tex::Flat(Srgb(110, 100, 80)), 1708, 0.5f), 0.5f);
  // Catwalks, pipes and a huge gear on the back wall.
  b.Box({-16, 6, 22}, {16, 6.2f, 24}, steel);
  b.Box({-16, 7.1f, 21.9f}, {16, 7.2f, 22.0f}, steel);
  for (float x = -14; x <= 14; x += 4) b.CylY(x, 22.0f, 0.08f, 6.2f, 7.2f, steel);
  // Three pipes run along the back wall, just in front of it at z 25.5.
  for (float y : {9.0f, 9.8f, 10.5f}) b.CylX(y, 25.5f, 0.3f, -16, 16, pipe);
  // The gear is a 5 m disc centred at x 10, y 8; its red hub sits nearer the camera.
  b.CylZ(10, 8, 5.0f, 25.2f, 25.9f, steel);
  b.CylZ(10, 8, 1.5f, 25.0f, 25.3f, red);
  for (float x : {-12.0f, 12.0f}) b.Box({x - 0.6f, 0, 6}, {x + 0.6f, 14, 7.2f}, steel);
  if (!destroyed) {
    // Red-filtered floodlights aimed across the hall, red warning lamps around, a red
    // spot low on the floor that lights the machine's face below the boss, and the flash.
    b.SpotLight({-8, 10, 4}, Normalize({0.6f, -0.6f, 0.6f}), 0.85f, Srgb(255, 170, 150) * 6, 12);
    b.SpotLight({8, 10, 4}, Normalize({-0.6f, -0.6f, 0.6f}), 0.85f, Srgb(255, 160, 140) * 5, 12);
    for (float x : {-10.0f, 0.0f, 10.0f}) b.Lamp({x, 12, 20}, Srgb(255, 40, 30) * 2.5f, 7, 0.25f);
    const Vec3 low{-0.5f, 0.3f, 1.0f};
    // The spot aims from the low point towards (-0.5, 0.5, 4.6), with a narrow cone and a 4 m
    // range.
    b.SpotLight(low, Normalize(Vec3{-0.5f, 0.5f, 4.6f} - low), 0.93f, Srgb(255, 90, 70) * 3.0f, 4);
    b.Flash(0.35f);
    // The machine is added after the lights and the flash; its object range is passed out only
    // when a pointer is given.
    const ObjectRange parts = AddLairMachine(b, frame);
    if (machine) *machine = parts;
  } else {
    // Fires burn in the wreckage; rubble everywhere.
    b.Lamp({-3, 1.2f, 12}, Srgb(255, 120, 30) * 6, 6, 0.4f);
    b.Lamp({5, 0.8f, 16}, Srgb(255, 110, 20) * 5, 5, 0.35f);
    b.Point({0, 8, 6}, Srgb(255, 160, 90) * 1.5f, 8, true);
    int rubble = b.Mat(tex::Grimy(tex::Concrete(Srgb(100, 95, 90), 1809, 0.6f), 1810, 0.7f));
    Rng rng(1811);
    // Forty blocks of rubble, each concrete or steel with even odds.
    for (int i = 0; i < 40; ++i) {
      float x = rng.Range(-12, 12), z = rng.Range(6, 22), w = rng.Range(0.3f, 1.6f), h = rng.Range(0.2f, 1.2f);
      b.Box({x, 0, z}, {x + w, h, z + rng.Range(0.3f, 1.5f)}, rng.Uniform() < 0.5f ? rubble : steel);
    }
    // A long steel beam lies across the floor in front of the wreck.
    b.Box({-9, 0, 14}, {6, 0.5f, 14.6f}, steel);
    Wreck(b);
  }
  p.vignette = 0.55f;
  p.look = FilmLook{{1, 1, 1}, {1, 1, 1}, 1.0f, 1.0f, 0.055f, 0.45f, 0.5f, 0};
  if (!destroyed) {
    // The sign is painted onto the back wall in picture space from the camera, only while the lair
    // stands.
    p.overlay = [](cairo_t* cr, const Camera& cam) {
      WallSign(cr, cam, {-8.0f, 10.5f, 25.9f}, 6.0f, 1.2f, "SECTOR ZERO", 0x401010, 0xFF3030, 1.0, "Bebas Neue");
    };
  }
  return p;
}

}  // namespace

// Lair is frame 0 with no machine range asked for.
Place Lair() { return LairHall(false); }
Place LairAt(int frame, ObjectRange* machine) { return LairHall(false, frame, machine); }
Place DestroyedLair() { return LairHall(true); }

Place CutTunnel() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1919;
  // The camera stands half a metre left of the tunnel's middle at eye height 1.6 m.
  s.camera = Camera{{-0.5f, 1.6f, 0}, 0.0f, 520, 200, 340};
  s.sky_ambient = Srgb(100, 90, 90) * 0.06f;
  s.ground_ambient = Srgb(50, 40, 40) * 0.05f;
  s.exposure = 1.4f;
  s.fog = Srgb(40, 20, 20);
  s.fog_density = 0.05f;
  int room =
      b.Mat(tex::ByFace(tex::Grimy(tex::Concrete(Srgb(90, 88, 84), 1901), 1902, 0.6f), tex::Flat(Srgb(60, 60, 60)),
                        tex::Grimy(tex::Concrete(Srgb(100, 98, 92), 1903), 1904, 0.6f),
                        tex::Grimy(tex::Tiles(Srgb(170, 170, 150), Srgb(90, 90, 80), 0.3f, 1905), 1906, 0.6f)));
  // The tunnel is 6 m wide, 3.2 m high and 82 m long.
  b.Room({-3, 0, -2}, {3, 3.2f, 80}, room);
  int cable = b.Mat(tex::Flat(Srgb(30, 30, 30)), 0.3f);
  for (float y : {2.2f, 2.35f, 2.5f}) b.CylZ(-2.85f, y, 0.05f, -2, 80, cable);
  // Seven red lamps, every 8 m from z 4 to 52, hang high on the right wall.
  for (float z = 4; z < 60; z += 8) b.Lamp({2.8f, 2.9f, z}, Srgb(255, 40, 30) * 1.6f, 3, 0.16f);
  int exit_glow = b.Glow(Srgb(255, 200, 150) * 1.2f);
  // A glowing slab closes the far end of the tunnel as its bright exit.
  b.Box({-3, 0, 79.9f}, {3, 3.2f, 80}, exit_glow);
  p.vignette = 0.6f;
  p.look = FilmLook{{1, 1, 1}, {1, 1, 1}, 1.0f, 1.0f, 0.055f, 0.45f, 0.5f, 0};
  return p;
}

Place JailCell() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 2020;
  p.vignette = 0.35f;
  p.look = FilmLook{{1, 1, 1}, {1, 1, 1}, 1.0f, 1.0f, 0.055f, 0.45f, 0.5f, 0};
  // The camera is inside the cell, half a metre from its front wall at z -2.
  s.camera = Camera{{0, 1.5f, -1.5f}, 0.0f, 560, 210, 340};
  s.sky_ambient = Srgb(150, 160, 170) * 0.12f;
  s.ground_ambient = Srgb(80, 80, 80) * 0.08f;
  s.exposure = 1.2f;
  int room = b.Mat(tex::ByFace(tex::Grimy(tex::Concrete(Srgb(110, 110, 105), 2001), 2002, 0.4f),
                               tex::Concrete(Srgb(150, 150, 145), 2003),
                               tex::Grimy(tex::Painted(Srgb(170, 175, 165), 2004, 0.6f), 2005, 0.5f),
                               tex::Grimy(tex::Painted(Srgb(160, 165, 155), 2006, 0.6f), 2007, 0.5f)));
  b.Room({-3.2f, 0, -2}, {3.2f, 3.0f, 6}, room);
  int bunk = b.Mat(tex::Flat(Srgb(80, 90, 100)), 0.4f);
  int blanket = b.Mat(tex::Grimy(tex::Flat(Srgb(90, 80, 60)), 2008, 0.3f));
  int steel = b.Mat(tex::Flat(Srgb(190, 195, 200)), 0.8f);
  b.Box({-2.0f, 0.45f, 3.9f}, {2.0f, 0.55f, 5.95f}, bunk);
  b.Box({-2.0f, 0.55f, 4.0f}, {2.0f, 0.7f, 5.9f}, blanket);
  b.Box({2.4f, 0, 5.2f}, {3.1f, 0.45f, 5.95f}, steel);
  int sky = b.Glow(Srgb(230, 240, 255) * 2.0f);
  // The window is a glowing 1 x 0.6 m pane set on the back wall at z 6.
  b.Box({-0.5f, 2.1f, 5.98f}, {0.5f, 2.7f, 6.0f}, sky);
  // The spot stands beyond the back wall; a Room casts no shadow, so its light still comes in, and
  // only the bars throw shadows.
  b.SpotLight({0, 2.4f, 6.5f}, Normalize({0, -0.6f, -1}), 0.9f, Srgb(230, 240, 255) * 4, 6);
  // Size 0 adds no visible bulb, though the light itself still gets the minimum size of 0.12.
  b.Lamp({0, 2.95f, 2.0f}, Srgb(255, 240, 210) * 0.8f, 3, 0);
  // The window's bars, which throw their shadows into the cell.
  const int bar = b.Mat(tex::Flat(Srgb(40, 40, 44)), 0.4f);
  // Four bars at x -0.3, -0.1, 0.1 and 0.3 span the window's height.
  for (int i = 1; i < 5; ++i) b.CylY(-0.5f + 0.2f * float(i), 5.96f, 0.018f, 2.1f, 2.7f, bar);
  p.overlay = [](cairo_t* cr, const Camera&) {
    // Tally marks scratched on the wall.
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int g = 0; g < 4; ++g) {
      // Four groups, 26 pixels apart from x 480 at y 190; the camera is ignored, so the marks stay
      // fixed in the picture.
      double x = 480 + g * 26, y = 190;
      for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, x + i * 4, y);
        cairo_line_to(cr, x + i * 4, y + 22);
      }
      // One diagonal crosses each group's four strokes before the group is stroked.
      cairo_move_to(cr, x - 3, y + 18);
      cairo_line_to(cr, x + 16, y + 4);
      cairo_stroke(cr);
    }
  };
  return p;
}

}  // namespace plink::art
