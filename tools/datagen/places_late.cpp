// The places of the second half of the raid: garage, yards, shed, site, boiler room
// and the sewer.
#include "tools/datagen/places_all.h"
#include "tools/datagen/props.h"
#include "tools/datagen/sign.h"

namespace plink::art {
namespace {

// A simple car: body, glass cabin and wheels; returns the body and cabin.
std::pair<int, int> Car(Builder& b, float x, float z, bool along_z, int paint, int glass, int tyre) {
  // The car is 1.8 wide and 4.3 long; along_z decides whether the length lies along z or along x.
  float w = 1.8f, l = 4.3f;
  float sx = along_z ? w : l, sz = along_z ? l : w;
  int body = b.Box({x - sx / 2, 0.3f, z - sz / 2}, {x + sx / 2, 1.0f, z + sz / 2}, paint);
  // The cabin keeps 90% of the width and 56% of the length; along z, cx = 0.81 and cz = 1.204, and
  // across the lane the two fractions move to the other axis.
  float cx = along_z ? sx * 0.45f : sx * 0.28f, cz = along_z ? sz * 0.28f : sz * 0.45f;
  // The cabin sits on the body's top at 1.0 and rises to 1.42.
  int cab = b.Box({x - cx, 1.0f, z - cz}, {x + cx, 1.42f, z + cz}, glass);
  // a = ±0.32 puts the axles 1.376 either side of the centre. Each axle is one cylinder of radius
  // 0.32 at height 0.32, so it touches y 0 and spans the full width plus 0.02 on each side; both
  // wheels of an axle are a single object.
  for (float a : {-0.32f, 0.32f}) {
    if (along_z) b.CylX(0.32f, z + a * l, 0.32f, x - w / 2 - 0.02f, x + w / 2 + 0.02f, tyre);
    else b.CylZ(x + a * l, 0.32f, 0.32f, z - w / 2 - 0.02f, z + w / 2 + 0.02f, tyre);
  }
  // Returns the body and cabin ids so callers can name them as cover.
  return {body, cab};
}

}  // namespace

// Builds an underground car park 28 wide with a 2.8 ceiling, two rows of pillars, six parked cars
// and daylight at the far end at z 40.
Place Garage() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 808;
  s.camera = Camera{{0, 1.5f, 0}, 0.0f, 540, 230, 340};
  s.sky_ambient = Srgb(150, 170, 160) * 0.08f;
  s.ground_ambient = Srgb(70, 70, 70) * 0.06f;
  s.exposure = 1.35f;
  s.fog = Srgb(60, 65, 62);
  s.fog_density = 0.025f;
  p.look = FilmLook{{0.9f, 1.02f, 1.0f}, {1.02f, 1.04f, 0.94f}, 0.8f, 1.35f};
  b.Flash(0.9f);
  int room = b.Mat(tex::ByFace(tex::Lines(tex::Grimy(tex::Concrete(Srgb(120, 120, 115), 801, 0.4f), 802, 0.5f),
                                          Srgb(230, 230, 220), 2.6f, 0.1f, false),
                               tex::Grimy(tex::Concrete(Srgb(130, 130, 125), 803), 804, 0.4f),
                               tex::Grimy(tex::Concrete(Srgb(125, 125, 120), 805), 806, 0.5f),
                               tex::Grimy(tex::Concrete(Srgb(125, 125, 120), 807), 808, 0.5f)));
  b.Room({-14, 0, -2}, {14, 2.8f, 40}, room);
  int concrete = b.Mat(tex::Grimy(tex::Concrete(Srgb(140, 140, 135), 809), 810, 0.5f));
  int stripe = b.Mat(tex::Hazard(Srgb(230, 190, 30), Srgb(30, 30, 30), 0.2f));
  int glass = b.GlowTex(tex::Flat(Srgb(25, 30, 35)), tex::GlassSheen(Srgb(120, 140, 130), 811), 0.9f);
  int tyre = b.Mat(tex::Flat(Srgb(18, 18, 18)));
  const Color paints[] = {Srgb(150, 20, 20), Srgb(30, 40, 70), Srgb(190, 190, 185), Srgb(40, 40, 42), Srgb(60, 90, 60)};
  // Beams across the ceiling and rows of pillars.
  for (float z = 3; z < 40; z += 6) b.Box({-14, 2.4f, z}, {14, 2.8f, z + 0.4f}, concrete);
  std::vector<int> pillars;
  // Pillars are pushed with z as the outer loop and x as the inner: pillars[0] is (-3, 6), [1] is
  // (3, 6) and [2] is (-3, 12), and the Person calls depend on that order.
  for (float z : {6.0f, 12.0f, 18.0f, 24.0f})
    for (float x : {-3.0f, 3.0f}) {
      pillars.push_back(b.Box({x - 0.3f, 0, z}, {x + 0.3f, 2.8f, z + 0.6f}, concrete));
      // The stripe box is 0.01 larger than the pillar in x and z and covers its lower 1.0, so the
      // hazard paint lies on the pillar's surface.
      b.Box({x - 0.31f, 0, z - 0.01f}, {x + 0.31f, 1.0f, z + 0.61f}, stripe);
    }
  std::vector<std::pair<int, int>> cars;
  // k counts cars across both loops and paints[k % 5] wraps, so the sixth car reuses the first
  // colour.
  int k = 0;
  // The cars lie across the lane (along_z false), 4.3 long in x; at x = ±6 they span 3.85..8.15
  // from the centre line, clear of the pillars at 2.7..3.3.
  for (float z : {8.5f, 14.5f, 20.5f})
    for (float x : {-6.0f, 6.0f})
      cars.push_back(Car(b, x, z, false, b.Mat(tex::Flat(paints[k++ % 5]), 0.8f), glass, tyre));
  // Tube lights, a cable tray and pipes under the ceiling.
  int tube = b.Glow(Srgb(230, 255, 240) * 1.6f);
  int pipe = b.Mat(tex::Grimy(tex::Concrete(Srgb(150, 150, 140), 814, 0.2f), 815, 0.5f), 0.4f);
  for (float z : {4.0f, 10.0f, 16.0f, 22.0f, 28.0f}) {
    // Lamp and tube share z, with the glowing tube 0.02 above the light, between the beams.
    b.Lamp({0, 2.6f, z}, Srgb(220, 255, 235) * 1.5f, 4, 0);
    b.Box({-0.7f, 2.62f, z - 0.06f}, {0.7f, 2.7f, z + 0.06f}, tube);
  }
  // Two pipes and a cable tray run the whole length, from z -2 to 40.
  b.CylZ(-1.8f, 2.55f, 0.09f, -2, 40, pipe);
  b.CylZ(-1.5f, 2.6f, 0.06f, -2, 40, b.Mat(tex::Grimy(tex::Flat(Srgb(180, 40, 30)), 816, 0.4f), 0.4f));
  b.Box({1.4f, 2.45f, -2}, {2.0f, 2.5f, 40},
        b.Mat(tex::Grimy(tex::Lines(tex::Flat(Srgb(120, 120, 125)), Srgb(60, 60, 60), 0.3f, 0.05f, false), 817, 0.4f),
              0.5f));
  // The ramp up to the street at the back is lit by daylight.
  int day = b.Glow(Srgb(255, 250, 235) * 2.0f);
  // A daylight box across the back wall at z 40, 6 wide and 2.4 high, with a point light of the
  // same colour 2 in front of it.
  b.Box({-3, 0, 39.9f}, {3, 2.4f, 40}, day);
  b.Point({0, 1.5f, 38}, Srgb(255, 250, 235) * 2, 5, false);
  // The pay machine in the middle of the lane.
  int machine =
      b.Box({-0.1f, 0, 7.9f}, {0.55f, 1.6f, 8.3f}, b.Mat(tex::Grimy(tex::Flat(Srgb(40, 90, 150)), 813, 0.4f), 0.5f));
  // The screen is a glowing panel 0.02 thick on the machine's near face at z 7.9.
  b.Box({0.0f, 1.0f, 7.88f}, {0.45f, 1.4f, 7.9f}, b.Glow(Srgb(120, 200, 255) * 0.8f));
  b.Person({-2.4f, 0, 7.2f}, 0.6f, {pillars[0]});
  b.Person({0.6f, 0, 8.8f}, 0.6f, {machine});
  b.Person({2.4f, 0, 7.2f}, -0.6f, {pillars[1]});
  b.Person({-2.4f, 0, 13.2f}, 0.7f, {pillars[2]});
  // This flags the last spot, the man behind pillars[2], so it must stay after that call.
  p.spots.back().distant = true;
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0, 2.2f, 39.8f}, 2.0f, 0.4f, "EXIT - STREET", 0x10A040, 0xFFFFFF);
    // The decal lies on the left wall just inside x -14; its two vectors span 6 along z and 1.2
    // downward from y 2.0.
    WallDecal(cr, cam, {-13.99f, 2.0f, 8.0f}, {0, 0, 6.0f}, {0, -1.2f, 0},
              [](cairo_t* c) { Graffiti(c, "LEVEL B1", 0xF0C020); });
    // The B1 plate sits 0.05 in front of the near face of the pillar at (-3, 6).
    WallSign(cr, cam, {-3.0f, 1.9f, 5.95f}, 0.55f, 0.4f, "B1", 0xE8E8E0, 0x202020);
  };
  return p;
}

// Builds a night container yard: two boxes with doors across the lane, stacks along the sides, a
// long double row at the back and two lamp masts.
Place ContainerYard() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1111;
  s.camera = Camera{{0, 1.7f, 0}, 0.0f, 540, 205, 340};
  s.sky = tex::NightSky(Srgb(6, 8, 22), Srgb(44, 46, 66), Srgb(80, 74, 86), 1111, 0.55f);
  s.sky_ambient = Srgb(60, 70, 110) * 0.14f;
  s.ground_ambient = Srgb(40, 40, 40) * 0.08f;
  s.exposure = 1.3f;
  s.fog = Srgb(34, 38, 52);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.88f, 0.97f, 1.12f}, {1.05f, 1.02f, 0.92f}, 0.84f, 1.35f};
  b.Flash(0.9f);
  int ground = b.Mat(
      tex::Grimy(tex::Lines(tex::Asphalt(Srgb(80, 80, 78), 1101), Srgb(200, 180, 60), 12, 0.15f, true), 1102, 0.45f),
      0.35f);
  b.Backdrop({-60, -1, -5}, {60, 0, 120}, ground);
  const Color cols[] = {Srgb(170, 40, 30), Srgb(30, 80, 140), Srgb(40, 110, 60), Srgb(200, 140, 30),
                        Srgb(120, 120, 125)};
  // material makes a new corrugated material on each call; c picks the colour by c % 5 and shifts
  // both seeds, so two boxes of one colour with different c still have different patterns.
  auto material = [&](int c) {
    return b.Mat(tex::Grimy(tex::Corrugated(cols[c % 5], 1103 + c, 0.14f), 1110 + c, 0.5f), 0.2f);
  };
  auto container = [&](float x, float y, float z, bool along_z, int c) {
    // The sizes are those of a standard 20-foot box: 6.06 long, 2.44 wide and 2.59 high; along_z
    // turns the length onto z.
    float sx = along_z ? 2.44f : 6.06f, sz = along_z ? 6.06f : 2.44f;
    return b.Box({x, y, z}, {x + sx, y + 2.59f, z + sz}, material(c));
  };
  // One across the lane, with its doors on the end the camera sees.
  auto with_doors = [&](float x, float y, float z, int c, ContainerEnd end, float ajar = 0) {
    // with_doors always lays the box across the lane, 6.06 long in x; end picks which x end gets
    // the doors, which are tinted to 0.8 of the body colour, and ajar is passed through.
    return ContainerWithDoors(b, {x, y, z}, {x + 6.06f, y + 2.59f, z + 2.44f}, material(c), end, cols[c % 5] * 0.8f,
                              ajar);
  };
  // Two boxes across the lane, stacks along the sides, rows of them at the back; the
  // upper one on the left stands open, above the men's heads.
  const ContainerParts left = with_doors(-8.0f, 0, 5.2f, 0, ContainerEnd::PlusX);
  // Stacked on left at y 2.59, its full height; 1.1 is the only ajar value other than the default
  // 0.
  with_doors(-8.0f, 2.59f, 5.2f, 1, ContainerEnd::PlusX, 1.1f);
  const ContainerParts right = with_doors(2.6f, 0, 6.5f, 2, ContainerEnd::MinusX);
  container(-9.5f, 0, 12, true, 3);
  container(-3.0f, 0, 16, false, 3);
  // Placed at y 2.59, the height of the box below, so it sits on top of it.
  container(-3.0f, 2.59f, 16, false, 4);
  container(5.5f, 0, 14, false, 1);
  // A box truck waiting to be loaded, seen between the stacks.
  BoxTruck(b, 4.2f, 22.6f, -1, Srgb(150, 30, 26), Srgb(190, 188, 180));
  // Ten boxes per row, 6.3 apart starting at x -30, so neighbours have a 0.24 gap and the row ends
  // at 32.76. The upper row adds 3 to c, so box i is colour i % 5 below and (i + 3) % 5 on top.
  for (int i = 0; i < 10; ++i) container(-30 + i * 6.3f, 0, 34, false, i);
  for (int i = 0; i < 10; ++i) container(-30 + i * 6.3f, 2.59f, 34, false, i + 3);
  int pole = b.Mat(tex::Flat(Srgb(90, 90, 95)), 0.3f);
  for (float x : {-10.0f, 10.0f}) {
    // The masts are 9 tall at x ±10; each lamp hangs at the top, 0.5 nearer the camera than its
    // pole.
    b.CylY(x, 26, 0.15f, 0, 9, pole);
    b.Lamp({x, 9, 25.5f}, Srgb(255, 240, 210) * 9, 14, 0.35f);
  }
  b.Lamp({-1.5f, 5.5f, 9.5f}, Srgb(255, 200, 140) * 1.4f, 5, 0.15f);
  // Sacks on a pallet in the lane.
  // Cement sacks stacked on a pallet: seams between the bags, dust on them.
  int sack = b.Mat(tex::Grimy(
      tex::Lines(tex::Lines(tex::Concrete(Srgb(150, 140, 115), 1121, 0.3f), Srgb(70, 64, 52), 0.22f, 0.025f, true),
                 Srgb(80, 72, 60), 0.55f, 0.03f, false),
      1122, 0.5f));
  // The pallet is 0.14 high, and the sacks start on its top.
  b.Box({-0.65f, 0, 4.55f}, {0.85f, 0.14f, 5.45f}, b.Mat(tex::Planks(Srgb(130, 100, 65), 0.1f, 1123)));
  int sacks = b.Box({-0.6f, 0.14f, 4.6f}, {0.8f, 1.1f, 5.4f}, sack);
  b.Person({-1.4f, 0, 8.4f}, 0.65f, {left.box, left.doors});
  b.Person({2.1f, 0, 9.5f}, -0.65f, {right.box, right.doors});
  // This man stands on top of right at y 2.59; (4.0, 7.7) lies inside its footprint of 2.6..8.66
  // by 6.5..8.94.
  b.Person({4.0f, 2.59f, 7.7f}, 0.5f, {right.box, right.doors}, true);
  b.Person({0.1f, 0, 6.0f}, 0.5f, {sacks}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    // On the near face of the back box at z 16, 0.05 in front of it and centred at x 0.
    WallSign(cr, cam, {0.0f, 2.2f, 15.95f}, 2.2f, 0.5f, "MSKU 447031", 0x000000, 0xD0D0D0, 0);
    // A decal on right's near face at z 6.5, 0.02 in front of it, 1.6 wide and 0.9 tall.
    WallDecal(cr, cam, {2.8f, 2.1f, 6.48f}, {1.6f, 0, 0}, {0, -0.9f, 0},
              [](cairo_t* c) { Graffiti(c, "KINGS", 0xC8C8C8); });
  };
  return p;
}

// Builds night sidings: four tracks, two trains of two wagons each, a signal, a floodlight mast
// and a relay hut.
Place TrainYard() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1212;
  s.camera = Camera{{0, 1.7f, 0}, 0.0f, 540, 200, 340};
  // Night over the sidings: a floodlight mast, the signal, the glow of the town on the
  // low clouds.
  s.sky = tex::NightSky(Srgb(8, 9, 18), Srgb(58, 50, 56), Srgb(110, 86, 74), 1212, 0.42f);
  s.sky_ambient = Srgb(70, 80, 120) * 0.14f;
  s.ground_ambient = Srgb(60, 50, 40) * 0.08f;
  s.fog = Srgb(40, 38, 46);
  s.fog_density = 0.018f;
  s.exposure = 1.35f;
  p.look = FilmLook{{0.9f, 0.96f, 1.1f}, {1.08f, 1.0f, 0.86f}, 0.84f, 1.35f};
  b.Flash(0.9f);
  b.Sun(Normalize({-0.4f, 0.7f, -0.3f}), Srgb(110, 125, 170) * 0.22f);
  int ballast = b.Mat(tex::Grimy(tex::Gravel(Srgb(105, 98, 90), 1201, 0.06f), 1211, 0.4f));
  int sleeper = b.Mat(tex::Grimy(
      tex::Lines(tex::Gravel(Srgb(90, 84, 76), 1202, 0.05f), Srgb(62, 46, 34), 0.6f, 0.26f, false), 1213, 0.4f));
  int rail = b.Mat(tex::Grimy(tex::Flat(Srgb(120, 110, 100)), 1214, 0.4f), 0.9f);
  b.Backdrop({-80, -1, -5}, {80, 0, 200}, ballast);
  // Four tracks at x -4.5, 0.8, 6 and 11, each with a sleeper bed 2.6 wide and 0.03 thick and two
  // rails 0.07 wide and 0.12 high whose inner faces are 1.36 apart.
  for (float x : {-4.5f, 0.8f, 6.0f, 11.0f}) {
    b.Backdrop({x - 1.3f, 0, -5}, {x + 1.3f, 0.03f, 200}, sleeper);
    b.Box({x - 0.75f, 0.03f, -5}, {x - 0.68f, 0.15f, 200}, rail);
    b.Box({x + 0.68f, 0.03f, -5}, {x + 0.75f, 0.15f, 200}, rail);
  }
  std::vector<int> wagons;
  int wheel = b.Mat(tex::Grimy(tex::Flat(Srgb(40, 35, 30)), 1215, 0.4f), 0.4f);
  // wagon builds a body 3 wide from 1.0 to 4.2, two axles 1.2 in from each end whose wheels of
  // radius 0.45 reach y 0, an underframe, and buffer beams 0.3 beyond each end, then returns the
  // body id.
  auto wagon = [&](float x, float z, float length, Color c, uint32_t seed) {
    // seed drives the corrugation and seed + 1 the grime.
    int m = b.Mat(tex::Grimy(tex::Corrugated(c, seed, 0.3f), seed + 1, 0.6f), 0.15f);
    int id = b.Box({x - 1.5f, 1.0f, z}, {x + 1.5f, 4.2f, z + length}, m);
    for (float dz : {1.2f, length - 1.2f}) b.CylX(0.45f, z + dz, 0.45f, x - 1.0f, x + 1.0f, wheel);
    b.Box({x - 1.2f, 0.5f, z + 0.5f}, {x + 1.2f, 1.0f, z + length - 0.5f}, wheel);
    b.Box({x - 1.3f, 0.9f, z - 0.3f}, {x + 1.3f, 1.1f, z}, wheel);  // the buffer beams
    b.Box({x - 1.3f, 0.9f, z + length}, {x + 1.3f, 1.1f, z + length + 0.3f}, wheel);
    return id;
  };
  // Two trains of wagons, each with a gap between two of its wagons to hide in.
  wagons.push_back(wagon(-4.5f, 2.6f, 5.0f, Srgb(150, 60, 35), 1203));
  wagons.push_back(wagon(-4.5f, 8.4f, 12.0f, Srgb(60, 110, 70), 1207));
  wagons.push_back(wagon(6.0f, 3.3f, 5.0f, Srgb(50, 90, 140), 1205));
  wagons.push_back(wagon(6.0f, 9.1f, 12.0f, Srgb(120, 110, 60), 1209));
  int signal = b.Mat(tex::Grimy(tex::Flat(Srgb(40, 40, 40)), 1216, 0.4f), 0.3f);
  b.CylY(2.6f, 22, 0.1f, 0, 4.5f, signal);
  // The red lamp sits 0.1 toward the camera from the post at z 22, and the point light sits 0.4
  // further toward it.
  b.Sphere({2.6f, 4.3f, 21.9f}, 0.15f, b.Glow(Srgb(255, 30, 20) * 2));
  b.Point({2.6f, 4.3f, 21.5f}, Srgb(255, 40, 30) * 0.8f, 3, false);
  // The floodlight mast behind the right-hand train and a lamp on the relay hut.
  b.CylY(8.5f, 14.0f, 0.15f, 0, 14, signal);
  // The lamp is 0.4 left of the mast and 0.5 in front of it, just under its top at 14.
  b.Lamp({8.1f, 13.5f, 13.5f}, Srgb(255, 185, 110) * 10, 14, 0.3f);
  int shed = b.Mat(tex::Grimy(tex::Brick(Srgb(130, 90, 70), Srgb(120, 115, 110), 1209), 1210, 0.5f));
  b.Backdrop({-60, 0, 60}, {60, 9, 64}, shed);
  // The hut spans x 1.0..2.2; its door is on the x 2.2 face, and the lamp stands 0.2 beyond that
  // face.
  int hut = b.Box({1.0f, 0, 6.2f}, {2.2f, 2.4f, 7.2f}, shed);
  b.Box({2.2f, 0, 6.45f}, {2.22f, 2.0f, 7.0f}, signal);  // its door
  b.Lamp({2.4f, 2.5f, 6.7f}, Srgb(255, 210, 150) * 1.4f, 2.5f, 0.1f);
  int cabinet = b.Box({-1.6f, 0, 6.0f}, {-0.4f, 1.5f, 6.6f}, signal);
  b.Person({-3.6f, 0, 8.0f}, 0.7f, {wagons[0]});
  b.Person({-1.0f, 0, 7.2f}, 0.5f, {cabinet}, true);
  b.Person({0.6f, 0, 7.8f}, -0.7f, {hut});
  b.Person({5.3f, 0, 8.7f}, -0.7f, {wagons[2]});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    // On the brick backdrop at z 60, 0.1 in front of it.
    WallSign(cr, cam, {0, 6.5f, 59.9f}, 6.0f, 1.0f, "YARD 7 - NORTH SIDINGS", 0x8A8678, 0x181818);
  };
  return p;
}

// Builds a locomotive shed with two roads, a loco on the left, and a bench and high windows on the
// right wall.
Place EngineShed() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1313;
  s.camera = Camera{{0.5f, 1.7f, 0}, 0.0f, 520, 210, 340};
  s.sky_ambient = Srgb(140, 150, 170) * 0.08f;
  s.ground_ambient = Srgb(60, 50, 40) * 0.05f;
  s.exposure = 1.3f;
  s.fog = Srgb(60, 62, 70);
  s.fog_density = 0.035f;
  p.look = FilmLook{{0.9f, 0.98f, 1.1f}, {1.06f, 1.0f, 0.9f}, 0.82f, 1.37f};
  b.Flash(0.9f);
  // Night in the shed: moonlight through the high windows, a work lamp over the bench,
  // the loco's headlamp, and oil and soot on everything.
  int room =
      b.Mat(tex::ByFace(tex::Grimy(tex::Grimy(tex::Concrete(Srgb(95, 90, 85), 1301, 0.5f), 1302, 0.7f), 1310, 0.5f),
                        tex::Grimy(tex::Corrugated(Srgb(60, 60, 66), 1311, 0.4f), 1312, 0.6f),
                        tex::Grimy(tex::Brick(Srgb(120, 80, 60), Srgb(110, 100, 95), 1303), 1304, 0.6f),
                        tex::Grimy(tex::Brick(Srgb(115, 80, 62), Srgb(110, 100, 95), 1305), 1306, 0.6f)));
  b.Room({-8, 0, -2}, {8, 9, 26}, room);
  int loco =
      b.Mat(tex::Grimy(tex::Lines(tex::Concrete(Srgb(30, 70, 45), 1313, 0.15f), Srgb(200, 170, 40), 1.5f, 0.12f, true),
                       1307, 0.6f),
            0.2f);
  int cab_glass = b.GlowTex(tex::Flat(Srgb(20, 25, 28)), tex::GlassSheen(Srgb(60, 70, 100), 1314), 0.9f);
  int yellow = b.Mat(tex::Grimy(tex::Hazard(Srgb(230, 190, 30), Srgb(30, 30, 30), 0.2f), 1315, 0.5f));
  int drum = b.Mat(tex::Grimy(tex::Corrugated(Srgb(30, 60, 130), 1308, 0.1f), 1316, 0.5f), 0.4f);
  int bench = b.Mat(tex::Planks(Srgb(100, 80, 60), 0.2f, 1309));
  int steel = b.Mat(tex::Grimy(tex::Concrete(Srgb(80, 85, 90), 1317, 0.15f), 1318, 0.5f), 0.4f);
  int rail = b.Mat(tex::Grimy(tex::Flat(Srgb(110, 100, 90)), 1319, 0.4f), 0.9f);
  // Two roads at x -4.3 and 3.7, with the same rail spacing as the sidings.
  for (float x : {-4.3f, 3.7f}) {
    b.Box({x - 0.75f, 0, -2}, {x - 0.68f, 0.12f, 26}, rail);
    b.Box({x + 0.68f, 0, -2}, {x + 0.75f, 0.12f, 26}, rail);
  }
  // The locomotive on the left road, its cab at our end with the side door open.
  b.Box({-5.8f, 1.0f, 5.5f}, {-2.8f, 4.0f, 25}, loco);
  b.Box({-5.8f, 4.0f, 5.5f}, {-2.8f, 4.5f, 9.5f}, loco);
  b.Box({-5.6f, 2.6f, 5.45f}, {-3.0f, 3.6f, 5.5f}, cab_glass);
  b.Box({-5.9f, 0.9f, 5.4f}, {-2.7f, 1.3f, 5.5f}, yellow);
  b.Box({-5.5f, 0.3f, 6.0f}, {-3.1f, 1.0f, 24.5f}, steel);
  b.Lamp({-4.3f, 3.9f, 5.3f}, Srgb(255, 240, 200) * 1.2f, 3.0f, 0.1f);  // the headlamp
  // The jamb and the near-black doorway are on the loco's right side (x -2.8) at the cab end; the
  // man there is placed at y 1.3, the bottom of the doorway.
  int cab_jamb = b.Box({-2.85f, 1.3f, 6.2f}, {-2.7f, 3.9f, 6.45f}, loco);
  b.Box({-2.79f, 1.3f, 6.45f}, {-2.78f, 3.6f, 7.4f}, b.Mat(tex::Flat(Srgb(12, 12, 14))));  // the open doorway
  // The tall tool cabinet the chainsaw man waits behind, a column, drums, the bench.
  int locker = b.Box({-0.3f, 0, 6.4f}, {0.7f, 2.0f, 6.9f}, steel);
  b.Box({-0.25f, 0.9f, 6.38f}, {0.65f, 0.95f, 6.4f}, yellow);
  int column = b.Box({-2.0f, 0, 6.6f}, {-1.6f, 9, 7.0f}, steel);
  // Only the first drum's id is kept, and it is the one the Person at x 3.6 names.
  int drums = b.CylY(3.3f, 6.6f, 0.35f, 0, 0.95f, drum);
  b.CylY(4.0f, 6.8f, 0.35f, 0, 0.95f, drum);
  b.CylY(3.65f, 7.4f, 0.35f, 0, 0.95f, drum);
  b.Box({4.8f, 0, 11}, {7.3f, 1.0f, 12.2f}, bench);
  b.Box({7.3f, 0, 15}, {7.95f, 2.2f, 16.5f}, steel);
  // Moonlight through the high windows; the work lamp over the bench; the doors at the end.
  for (float z : {6.0f, 14.0f, 22.0f}) b.Lamp({7.5f, 8.0f, z}, Srgb(170, 190, 255) * 2.2f, 7, 0.2f);
  int window = b.Glow(Srgb(150, 170, 230) * 0.9f);
  for (float z : {5.0f, 13.0f, 21.0f}) b.Box({7.95f, 6.0f, z}, {8, 8.5f, z + 2}, window);
  b.Lamp({6.0f, 2.2f, 11.4f}, Srgb(255, 200, 130) * 1.8f, 3.0f, 0.08f);
  int doors = b.Glow(Srgb(120, 130, 160) * 0.6f);
  // The end doors are a glowing panel at the far wall at z 26, 6 wide and 7 high; the overlay's
  // sign sits at their centre x of 1.5, at 7.3, just above their top.
  b.Box({-1.5f, 0, 25.9f}, {4.5f, 7, 26}, doors);
  b.Person({1.3f, 0, 7.4f}, 0.7f, {locker});
  b.Person({-1.2f, 0, 7.5f}, 0.6f, {column});
  b.Person({3.6f, 0, 8.1f}, 0.5f, {drums}, true);
  b.Person({-2.2f, 1.3f, 6.8f}, 0.5f, {cab_jamb});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {1.5f, 7.3f, 25.9f}, 5.0f, 0.8f, "ROAD 2  -  NO ENTRY", 0x8C887E, 0x801010);
  };
  return p;
}

// Builds a building site at night: a bare frame of columns and slabs, scaffolds on both sides, and
// men on the ground and on the first slab.
Place ConstructionSite() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1414;
  s.camera = Camera{{0, 1.7f, 0}, 0.0f, 540, 215, 340};
  s.sky = tex::NightSky(Srgb(8, 8, 20), Srgb(60, 48, 56), Srgb(100, 76, 70), 1414, 0.5f);
  s.sky_ambient = Srgb(80, 80, 110) * 0.14f;
  s.ground_ambient = Srgb(60, 50, 40) * 0.08f;
  s.exposure = 1.3f;
  s.fog = Srgb(48, 44, 50);
  s.fog_density = 0.02f;
  p.look = FilmLook{{0.9f, 0.96f, 1.1f}, {1.08f, 1.02f, 0.88f}, 0.84f, 1.35f};
  b.Flash(0.9f);
  int mud = b.Mat(tex::Grimy(tex::Gravel(Srgb(110, 95, 75), 1401, 0.09f), 1402, 0.5f), 0.15f);
  int slab = b.Mat(tex::Grimy(tex::Grimy(tex::Concrete(Srgb(150, 148, 140), 1403), 1404, 0.5f), 1408, 0.4f));
  int scaffold = b.Mat(tex::Grimy(tex::Flat(Srgb(160, 160, 165)), 1409, 0.3f), 0.5f);
  int board = b.Mat(tex::Planks(Srgb(160, 130, 80), 0.22f, 1405));
  int blocks = b.Mat(tex::Grimy(tex::Brick(Srgb(160, 160, 155), Srgb(120, 118, 110), 1406, 0.4f, 0.2f), 1407, 0.3f));
  int orange = b.Mat(tex::Grimy(tex::Flat(Srgb(230, 110, 20)), 1410, 0.5f), 0.4f);
  int skip_yellow = b.Mat(tex::Grimy(tex::Corrugated(Srgb(200, 160, 30), 1411, 0.25f), 1412, 0.6f), 0.3f);
  b.Backdrop({-60, -1, -5}, {60, 0, 120}, mud);
  // The bare concrete frame of the new building: columns under the floor slabs, the
  // first floor's edge in front of us.
  for (float x = -9; x <= 9; x += 3)
    for (float z : {8.6f, 14.0f}) b.Box({x - 0.3f, 0, z}, {x + 0.3f, 9, z + 0.6f}, slab);
  // The columns stand at x -9 to 9 every 3, seven per row, in rows at z 8.6 and 14.0, all 9 tall.
  // The slabs are 0.3 thick with tops at 3, 6 and 9 over z 8..16, so the first floor's top is at y
  // 3.0, where stack1, stack2 and the upper men stand.
  for (float y : {3.0f, 6.0f, 9.0f}) b.Box({-10, y - 0.3f, 8.0f}, {10, y, 16}, slab);
  // Scaffolding up the sides.
  for (float x : {-9.0f, -7.0f, -5.0f, 5.0f, 7.0f, 9.0f}) b.CylY(x, 7.6f, 0.04f, 0, 9, scaffold);
  for (float y : {1.0f, 3.6f, 6.6f})
    for (float side : {-1.0f, 1.0f}) {
      // The ledgers along x reach 0.2 past the outer standards (-9.2..-4.8 and 4.8..9.2); each
      // board sits 0.05 above its ledger and runs from 7.2 to 7.9 in z.
      b.CylX(y, 7.6f, 0.04f, side < 0 ? -9.2f : 4.8f, side < 0 ? -4.8f : 9.2f, scaffold);
      b.Box({side < 0 ? -9.0f : 5.0f, y + 0.05f, 7.2f}, {side < 0 ? -5.0f : 9.0f, y + 0.1f, 7.9f}, board);
    }
  // On the first floor, stacks of blocks waiting to be laid.
  int stack1 = b.Box({-2.3f, 3.0f, 8.1f}, {-0.7f, 3.9f, 8.5f}, blocks);
  int stack2 = b.Box({1.2f, 3.0f, 8.1f}, {2.8f, 3.9f, 8.5f}, blocks);
  // On the ground: blocks on a pallet, the skip, the mixer, a site lamp.
  int pallet = b.Box({-3.5f, 0, 5.6f}, {-1.7f, 1.2f, 6.2f}, blocks);
  int skip = b.Box({-0.6f, 0, 5.4f}, {1.2f, 1.1f, 6.2f}, skip_yellow);
  // The mixer drum runs from 0.3 to 1.2 with radius 0.7.
  int mixer = b.CylY(2.4f, 6.4f, 0.7f, 0.3f, 1.2f, orange);
  b.Lamp({-6, 4, 6}, Srgb(255, 250, 230) * 3.5f, 7, 0.12f);
  b.Lamp({5.5f, 3.5f, 6.5f}, Srgb(255, 240, 210) * 2.5f, 6, 0.12f);
  b.Lamp({0.0f, 5.5f, 11.0f}, Srgb(255, 220, 170) * 1.6f, 5, 0.1f);
  // A work light on its stand at the back, aimed over the site.
  const int stand = b.Mat(tex::Flat(Srgb(40, 40, 40)), 0.3f);
  // The stand is 2.5 tall, with its lamp 0.1 above it and 0.1 nearer the camera.
  b.CylY(0.8f, 16.0f, 0.04f, 0, 2.5f, stand);
  b.Lamp({0.8f, 2.6f, 15.9f}, Srgb(255, 245, 225) * 2.0f, 5, 0.21f);
  b.Person({-2.6f, 0, 6.6f}, 0.5f, {pallet}, true);
  b.Person({0.3f, 0, 6.8f}, 0.5f, {skip}, true);
  b.Person({2.4f, 0, 7.2f}, 0.5f, {mixer}, true);
  b.Person({-1.5f, 3.0f, 8.7f}, 0.5f, {stack1}, true);
  b.Person({2.0f, 3.0f, 8.7f}, 0.5f, {stack2}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    // The sign hangs on the left scaffold, 0.05 in front of the boards that start at z 7.2.
    WallSign(cr, cam, {-7.0f, 2.2f, 7.15f}, 2.4f, 0.6f, "DANGER - KEEP OUT", 0xB8A020, 0x101010);
  };
  return p;
}

// Builds a boiler room with two boilers, overhead pipes, a furnace at the far wall and a floor
// hatch near the camera.
Place BoilerRoom() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1515;
  s.camera = Camera{{0, 1.6f, 0}, 0.0f, 520, 220, 340};
  s.sky_ambient = Srgb(120, 100, 80) * 0.05f;
  s.ground_ambient = Srgb(60, 40, 30) * 0.04f;
  s.exposure = 1.45f;
  s.fog = Srgb(60, 46, 38);
  s.fog_density = 0.045f;
  p.look = FilmLook{{0.96f, 0.96f, 1.04f}, {1.1f, 1.0f, 0.82f}, 0.86f, 1.37f};
  b.Flash(0.8f);
  int room =
      b.Mat(tex::ByFace(tex::Grimy(tex::Grimy(tex::Concrete(Srgb(90, 85, 80), 1501, 0.5f), 1502, 0.7f), 1510, 0.5f),
                        tex::Grimy(tex::Concrete(Srgb(50, 48, 45), 1511, 0.3f), 1512, 0.6f),
                        tex::Grimy(tex::Painted(Srgb(120, 120, 100), 1503, 0.6f), 1504, 0.6f),
                        tex::Grimy(tex::Brick(Srgb(110, 70, 55), Srgb(90, 85, 80), 1505), 1506, 0.6f)));
  b.Room({-7, 0, -2}, {7, 5.5f, 16}, room);
  int tank = b.Mat(tex::Grimy(tex::Corrugated(Srgb(120, 50, 40), 1507, 0.6f), 1508, 0.5f), 0.4f);
  int pipe = b.Mat(tex::Grimy(tex::Concrete(Srgb(140, 140, 130), 1513, 0.15f), 1509, 0.5f), 0.5f);
  int red = b.Mat(tex::Grimy(tex::Flat(Srgb(160, 30, 20)), 1514, 0.4f), 0.5f);
  int furnace = b.Mat(tex::Grimy(tex::Concrete(Srgb(30, 30, 30), 1515, 0.2f), 1516, 0.4f), 0.3f);
  int fire = b.Glow(Srgb(255, 120, 30) * 2.5f);
  // Two big boilers lying along the room, their far ends level with the men.
  int b1 = b.CylZ(-4.0f, 1.5f, 1.5f, 2.5f, 7.4f, tank);
  int b2 = b.CylZ(4.3f, 1.5f, 1.5f, 3.0f, 8.0f, tank);
  // x is tied to height as -6.2 + y, so the three pipes run at x -1.8, -1.4 and -1.1; the highest,
  // at 5.1, has its top at 5.25, under the 5.5 ceiling.
  for (float y : {4.4f, 4.8f, 5.1f}) b.CylZ(-6.2f + y, y, 0.15f, -2, 16, pipe);
  // Two cross pipes along x at z 9.
  for (float y : {4.2f, 4.7f}) b.CylX(y, 9, 0.12f, -7, 7, pipe);
  int manifold = b.Box({-1.2f, 0, 6.2f}, {1.0f, 1.25f, 6.9f}, pipe);
  // A riser from the manifold's top at 1.25 to the ceiling, at the manifold's middle depth, z
  // 6.55.
  b.CylY(-1.0f, 6.55f, 0.1f, 1.25f, 5.5f, red);
  b.Box({-1.5f, 0, 14.5f}, {1.5f, 2.6f, 15.95f}, furnace);
  // The fire panel stands 0.05 in front of the furnace face at 14.5, and the point light 0.7
  // further forward; it is the only Point call in these places that passes true.
  b.Box({-0.9f, 0.5f, 14.45f}, {0.9f, 1.5f, 14.5f}, fire);
  b.Point({0, 1.0f, 13.8f}, Srgb(255, 130, 40) * 4, 5, true);
  b.Lamp({0, 5.0f, 5}, Srgb(255, 220, 170) * 1.2f, 4, 0.12f);
  b.Lamp({3, 5.0f, 11}, Srgb(255, 220, 170) * 1.0f, 4, 0.12f);
  b.Person({-2.5f, 0, 8.1f}, 0.7f, {b1});
  b.Person({0.0f, 0, 7.5f}, 0.5f, {manifold}, true);
  b.Person({2.8f, 0, 8.7f}, -0.7f, {b2});
  int cart = b.Box({1.3f, 0, 4.6f}, {2.9f, 1.0f, 5.2f}, red);
  b.Person({2.1f, 0, 5.9f}, 0.5f, {cart}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {3.0f, 3.2f, 15.9f}, 1.6f, 0.5f, "HIGH PRESSURE", 0xB8A020, 0x101010);
  };
  // The hatch down into the tunnels, open at our feet.
  FloorHatch(b, -0.7f, 0.7f, 3.6f, 4.6f, 0, Srgb(200, 165, 30));
  return p;
}

// Builds a brick sewer: a water channel down the middle, walkways on both sides, and piers, a
// fallen slab, junk and two wall ledges as cover.
Place Sewer() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1616;
  s.camera = Camera{{0.9f, 1.6f, 0}, 0.0f, 520, 220, 340};
  s.sky_ambient = Srgb(90, 110, 100) * 0.025f;
  s.ground_ambient = Srgb(40, 50, 40) * 0.02f;
  s.exposure = 1.5f;
  s.fog = Srgb(15, 20, 18);
  s.fog_density = 0.05f;
  p.look = FilmLook{{0.9f, 1.02f, 1.0f}, {1.06f, 1.02f, 0.86f}, 0.8f, 1.37f};
  b.Flash(0.9f);
  int brick = b.Mat(tex::Grimy(tex::Brick(Srgb(110, 80, 60), Srgb(80, 80, 70), 1601, 0.24f, 0.08f), 1602, 0.7f), 0.2f);
  // The tunnel is made as an Object and added to the scene directly, not through Builder. Its
  // centre line is at y 1.0 from z -5 to 80 with radius 3.4, so the crown is at 4.4; both flags
  // are cleared before s.Add.
  Object tunnel{Shape::TunnelZ, {0, 1.0f, -5}, {0, 1.0f, 80}, 3.4f, brick};
  tunnel.casts_shadow = false;
  tunnel.occluder = false;
  s.Add(tunnel);
  int water = b.Mat(tex::Grimy(tex::Concrete(Srgb(30, 45, 35), 1603, 0.3f), 1607, 0.5f), 1.0f);
  int walk = b.Mat(tex::Grimy(tex::Grimy(tex::Concrete(Srgb(100, 100, 92), 1604), 1605, 0.6f), 1608, 0.5f));
  int pipe = b.Mat(tex::Grimy(tex::Concrete(Srgb(100, 90, 70), 1609, 0.2f), 1606, 0.6f), 0.4f);
  int grate = b.Mat(
      tex::Grimy(tex::Lines(tex::Flat(Srgb(60, 58, 52)), Srgb(20, 20, 18), 0.12f, 0.05f, true), 1610, 0.5f), 0.5f);
  // The water's top is at -0.4, 0.4 below the walkways' top at 0. At y 0 the tunnel lies sqrt(3.4²
  // - 1²) ≈ 3.25 from the centre, inside the walkways' outer edge at 4.
  b.Backdrop({-1.2f, -2.5f, -5}, {1.2f, -0.4f, 80}, water);
  b.Backdrop({-4, -2.5f, -5}, {-1.2f, 0, 80}, walk);
  b.Backdrop({1.2f, -2.5f, -5}, {4, 0, 80}, walk);
  b.CylZ(-2.8f, 2.6f, 0.25f, -5, 80, pipe);
  b.CylZ(2.9f, 3.4f, 0.18f, -5, 80, pipe);
  for (float z : {5.0f, 14.0f, 23.0f, 32.0f}) b.Lamp({2.9f, 3.0f, z}, Srgb(255, 210, 130) * 1.8f, 3.5f, 0.18f);
  b.Lamp({-2.6f, 3.4f, 9.0f}, Srgb(200, 255, 210) * 0.9f, 3.0f, 0.08f);
  // Brick piers of side arches, a heap of junk, a slab fallen into the channel and two
  // maintenance ledges up the walls give cover.
  std::vector<int> piers;
  // piers alternates left and right for each z; the right piers are 3 further back (9, 17, 25),
  // and piers[0] is the left one at z 6.
  for (float z : {6.0f, 14.0f, 22.0f}) {
    piers.push_back(b.Box({-3.4f, 0, z}, {-2.5f, 3.2f, z + 0.8f}, brick));
    piers.push_back(b.Box({2.5f, 0, z + 3}, {3.4f, 3.2f, z + 3.8f}, brick));
  }
  int junk = b.Box({1.4f, 0, 5.9f}, {2.6f, 1.0f, 6.6f}, pipe);
  // The slab's bottom is the water's top at -0.4, and the man behind it is placed at that level.
  int slab = b.Box({-0.9f, -0.4f, 7.3f}, {0.3f, 0.75f, 7.8f}, walk);
  // The ledges are low enough that a man standing on one clears the vault.
  b.Box({-3.3f, 1.1f, 8.6f}, {-1.3f, 1.2f, 10.4f}, grate);
  // Each ledge is a grate 0.1 thick at 1.1..1.2 with a rail 0.9 high along its near edge; the
  // rail's id is that ledge man's cover, and he stands at 1.2.
  int rail_left = b.Box({-3.3f, 1.2f, 8.5f}, {-1.3f, 2.1f, 8.6f}, grate);
  b.Box({1.9f, 1.1f, 9.2f}, {3.3f, 1.2f, 11.0f}, grate);
  int rail_right = b.Box({1.9f, 1.2f, 9.1f}, {3.3f, 2.1f, 9.2f}, grate);
  // x < 0 picks the left ledge's front z of 8.55, otherwise the right one's 9.15; the legs run
  // from 0 up to the ledge's underside at 1.1.
  for (float x : {-3.2f, -1.4f, 2.0f, 3.2f}) b.CylY(x, x < 0 ? 8.55f : 9.15f, 0.03f, 0.0f, 1.1f, pipe);
  b.Person({-2.0f, 0, 7.3f}, 0.6f, {piers[0]});
  b.Person({-0.3f, -0.4f, 8.3f}, 0.5f, {slab}, true);
  b.Person({2.0f, 0, 6.8f}, 0.5f, {junk}, true);
  b.Person({-2.1f, 1.2f, 9.3f}, 0.5f, {rail_left}, true);
  b.Person({2.3f, 1.2f, 9.8f}, 0.5f, {rail_right}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    // On the near face of the left pier at z 22, centred in its x span of -3.4..-2.5.
    WallSign(cr, cam, {-2.95f, 1.8f, 21.95f}, 0.8f, 0.3f, "SECTOR 9", 0x9A9A94, 0x202020);
    // A decal at x 3.2 on the right; its z vector runs 3 back toward the camera from 15.5, and it
    // hangs 1.0 down from y 2.0.
    WallDecal(cr, cam, {3.2f, 2.0f, 15.5f}, {0, 0, -3.0f}, {0, -1.0f, 0},
              [](cairo_t* c) { Graffiti(c, "RATS", 0xD0D0D0); });
  };
  return p;
}

}  // namespace plink::art
