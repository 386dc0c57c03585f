// The places inside the first buildings: warehouse, docks, stairwell, office, bar and
// kitchen.
#include "tools/datagen/places_all.h"
#include "tools/datagen/props.h"
#include "tools/datagen/sign.h"

namespace plink::art {
namespace {

// Loose crates and a barrel at the back of the warehouse, away from where the men wait.
// No two alike: each its own size, shade and wear.
void LooseCrates(Builder& b) {
  // The mesh is loaded once and passed to all five VariedModel calls, which differ only in
  // position and the four trailing values; the barrel goes through b.Model by path instead.
  const Mesh crate = LoadModel(ModelFolder() + "crate/crate.obj");
  VariedModel(b, crate, {3.9f, 0, 17.8f}, 0.2f, 1.2f, {1, 1, 1}, 1.0f);
  VariedModel(b, crate, {5.1f, 0, 17.6f}, -0.1f, 0.8f, {0.72f, 0.7f, 0.66f}, 1.35f);
  // Raised to y 1.2 and placed between the crates at x 3.9 and 5.1, so it sits on that pair rather
  // than on the floor.
  VariedModel(b, crate, {4.4f, 1.2f, 17.8f}, 0.5f, 0.95f, {1.15f, 1.08f, 0.95f}, 0.85f);
  VariedModel(b, crate, {-4.4f, 0, 20.6f}, 0.3f, 1.3f, {0.85f, 0.8f, 0.72f}, 1.2f);
  VariedModel(b, crate, {-0.3f, 0, 15.7f}, -0.25f, 0.9f, {1.1f, 0.98f, 0.85f}, 1.1f);
  b.Model("barrel/barrel.obj", {0.9f, 0, 15.5f}, 0, 0.9f);
}

// The office's lights: two ceiling panels still on, a desk lamp, the monitors' glow; and a
// desk with its chair in the foreground, right.
void OfficeLightsAndDesk(Builder& b) {
  // Both ceiling lamps use the same Srgb(255, 250, 240) as the two panels, and each panel sits
  // 0.005 above its lamp at the same x and z, so moving a lamp means moving its panel too.
  b.Lamp({0.0f, 2.95f, 3.0f}, Srgb(255, 250, 240) * 1.0f, 3.5f, 0);
  b.Lamp({-2.0f, 2.95f, 9.5f}, Srgb(255, 250, 240) * 1.2f, 3.5f, 0);
  b.Panel({0.0f, 2.955f, 3.0f}, 1.2f, 0.3f, Srgb(255, 250, 240));
  b.Panel({-2.0f, 2.955f, 9.5f}, 1.2f, 0.3f, Srgb(255, 250, 240));
  b.Lamp({3.4f, 1.1f, 6.6f}, Srgb(255, 200, 130) * 1.2f, 2.0f, 0.05f);    // a desk lamp
  b.Point({-1.0f, 1.2f, 11.0f}, Srgb(90, 130, 230) * 0.8f, 2.5f, false);  // the monitors' glow
  // Turned by 3.1416, half a full turn; the chair at z 3.3 stands 0.7 nearer the camera than the
  // desk's position.
  b.Model("lbDesk/lbDesk.obj", {2.7f, 0, 4.0f}, 3.1416f, 0.74f);
  b.Model("chair2/chair2.obj", {2.6f, 0, 3.3f}, 0.3f, 0.87f);
}

}  // namespace

// Builds a hall spanning x -13..13 and z -3..30, with racks down both sides, an open door at the
// far end, four men behind floor cover and one on a catwalk; each id a Person call needs is kept
// from the call that made the object.
Place Warehouse() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 303;
  s.camera = Camera{{0, 1.7f, 0}, 0.0f, 540, 215, 340};
  s.sky_ambient = Srgb(110, 120, 140) * 0.08f;
  s.ground_ambient = Srgb(70, 60, 50) * 0.06f;
  s.fog = Srgb(60, 62, 70);
  s.fog_density = 0.02f;
  s.exposure = 1.1f;
  p.look = FilmLook{{0.92f, 1.0f, 1.06f}, {1.05f, 1.0f, 0.9f}, 0.82f, 1.35f};
  b.Flash(1.4f);
  int floor =
      b.Mat(tex::Lines(tex::Grimy(tex::Grimy(tex::Concrete(Srgb(130, 128, 122), 301, 0.35f), 302, 0.5f), 311, 0.4f),
                       Srgb(220, 180, 30), 6, 0.12f, false),
            0.3f);
  // ByFace takes four textures; the first is an empty Flat here, because the floor that shows is
  // the Backdrop laid over the room.
  int wall = b.Mat(tex::ByFace(tex::Flat({}), tex::Corrugated(Srgb(90, 95, 100), 303, 0.25f),
                               tex::Grimy(tex::Corrugated(Srgb(140, 140, 135), 304, 0.2f), 305, 0.5f),
                               tex::Grimy(tex::Brick(Srgb(120, 110, 100), Srgb(130, 125, 118), 306), 307, 0.5f)));
  b.Room({-13, -0.2f, -3}, {13, 9, 30}, wall);
  // The room's floor is at y -0.2 and this backdrop lies from -0.1 to 0, so the men stand on its
  // top at y 0 and the room's own floor is beneath it.
  b.Backdrop({-13, -0.1f, -3}, {13, 0, 30}, floor);
  int rack = b.Mat(tex::Flat(Srgb(210, 90, 20)), 0.3f);
  int beam = b.Mat(tex::Flat(Srgb(40, 80, 160)), 0.3f);
  int box = b.Mat(tex::Grimy(
      tex::Lines(tex::Concrete(Srgb(170, 135, 90), 308, 0.15f), Srgb(200, 190, 150), 1.5f, 0.07f, true), 312, 0.35f));
  int crate = b.Mat(tex::Crate(Srgb(160, 120, 70), 309));
  int door = b.Mat(tex::Corrugated(Srgb(160, 160, 150), 310, 0.12f));
  // Pallet racks along both sides.
  for (int side = 0; side < 2; ++side) {
    // Racks are 5 wide: -12.5..-7.5 on the left and 7.5..12.5 on the right, each 0.5 inside the
    // walls at ±13.
    float x0 = side ? 7.5f : -12.5f, x1 = x0 + 5;
    // Uprights go at z 4, 7.2, 10.4 and so on up to 26.4, eight pairs per side, because the next
    // value, 29.6, fails the < 28 test.
    for (float z = 4; z < 28; z += 3.2f) {
      b.Box({x0, 0, z}, {x0 + 0.12f, 6.5f, z + 0.12f}, rack);
      b.Box({x1 - 0.12f, 0, z}, {x1, 6.5f, z + 0.12f}, rack);
    }
    // Three beam levels, each beam 0.12 thick, so their tops are at 1.72, 3.32 and 4.92.
    for (float y : {1.6f, 3.2f, 4.8f}) b.Box({x0, y, 4}, {x1, y + 0.12f, 27}, beam);
    for (int i = 0; i < 12; ++i) {
      // y cycles through 1.72, 3.32 and 4.92 with i % 3, the exact tops of the three beams, so
      // each upper box rests on a beam; z runs from 4.3 to 25.2, and the last box ends at 26.7,
      // inside the beams' 4..27 span.
      float z = 4.3f + i * 1.9f, y = 1.72f + 1.6f * (i % 3);
      // The upper slot and the floor slot are thinned by Hash calls with different last arguments
      // (5 and 6), so a gap on the beam does not force a gap below it; the floor threshold of 0.7
      // is lower than the upper one of 0.8.
      if (Hash(i, side, 5) < 0.8f) b.Box({x0 + 0.3f, y, z}, {x1 - 0.3f, y + 1.1f, z + 1.5f}, box);
      if (Hash(i, side, 6) < 0.7f) b.Box({x0 + 0.3f, 0, z}, {x1 - 0.3f, 1.2f, z + 1.5f}, box);
    }
  }
  // Skylights and hanging lamps.
  for (float z : {6.0f, 14.0f, 22.0f}) {
    // The lamps pair up across the aisle, with the right one 3 further back, so the three pairs
    // stagger from z 6 to 25.
    b.Lamp({-2.5f, 7.2f, z}, Srgb(255, 230, 190) * 3.0f, 6, 0.25f);
    b.Lamp({2.5f, 7.2f, z + 3}, Srgb(255, 230, 190) * 3.0f, 6, 0.25f);
  }
  // The roll-up door at the back stands open onto the docks.
  b.Box({-3, 4.2f, 29.8f}, {3, 5.2f, 29.95f}, door);
  // The rolled-up door hangs from 4.2 to 5.2; this glow fills the 6 by 4.2 opening beneath it at
  // the far wall (z 30), and a point light of the same colour 1.5 inside carries that glow into
  // the hall.
  int outside = b.Glow(Srgb(255, 220, 170) * 1.6f);
  b.Box({-3, 0, 29.95f}, {3, 4.2f, 30.05f}, outside);
  b.Point({0, 2.5f, 28.5f}, Srgb(255, 220, 170) * 2.5f, 5, false);
  // Crate stacks, a steel column and pallets on the floor, where the men wait.
  int beam_steel = b.Mat(tex::Grimy(tex::Concrete(Srgb(40, 80, 160), 313, 0.1f), 314, 0.4f), 0.3f);
  // c1, low, column and c2 keep the ids of the cover pieces, and each Person below names one of
  // them, so changing one of these objects means checking the Person that refers to it.
  int c1 = b.Box({-4.3f, 0, 6.0f}, {-2.7f, 2.4f, 7.4f}, crate);
  // Stacked on c1: its base is c1's top at 2.4, and it is inset 0.2 in x and z. CrateMaterial with
  // indices 1 to 3 and the crate seed 309 gives each of these crates its own material.
  b.Box({-4.1f, 2.4f, 6.2f}, {-3.0f, 3.3f, 7.2f}, CrateMaterial(b, 1, 309));
  int low = b.Box({-0.9f, 0, 5.0f}, {0.7f, 1.1f, 5.8f}, CrateMaterial(b, 2, 309));
  // A 0.3-square column from the floor to the 9-high ceiling.
  int column = b.Box({1.15f, 0, 8.3f}, {1.45f, 9, 8.6f}, beam_steel);
  int c2 = b.Box({2.3f, 0, 6.2f}, {3.6f, 1.2f, 7.2f}, CrateMaterial(b, 3, 309));
  LooseCrates(b);
  b.Person({-2.2f, 0, 8.0f}, 0.7f, {c1});
  b.Person({-0.1f, 0, 6.4f}, 0.5f, {low}, true);
  b.Person({2.0f, 0, 8.9f}, 0.6f, {column});
  b.Person({2.95f, 0, 7.8f}, 0.5f, {c2}, true);
  // A catwalk crosses the hall overhead; a lookout waits up there behind its kick plate.
  int grey = b.Mat(tex::Grimy(tex::Corrugated(Srgb(110, 112, 115), 315, 0.05f), 316, 0.5f), 0.3f);
  // The deck is 0.1 thick with its top at 3.0; the kick plate rises from there to 3.95 along the
  // deck's near edge, and the rack-coloured rail caps it from 3.95 to 4.02.
  b.Box({-4.5f, 2.9f, 9.0f}, {3.5f, 3.0f, 10.2f}, grey);
  int kick = b.Box({-4.5f, 3.0f, 8.95f}, {3.5f, 3.95f, 9.0f}, grey);
  // Two thin hangers at the deck's ends run from the deck at 3.0 up to the ceiling at 9.
  for (float x : {-4.4f, 3.4f}) b.CylY(x, 9.6f, 0.03f, 3.0f, 9.0f, rack);
  b.Box({-4.5f, 3.95f, 8.95f}, {3.5f, 4.02f, 9.02f}, rack);
  // Placed at y 3.0 on the deck, with the kick plate's id as his cover.
  b.Person({-1.0f, 3.0f, 9.6f}, 0.5f, {kick}, true);
  // This acts on whichever spot is last in p.spots, so it must come straight after the catwalk
  // Person; putting another Person between them would flag the wrong spot.
  p.spots.back().distant = true;
  // The overlay lambda captures nothing and draws with the cairo context and camera it is given;
  // the sign at y 6 sits above the door's top at 5.2 on the far wall.
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0, 6.0f, 29.9f}, 3.0f, 0.8f, "BAY 3 - DOCKS", 0xF0C020, 0x101010);
  };
  return p;
}

Place LoadingDocks() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 404;
  s.camera = Camera{{0, 1.8f, 0}, 0.0f, 540, 200, 340};
  s.sky = tex::NightSky(Srgb(6, 7, 16), Srgb(48, 40, 44), Srgb(90, 66, 52), 404, 0.5f);
  s.sky_ambient = Srgb(60, 70, 100) * 0.12f;
  s.ground_ambient = Srgb(40, 35, 30) * 0.08f;
  s.exposure = 1.3f;
  s.fog = Srgb(40, 38, 44);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.9f, 0.98f, 1.08f}, {1.08f, 1.0f, 0.86f}, 0.84f, 1.35f};
  b.Flash(1.0f);
  int yard = b.Mat(tex::Grimy(tex::Asphalt(Srgb(70, 70, 70), 401), 402, 0.3f), 0.3f);
  // The platform: stained concrete with the dark tracks of the forklifts' tyres.
  int concrete = b.Mat(tex::Grimy(
      tex::Grimy(tex::Lines(tex::Concrete(Srgb(140, 135, 125), 403), Srgb(70, 66, 60), 1.1f, 0.22f, false), 404, 0.6f),
      422, 0.5f));
  int dockface = b.Mat(tex::Grimy(tex::Concrete(Srgb(120, 118, 110), 405), 406, 0.6f));
  int doors = b.Mat(tex::Grimy(tex::Corrugated(Srgb(150, 150, 140), 407, 0.12f), 408, 0.4f));
  int wall = b.Mat(tex::Grimy(tex::Corrugated(Srgb(110, 120, 130), 409, 0.3f), 410, 0.5f));
  int bumper = b.Mat(tex::Grimy(tex::Concrete(Srgb(24, 24, 24), 414, 0.2f), 415, 0.3f));
  int hazard = b.Mat(tex::Hazard(Srgb(230, 180, 20), Srgb(20, 20, 20), 0.15f));
  int trailer = b.Mat(tex::Grimy(tex::Corrugated(Srgb(190, 190, 185), 411, 0.3f), 412, 0.4f), 0.2f);
  int pallet = b.Mat(tex::Crate(Srgb(170, 130, 80), 413));
  int dark = b.Mat(tex::Grimy(tex::Concrete(Srgb(18, 18, 18), 417, 0.2f), 418, 0.3f));
  int stair = b.Mat(tex::Grimy(tex::Flat(Srgb(60, 90, 60)), 419, 0.5f), 0.3f);
  // The dock platform runs across; the camera stands on it.
  b.Backdrop({-30, -1.3f, -5}, {30, -1.2f, 60}, yard);
  b.Backdrop({-30, -1.2f, -5}, {30, 0, 14}, concrete);
  // A thin box closes the platform's edge at z 14, where the hazard strip starts.
  b.Box({-30, -1.2f, 13.98f}, {30, 0, 14.02f}, dockface);
  b.Backdrop({-30, 0, 14}, {30, 0.2f, 14.3f}, hazard);
  // The back wall (z 24..25) and the left wall (x -14..-13) both start at the yard level of -1.2
  // and rise to 9.
  b.Backdrop({-30, -1.2f, 24}, {30, 9, 25}, wall);
  b.Backdrop({-14, -1.2f, -5}, {-13, 9, 24}, wall);
  // Each dock door in its black rubber seal, a lamp over it.
  for (float x : {-10.0f, -3.0f, 4.0f}) {
    // Each door is 3.2 wide; the seal adds 0.25 on both sides and over the top (3.6..3.85) and
    // stands 0.08 nearer the camera, at 14.42. With x = -10 the door spans -10..-6.8, its lamp
    // centres on -8.4, and the DOCK 4 sign in the overlay uses that same x.
    b.Box({x, 0.0f, 14.5f}, {x + 3.2f, 3.6f, 14.6f}, doors);
    b.Box({x - 0.25f, 0.0f, 14.42f}, {x, 3.8f, 14.6f}, bumper);
    b.Box({x + 3.2f, 0.0f, 14.42f}, {x + 3.45f, 3.8f, 14.6f}, bumper);
    b.Box({x - 0.25f, 3.6f, 14.42f}, {x + 3.45f, 3.85f, 14.6f}, bumper);
    b.Lamp({x + 1.6f, 4.3f, 14.2f}, Srgb(255, 175, 90) * 1.6f, 3.0f, 0.08f);
  }
  // Sodium lamps high over the docks.
  for (float x : {-7.0f, 2.0f, 9.0f}) b.Lamp({x, 5.5f, 12}, Srgb(255, 170, 80) * 2.2f, 6, 0.2f);
  // Rubber bumpers on the platform face below the doors, from y -1.0 to -0.3.
  for (float x : {-6.0f, 0.5f, 7.0f}) b.Box({x, -1.0f, 13.9f}, {x + 0.5f, -0.3f, 14.0f}, bumper);
  // A trailer backed against the dock on the right, its doors open.
  int tr = b.Box({6.5f, -0.1f, 14}, {9.1f, 3.6f, 26}, trailer);
  // A nearly black box across the trailer's front at z 13.9..14.0, 0.1 in from each of its sides.
  b.Box({6.6f, 0.0f, 13.9f}, {9.0f, 3.5f, 14.0f}, dark);
  // Pallets, a forklift and a stack of drums on the platform.
  int pal = b.Box({-4.2f, 0, 5.6f}, {-2.4f, 1.4f, 6.6f}, pallet);
  const int fl = b.Model("forkLift/forkLift.obj", {1.9f, 0, 6.9f}, -1.5708f, 2.2f);
  // Empty pallets stacked by the back wall.
  for (int i = 0; i < 4; ++i)
    b.Model("pallet/pallet.obj", {-6.5f, 0.14f * float(i), 10.5f}, 0.1f * float(i % 2), 0.14f);
  int drum_blue = b.Mat(tex::Grimy(tex::Corrugated(Srgb(30, 60, 130), 420, 0.12f), 421, 0.5f), 0.4f);
  // Two drums of radius 0.3 at x -0.55 and 0.2, with a 0.15 gap between them.
  for (float dx : {-0.45f, 0.3f}) b.CylY(dx - 0.1f, 12.6f, 0.3f, 0, 0.9f, drum_blue);
  // The stair up to the next floor climbs the back wall, left of the doors.
  for (int i = 0; i < 14; ++i) b.Box({-13.0f + 0.35f * i, 0, 22.6f}, {-12.6f + 0.35f * i, 0.3f * (i + 1), 24}, stair);
  b.Box({-13.0f, 4.2f, 22.6f}, {-7.4f, 4.3f, 24}, stair);
  b.Person({-3.3f, 0, 7.2f}, 0.5f, {pal}, true);
  b.Person({2.9f, 0, 8.6f}, 0.7f, {fl});
  (void)tr;
  RisePerson(b, 330, 362, 1.6f, 1.1f, pallet);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    // Each sign's x is its door's x plus 1.6, the same centre as the door lamp, and y 4.1 puts it
    // between the seal's top at 3.85 and the lamp at 4.3.
    WallSign(cr, cam, {-8.4f, 4.1f, 14.45f}, 1.6f, 0.5f, "DOCK 4", 0xF0C020, 0x101010);
    WallSign(cr, cam, {-1.4f, 4.1f, 14.45f}, 1.6f, 0.5f, "DOCK 5", 0xF0C020, 0x101010);
    WallSign(cr, cam, {5.6f, 4.1f, 14.45f}, 1.6f, 0.5f, "DOCK 6", 0xF0C020, 0x101010);
  };
  return p;
}

// Builds a 5.6-wide stairwell: one flight of 15 steps to a landing at y 3.0, with two men on the
// landing and two at side doors part way up.
Place Stairwell() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 505;
  s.camera = Camera{{0, 1.6f, 0}, 0.0f, 520, 240, 340};
  s.sky_ambient = Srgb(140, 150, 140) * 0.1f;
  s.ground_ambient = Srgb(80, 80, 70) * 0.06f;
  s.exposure = 1.25f;
  s.fog = Srgb(40, 46, 42);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.94f, 1.02f, 0.98f}, {1.04f, 1.02f, 0.9f}, 0.8f, 1.35f};
  b.Flash(0.9f);
  int paint = b.Mat(tex::ByFace(tex::Grimy(tex::Concrete(Srgb(120, 118, 110), 501), 502, 0.4f),
                                tex::Grimy(tex::Concrete(Srgb(170, 170, 160), 503), 512, 0.3f),
                                tex::Grimy(tex::Painted(Srgb(170, 175, 150), 504, 0.5f), 505, 0.3f),
                                tex::Grimy(tex::Painted(Srgb(90, 120, 100), 506, 0.4f), 507, 0.4f)));
  int step = b.Mat(tex::Grimy(tex::Concrete(Srgb(140, 138, 130), 508), 509, 0.4f));
  int nosing = b.Mat(tex::Grimy(tex::Flat(Srgb(200, 170, 40)), 513, 0.5f), 0.3f);
  int rail = b.Mat(tex::Flat(Srgb(170, 40, 30)), 0.5f);
  int wall = b.Mat(tex::Grimy(tex::Painted(Srgb(150, 160, 140), 510, 0.4f), 511, 0.3f));
  int door = b.Mat(tex::Grimy(tex::Painted(Srgb(120, 40, 30), 514, 0.3f), 515, 0.4f), 0.3f);
  b.Room({-2.8f, 0, -2}, {2.8f, 9, 14}, paint);
  // One steep flight straight up to the landing, yellow nosings on every step.
  for (int i = 0; i < 15; ++i) {
    // Each step is 0.23 deep and 0.2 high, and its box runs from the front edge back to z 8.0, so
    // the flight is solid beneath. The top step, i = 14, starts at 7.82 and reaches 3.0, level
    // with the landing that begins at 8.0.
    float z = 4.6f + 0.23f * i, y = 0.2f * (i + 1);
    b.Box({-2.8f, 0, z}, {2.8f, y, 8.0f}, step);
    // The nosing straddles the tread top, from 0.02 below it to 0.005 above, and covers only the
    // first 0.04 in z.
    b.Box({-2.8f, y - 0.02f, z}, {2.8f, y + 0.005f, z + 0.04f}, nosing);
  }
  b.Box({-2.8f, 0, 8.0f}, {2.8f, 3.0f, 14}, step);  // the landing
  // Handrails up both sides of the flight.
  for (float x : {-1.9f, 1.9f}) {
    for (int i = 0; i < 4; ++i) {
      // y0 is the tread height under the post: it works out the step index from z using the
      // flight's 4.6 start and 0.23 depth. For z 5.7: (5.7-4.6)/0.23 = 4.78, floor 4, so y0 = 0.2
      // × 5 = 1.0. If the step loop changes and this line does not, posts float or sink into the
      // treads.
      float z = 4.8f + 0.9f * i, y0 = 0.2f * (std::floor((z - 4.6f) / 0.23f) + 1);
      // Each post rises 1.0 above its tread; the posts stand at z 4.8, 5.7, 6.6 and 7.5.
      b.CylY(x, z, 0.025f, y0, y0 + 1.0f, rail);
    }
  }
  // On the landing: a concrete pier on the left, a parapet on the right, the door at the
  // back. Halfway up the flight a door on each side, set in the wall behind a pier.
  int pier = b.Box({-2.8f, 3.0f, 7.6f}, {-1.4f, 9, 8.1f}, wall);
  // The parapet comes up to a man's waist, so that a hostage behind it shows his raised
  // hands and upper body from the foot of the stairs.
  int parapet = b.Box({0.4f, 3.0f, 7.95f}, {2.8f, 3.8f, 8.1f}, wall);
  // The landing door is 1.2 wide and 2.2 high; the FIRE EXIT sign at y 5.45 sits just above its
  // top at 5.2.
  b.Box({-0.6f, 3.0f, 13.95f}, {0.6f, 5.2f, 14}, door);
  // The jambs are piers from the floor to 3.2 in the side walls. The doors beside them hang at
  // 0.8..2.9 on the left and 1.0..3.1 on the right, and the two side men are placed at those sill
  // heights.
  int left_jamb = b.Box({-2.8f, 0, 4.7f}, {-2.3f, 3.2f, 5.1f}, wall);
  int right_jamb = b.Box({2.3f, 0, 4.9f}, {2.8f, 3.2f, 5.3f}, wall);
  b.Box({-2.8f, 0.8f, 5.1f}, {-2.75f, 2.9f, 6.1f}, door);
  b.Box({2.75f, 1.0f, 5.3f}, {2.8f, 3.1f, 6.3f}, door);
  b.Lamp({0.0f, 5.5f, 6.5f}, Srgb(230, 255, 230) * 2.2f, 5, 0.3f);
  b.Lamp({-1.0f, 6.5f, 11.0f}, Srgb(230, 255, 230) * 1.6f, 4, 0.25f);
  b.Lamp({0.0f, 2.8f, 2.0f}, Srgb(230, 255, 230) * 0.9f, 3, 0.1f);
  b.Person({-0.85f, 3.0f, 8.6f}, 0.6f, {pier});
  b.Person({1.05f, 3.0f, 8.55f}, 0.5f, {parapet}, true);
  b.Person({-1.9f, 0.8f, 5.6f}, 0.5f, {left_jamb});
  b.Person({1.9f, 1.0f, 5.8f}, -0.5f, {right_jamb});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {1.6f, 6.0f, 13.95f}, 0.8f, 0.8f, "3", 0xB8B8B0, 0x202020);
    WallSign(cr, cam, {0.0f, 5.45f, 13.95f}, 1.2f, 0.28f, "FIRE EXIT", 0x10A040, 0xFFFFFF, 1.0, "Liberation Sans",
             true);
  };
  return p;
}

// Builds an office 12 by 16 with a 3.0 ceiling, a window band at the back and two rows of
// cubicles.
Place Office() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 606;
  s.camera = Camera{{0, 1.6f, 0}, 0.0f, 540, 210, 340};
  s.sky_ambient = Srgb(120, 140, 200) * 0.08f;
  s.ground_ambient = Srgb(60, 60, 80) * 0.05f;
  s.exposure = 1.3f;
  s.fog = Srgb(30, 34, 48);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.88f, 0.98f, 1.14f}, {1.04f, 1.0f, 0.92f}, 0.82f, 1.35f};
  b.Flash(0.8f);
  // After hours: most of the ceiling lights are off, the city shines in through the
  // windows at the back, monitors and a desk lamp glow.
  int room = b.Mat(tex::ByFace(tex::Grimy(tex::Tiles(Srgb(70, 75, 90), Srgb(60, 64, 76), 0.5f, 601), 611, 0.4f),
                               tex::Grimy(tex::Tiles(Srgb(190, 190, 185), Srgb(120, 120, 115), 0.6f, 602), 612, 0.3f),
                               tex::Grimy(tex::Painted(Srgb(200, 195, 180), 603, 0.3f), 613, 0.3f),
                               tex::Grimy(tex::Painted(Srgb(170, 180, 195), 604, 0.3f), 614, 0.3f)));
  b.Room({-6, 0, -2}, {6, 3.0f, 14}, room);
  // GlowTex pairs a window texture with a lambda that gives each point's glow. The lambda splits
  // the surface into cells 1/3 wide in u and 1/4 in v; a cell whose Hash is under 0.22 glows warm
  // at 0.3 + h (0.3 to 0.52), and the rest glow dim blue scaled by 0.3 + 0.5 times an Fbm value.
  int night = b.GlowTex(tex::Windows(Srgb(20, 25, 40), Srgb(30, 30, 30), Srgb(10, 12, 20), 1.8f, 2.5f, 605),
                        [](const Surf& sf) {
                          float h = Hash(int(std::floor(sf.u * 3)), int(std::floor(sf.v * 4)), 606);
                          float glow = Fbm(sf.u * 0.4f, sf.v * 0.4f, 607, 3);
                          return h < 0.22f ? Srgb(255, 200, 140) * (0.3f + h) : Srgb(30, 40, 80) * (0.3f + 0.5f * glow);
                        });
  // The window band runs from 0.9 to 2.7; the blinds cover its top 0.5 from 2.2, set 0.05 nearer
  // the camera.
  b.Box({-5.5f, 0.9f, 13.9f}, {4.5f, 2.7f, 14}, night);
  int blinds = b.Mat(tex::Lines(tex::Flat(Srgb(200, 200, 190)), Srgb(120, 120, 110), 0.08f, 0.02f, true));
  b.Box({-5.5f, 2.2f, 13.85f}, {4.5f, 2.7f, 13.9f}, blinds);
  // Cubicle panels: woven fabric between aluminium posts, with notes pinned on.
  Texture weave = tex::Grimy(tex::Concrete(Srgb(90, 100, 125), 607, 0.12f), 608, 0.35f);
  // The weave is scaled by 0.94 + 0.12 × Hash per cell of 1/140 in u and v, which gives a fine
  // speckle.
  int fabric = b.Mat([weave](const Surf& sf) {
    Color c = weave(sf) * (0.94f + 0.12f * Hash(int(std::floor(sf.u * 140)), int(std::floor(sf.v * 140)), 618));
    // u repeats every 1.2 units along the panel, and its first 3% (0.036 units) is drawn as the
    // grey post.
    const float u = sf.u / 1.2f - std::floor(sf.u / 1.2f);
    if (u < 0.03f) return Srgb(150, 150, 150);
    // cell counts 1.2-unit spans, so each span takes its note's position from Hash(cell, 1) and
    // its height from Hash(cell, 2).
    const int cell = int(std::floor(sf.u / 1.2f));
    const float h = Hash(cell, 1, 619);
    // nx is measured in the span's 0..1 fraction, so the note's centre falls between 0.25 and
    // 0.65; ny uses world height, with the centre between 0.75 and 0.95, inside the 1.2-high
    // panel.
    const float nx = u - (0.25f + 0.4f * h), ny = sf.p.y - (0.75f + 0.2f * Hash(cell, 2, 619));
    // The note is 0.1 of the span wide (0.12 units) and 0.12 tall, and it is drawn only where the
    // normal points mostly along z, so the side panels that run along z stay plain.
    if (std::fabs(nx) < 0.05f && std::fabs(ny) < 0.06f && std::fabs(sf.n.z) > 0.5f)
      return Srgb(220, 215, 190) * (0.9f + 0.1f * h);
    return c;
  });
  int trim = b.Mat(tex::Flat(Srgb(150, 150, 150)), 0.4f);
  int desk = b.Mat(tex::Planks(Srgb(150, 120, 90), 0.5f, 609), 0.3f);
  int screen = b.Mat(tex::Flat(Srgb(10, 10, 15)), 0.6f, Srgb(80, 120, 200) * 0.8f);
  int cabinet = b.Mat(
      tex::Grimy(tex::Lines(tex::Flat(Srgb(120, 125, 130)), Srgb(60, 60, 62), 0.5f, 0.02f, false), 615, 0.4f), 0.4f);
  int door = b.Mat(tex::Planks(Srgb(120, 90, 60), 0.9f, 610));
  int concrete = b.Mat(tex::Grimy(tex::Concrete(Srgb(160, 160, 155), 616, 0.2f), 617, 0.4f));
  // Cubicles: a row of panels facing us, desks and monitors behind them, more rows behind.
  std::vector<int> front;
  // cubicle builds one unit at x0 and z: a 2.4-wide front panel with a trim cap, a side panel
  // running 2.2 back along z, a desk and a screen. When keep is true, the front panel's id is
  // appended to front, and the first two Person calls read front by index.
  auto cubicle = [&](float x0, float z, bool keep) {
    int id = b.Box({x0, 0, z}, {x0 + 2.4f, 1.2f, z + 0.08f}, fabric);
    b.Box({x0, 1.2f, z - 0.01f}, {x0 + 2.4f, 1.24f, z + 0.09f}, trim);
    b.Box({x0, 0, z}, {x0 + 0.08f, 1.2f, z + 2.2f}, fabric);
    b.Box({x0 + 0.2f, 0.72f, z + 0.7f}, {x0 + 2.2f, 0.76f, z + 1.6f}, desk);
    b.Box({x0 + 0.9f, 0.76f, z + 1.3f}, {x0 + 1.5f, 1.15f, z + 1.35f}, screen);
    if (keep) front.push_back(id);
  };
  // These two keep calls fill front[0] and front[1], in this order.
  cubicle(-4.0f, 5.4f, true);
  cubicle(-1.6f, 5.4f, true);
  // The back row at z 9.6 spans x -5.2 to 4.4, and its ids are not kept.
  for (float x0 : {-5.2f, -2.8f, -0.4f, 2.0f}) cubicle(x0, 9.6f, false);
  int pillar = b.Box({1.75f, 0, 7.6f}, {2.25f, 3, 8.1f}, concrete);
  int cab = b.Box({4.1f, 0, 7.0f}, {4.9f, 1.6f, 7.6f}, cabinet);
  b.Box({4.95f, 0, 7.0f}, {5.75f, 1.6f, 7.6f}, cabinet);
  // The door on the right wall leads on to the roof stairs.
  b.Box({5.95f, 0, 11.5f}, {6, 2.2f, 12.6f}, door);
  OfficeLightsAndDesk(b);
  b.Person({-2.6f, 0, 6.3f}, 0.5f, {front[0]}, true);
  b.Person({-0.45f, 0, 6.4f}, 0.5f, {front[1]}, true);
  b.Person({1.45f, 0, 8.6f}, -0.6f, {pillar});
  b.Person({3.9f, 0, 8.2f}, -0.6f, {cab});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {-0.5f, 2.85f, 13.8f}, 2.4f, 0.22f, "ACME IMPORT - EXPORT", 0x202830, 0xC0C0C0);
    // The ROOF sign is at z 12.05, the middle of the door's 11.5..12.6, and at y 2.5, above the
    // door's top at 2.2.
    WallSign(cr, cam, {5.9f, 2.5f, 12.05f}, 0.6f, 0.2f, "ROOF", 0x10A040, 0xFFFFFF, 1.0, "Liberation Sans", true);
  };
  return p;
}

// Builds a bar with the counter along the left wall, booths on the right and the kitchen door at
// the back.
Place Bar() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 909;
  s.camera = Camera{{0.5f, 1.6f, 0}, -0.08f, 540, 215, 340};
  s.sky_ambient = Srgb(120, 80, 50) * 0.06f;
  s.ground_ambient = Srgb(60, 30, 20) * 0.05f;
  s.exposure = 1.4f;
  s.fog = Srgb(40, 26, 22);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.9f, 1.0f, 1.04f}, {1.08f, 1.0f, 0.86f}, 0.86f, 1.35f};
  b.Flash(0.7f);
  int room = b.Mat(tex::ByFace(tex::Grimy(tex::Planks(Srgb(90, 55, 35), 0.15f, 901), 907, 0.4f),
                               tex::Grimy(tex::Tiles(Srgb(120, 100, 80), Srgb(60, 45, 35), 0.6f, 908), 909, 0.6f),
                               tex::Grimy(tex::Brick(Srgb(120, 60, 40), Srgb(90, 80, 70), 902), 903, 0.5f),
                               tex::Planks(Srgb(90, 50, 30), 0.3f, 904)));
  b.Room({-5, 0, -2}, {7, 3.4f, 14}, room);
  int counter = b.Mat(tex::Planks(Srgb(110, 55, 25), 0.2f, 905), 0.6f);
  int top = b.Mat(tex::Flat(Srgb(40, 20, 10)), 0.9f);
  int shelf = b.Mat(tex::Planks(Srgb(70, 40, 20), 0.3f, 906));
  int booth = b.Mat(tex::Flat(Srgb(120, 20, 25)), 0.4f);
  int stool = b.Mat(tex::Flat(Srgb(150, 150, 155)), 0.7f);
  int door = b.Mat(tex::Flat(Srgb(160, 160, 160)), 0.5f);
  // Dark beams across the stained ceiling, a ceiling fan's glow.
  int beam = b.Mat(tex::Grimy(tex::Planks(Srgb(60, 38, 24), 0.3f, 910), 911, 0.5f));
  // z takes 1.0, 3.2, 5.4, 7.6, 9.8 and 12.0: six dark beams, each hanging 0.3 below the 3.4
  // ceiling.
  for (float z = 1.0f; z < 14; z += 2.2f) b.Box({-5, 3.1f, z}, {7, 3.4f, z + 0.25f}, beam);
  b.Lamp({0.8f, 3.0f, 6.0f}, Srgb(255, 180, 110) * 0.9f, 3.0f, 0.1f);
  // The bar counter along the left, bottles on shelves behind it.
  int bar = b.Box({-3.2f, 0, 2.5f}, {-2.2f, 1.1f, 12}, counter);
  // The top sits on the counter's 1.1 height and overhangs it by 0.1 on every side.
  b.Box({-3.3f, 1.1f, 2.4f}, {-2.1f, 1.16f, 12.1f}, top);
  b.Box({-4.95f, 0, 2}, {-4.5f, 2.6f, 13}, shelf);
  for (int i = 0; i < 40; ++i) {
    // Forty bottles run from z 2.3 to 11.66 in steps of 0.24, cycling through heights 1.25, 1.8
    // and 2.35, each 0.3 tall.
    float z = 2.3f + i * 0.24f, y = 1.25f + 0.55f * (i % 3);
    // Hash(i, 1) under 0.5 makes the bottle green; otherwise Hash(i, 2) picks brown or pale.
    Color c =
        Hash(i, 1, 907) < 0.5f ? Srgb(40, 120, 50) : (Hash(i, 2, 907) < 0.5f ? Srgb(150, 90, 30) : Srgb(180, 180, 200));
    // Each bottle calls b.Mat for its own material.
    b.CylY(-4.6f, z, 0.05f, y, y + 0.3f, b.Mat(tex::Flat(c), 0.9f));
  }
  for (float z : {3.5f, 5.5f, 7.5f, 9.5f}) {
    // Each stool is a 0.03 post up to 0.75 under a seat of radius 0.2 in the booth red.
    b.CylY(-1.8f, z, 0.03f, 0, 0.75f, stool);
    b.CylY(-1.8f, z, 0.2f, 0.75f, 0.8f, booth);
  }
  // Booths on the right.
  std::vector<int> seats;
  // Each booth is a back 1.3 high and 0.4 deep at z, with a table in the counter material from 0.7
  // to 0.76, starting 0.2 behind the back. seats collects the backs in z order, so seats[1] is the
  // booth at 7.5.
  for (float z : {4.0f, 7.5f, 11.0f}) {
    seats.push_back(b.Box({3.0f, 0, z}, {6.9f, 1.3f, z + 0.4f}, booth));
    b.Box({3.6f, 0.7f, z + 0.6f}, {6.4f, 0.76f, z + 1.6f}, counter);
  }
  int post = b.Box({1.8f, 0, 8.8f}, {2.3f, 3.4f, 9.3f}, shelf);
  b.Box({4.2f, 0, 13.95f}, {5.6f, 2.2f, 14}, door);
  for (float z : {4.0f, 8.0f}) b.Lamp({-2.7f, 2.6f, z}, Srgb(255, 170, 90) * 1.6f, 2.5f, 0.15f);
  for (float z : {5.0f, 8.5f, 12.0f}) b.Lamp({5.0f, 2.5f, z}, Srgb(255, 160, 80) * 1.3f, 2.2f, 0.15f);
  // A pink point light near the back wall, 1.4 in front of where the overlay draws THE BLUE LAMP.
  b.Point({0, 3.0f, 12.5f}, Srgb(255, 60, 120) * 1.0f, 3, false);
  // The two men at z 8.0 and 10.3 both use the same bar id as cover.
  b.Person({-3.75f, 0, 8.0f}, 0.5f, {bar}, true);
  b.Person({4.5f, 0, 8.2f}, 0.5f, {seats[1]}, true);
  b.Person({2.6f, 0, 10.0f}, -0.6f, {post});
  b.Person({-3.75f, 0, 10.3f}, 0.5f, {bar}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0, 2.4f, 13.9f}, 2.2f, 0.6f, "THE BLUE LAMP", 0x000000, 0xFF40A0, 0, "Liberation Sans", true);
    // KITCHEN is at x 4.9, the centre of the door spanning 4.2..5.6, and at y 2.45, just above the
    // door's top at 2.2.
    WallSign(cr, cam, {4.9f, 2.45f, 13.9f}, 1.2f, 0.22f, "KITCHEN", 0x202020, 0xE0E0E0);
  };
  return p;
}

// Builds a kitchen 11.5 by 13 with two steel islands, the range along the back, a back door on the
// left and a swing door to the bar.
Place Kitchen() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1010;
  s.camera = Camera{{0.5f, 1.6f, 0}, 0.0f, 540, 215, 340};
  s.sky_ambient = Srgb(200, 210, 220) * 0.1f;
  s.ground_ambient = Srgb(120, 90, 80) * 0.06f;
  s.exposure = 1.15f;
  s.fog = Srgb(50, 55, 55);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.92f, 1.02f, 1.04f}, {1.02f, 1.03f, 0.94f}, 0.8f, 1.35f};
  b.Flash(0.8f);
  int room =
      b.Mat(tex::ByFace(tex::Grimy(tex::Tiles(Srgb(140, 60, 40), Srgb(70, 50, 40), 0.3f, 1001), 1002, 0.45f),
                        tex::Grimy(tex::Tiles(Srgb(200, 200, 195), Srgb(150, 150, 145), 0.6f, 1009), 1010, 0.4f),
                        tex::Grimy(tex::Tiles(Srgb(230, 230, 225), Srgb(150, 150, 145), 0.15f, 1003), 1004, 0.35f),
                        tex::Grimy(tex::Tiles(Srgb(225, 230, 225), Srgb(150, 150, 145), 0.15f, 1005), 1006, 0.35f)));
  b.Room({-5.5f, 0, -2}, {6, 3.2f, 11}, room);
  // Brushed steel; the fronts of the units have doors and a dark kick plate at the floor.
  Texture brushed = tex::Grimy(tex::Concrete(Srgb(165, 168, 172), 1007, 0.12f), 1008, 0.35f);
  // fronts decides by world height and by u; below y 0.12 the steel is darkened to a quarter for
  // the kick plate.
  Texture fronts = [brushed](const Surf& sf) {
    Color c = brushed(sf);
    if (sf.p.y < 0.12f) return c * 0.25f;
    // u is the position within each 0.6-wide door. Its first 0.012 units (0.02 of the door) and
    // the band from 0.70 to 0.72 in height are seams drawn at 0.45; for example, sf.u = 1.205
    // gives u 0.0083, which is under 0.02, so it is a seam.
    const float u = sf.u / 0.6f - std::floor(sf.u / 0.6f);
    if (u < 0.012f / 0.6f || (sf.p.y > 0.7f && sf.p.y < 0.72f)) return c * 0.45f;
    // The handles are at 0.82..0.86 across the door and 0.45..0.62 in height, brightened by a
    // quarter.
    if (u > 0.82f && u < 0.86f && sf.p.y > 0.45f && sf.p.y < 0.62f) return c * 1.25f;  // the handles
    return c;
  };
  // brushed fills the first two ByFace slots and fronts the last two.
  int steel = b.Mat(tex::ByFace(brushed, brushed, fronts, fronts), 0.8f);
  int dark = b.Mat(tex::Grimy(tex::Concrete(Srgb(30, 30, 32), 1011, 0.2f), 1012, 0.3f), 0.4f);
  int door = b.Mat(tex::Grimy(tex::Painted(Srgb(80, 100, 90), 1013, 0.3f), 1014, 0.4f), 0.3f);
  int pan = b.Mat(tex::Flat(Srgb(60, 60, 62)), 0.8f);
  // Two steel islands, the range with its hood along the back, a tall fridge and a rack.
  int island1 = b.Box({-2.2f, 0, 4.4f}, {-0.2f, 0.92f, 6.0f}, steel);
  int island2 = b.Box({0.8f, 0, 5.0f}, {2.6f, 0.92f, 6.6f}, steel);
  // The range is a steel base up to 0.95, a dark top 0.05 thick inset 0.1 on each side, and a hood
  // from 2.2 to 2.9 that is slightly wider than the base.
  b.Box({-4.5f, 0, 9.9f}, {3.5f, 0.95f, 10.95f}, steel);
  b.Box({-4.3f, 0.95f, 10.0f}, {3.3f, 1.0f, 10.9f}, dark);
  b.Box({-4.6f, 2.2f, 9.6f}, {3.6f, 2.9f, 11}, steel);
  int fridge = b.Box({4.8f, 0, 7.0f}, {5.95f, 2.1f, 8.2f}, steel);
  int rack = b.Box({-5.45f, 0, 6.8f}, {-4.4f, 2.0f, 8.4f}, steel);
  // Five pans at x -2.0 to -0.4 in steps of 0.4 stand on island1, which spans -2.2..-0.2 and has
  // its top at 0.92.
  for (int i = 0; i < 5; ++i) b.CylY(-2.0f + i * 0.4f, 5.2f, 0.14f, 0.92f, 1.02f, pan);
  // A shelf at 1.95..2.0 that spans above both islands.
  b.Box({-2.1f, 1.95f, 4.8f}, {2.4f, 2.0f, 5.6f}, steel);
  // The back door on the left wall, with the exit sign; the swing door to the bar at the
  // back right.
  b.Box({-5.5f, 0, 8.8f}, {-5.45f, 2.2f, 9.8f}, door);
  // The jamb stands just left of the swing door (4.1..5.2) in the back wall at z 11, where the
  // room ends.
  int jamb = b.Box({3.7f, 0, 9.9f}, {4.1f, 2.4f, 10.2f}, steel);
  b.Box({4.1f, 0, 10.95f}, {5.2f, 2.2f, 11}, door);
  for (float z : {2.5f, 6.0f, 9.0f}) {
    b.Lamp({0.5f, 3.1f, z}, Srgb(235, 250, 255) * 1.5f, 3.5f, 0);
    // Each panel sits 0.055 above its lamp, under the 3.2 ceiling.
    b.Panel({0.5f, 3.155f, z}, 1.3f, 0.25f, Srgb(235, 250, 255));
  }
  b.Person({-1.2f, 0, 6.6f}, 0.5f, {island1}, true);
  b.Person({1.7f, 0, 7.2f}, 0.5f, {island2}, true);
  b.Person({4.2f, 0, 8.8f}, -0.6f, {fridge});
  b.Person({-4.0f, 0, 9.0f}, 0.6f, {rack});
  b.Person({3.5f, 0, 10.6f}, -0.6f, {jamb});
  // This flags the last spot added, the jamb man's, so it must stay after that Person call.
  p.spots.back().distant = true;
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {-1.0f, 2.55f, 9.55f}, 1.2f, 0.3f, "ORDERS", 0x303030, 0xD0D0D0);
    // The exit sign is drawn by hand: the point above the back door's centre (z 9.3, y 2.5, over
    // its 2.2 top) is projected, and a green box 32 by 14 is filled around it.
    Projected e = Project(cam, {-5.4f, 2.5f, 9.3f});
    cairo_rectangle(cr, e.x - 16, e.y - 7, 32, 14);
    cairo_set_source_rgb(cr, 0.1, 0.65, 0.25);
    cairo_fill(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    // The text starts 13 left of the centre with its baseline 4 below, so it fits inside the box.
    cairo_move_to(cr, e.x - 13, e.y + 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, "EXIT");
  };
  return p;
}

}  // namespace plink::art
