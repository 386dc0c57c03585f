// The places of the second half of the raid: garage, yards, shed, site, boiler room
// and the sewer.
#include "tools/datagen/places_all.h"
#include "tools/datagen/sign.h"

namespace plink::art {
namespace {

// A simple car: body, glass cabin and wheels; returns the body and cabin.
std::pair<int, int> Car(Builder& b, float x, float z, bool along_z, int paint, int glass, int tyre) {
  float w = 1.8f, l = 4.3f;
  float sx = along_z ? w : l, sz = along_z ? l : w;
  int body = b.Box({x - sx / 2, 0.3f, z - sz / 2}, {x + sx / 2, 1.0f, z + sz / 2}, paint);
  float cx = along_z ? sx * 0.45f : sx * 0.28f, cz = along_z ? sz * 0.28f : sz * 0.45f;
  int cab = b.Box({x - cx, 1.0f, z - cz}, {x + cx, 1.42f, z + cz}, glass);
  for (float a : {-0.32f, 0.32f}) {
    if (along_z) b.CylX(0.32f, z + a * l, 0.32f, x - w / 2 - 0.02f, x + w / 2 + 0.02f, tyre);
    else b.CylZ(x + a * l, 0.32f, 0.32f, z - w / 2 - 0.02f, z + w / 2 + 0.02f, tyre);
  }
  return {body, cab};
}

}  // namespace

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
  int room = b.Mat(tex::ByFace(
      tex::Lines(tex::Grimy(tex::Concrete(Srgb(120, 120, 115), 801, 0.4f), 802, 0.5f), Srgb(230, 230, 220), 2.6f, 0.1f,
                 false),
      tex::Grimy(tex::Concrete(Srgb(130, 130, 125), 803), 804, 0.4f), tex::Grimy(tex::Concrete(Srgb(125, 125, 120), 805), 806, 0.5f),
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
  for (float z : {6.0f, 12.0f, 18.0f, 24.0f})
    for (float x : {-3.0f, 3.0f}) {
      pillars.push_back(b.Box({x - 0.3f, 0, z}, {x + 0.3f, 2.8f, z + 0.6f}, concrete));
      b.Box({x - 0.31f, 0, z - 0.01f}, {x + 0.31f, 1.0f, z + 0.61f}, stripe);
    }
  std::vector<std::pair<int, int>> cars;
  int k = 0;
  for (float z : {8.5f, 14.5f, 20.5f})
    for (float x : {-6.0f, 6.0f}) cars.push_back(Car(b, x, z, false, b.Mat(tex::Flat(paints[k++ % 5]), 0.8f), glass, tyre));
  for (float z : {4.0f, 10.0f, 16.0f, 22.0f, 28.0f}) b.Lamp({0, 2.7f, z}, Srgb(220, 255, 235) * 1.5f, 4, 0);
  // The ramp up to the street at the back is lit by daylight.
  int day = b.Glow(Srgb(255, 250, 235) * 2.0f);
  b.Box({-3, 0, 39.9f}, {3, 2.4f, 40}, day);
  b.Point({0, 1.5f, 38}, Srgb(255, 250, 235) * 2, 5, false);
  b.Person({-2.4f, 0, 7.2f}, 0.7f, {pillars[0]});
  b.Person({-5.0f, 0, 16.2f}, 0.5f, {cars[2].first, cars[2].second}, true);
  b.Person({2.4f, 0, 13.2f}, -0.7f, {pillars[3]});
  b.Person({3.95f, 0, 10.2f}, 0.5f, {cars[1].first, cars[1].second}, true);
  b.Person({-2.4f, 0, 19.2f}, 0.7f, {pillars[4]});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0, 2.2f, 39.8f}, 2.0f, 0.4f, "EXIT - STREET", 0x10A040, 0xFFFFFF);
    WallDecal(cr, cam, {-13.99f, 2.0f, 8.0f}, {0, 0, 6.0f}, {0, -1.2f, 0}, [](cairo_t* c) { Graffiti(c, "LEVEL B1", 0xF0C020); });
    WallSign(cr, cam, {-3.0f, 1.9f, 5.95f}, 0.55f, 0.4f, "B1", 0xE8E8E0, 0x202020);
  };
  return p;
}

Place ContainerYard() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1111;
  s.camera = Camera{{0, 1.7f, 0}, -0.1f, 540, 205, 340};
  s.sky = [](Vec3 d) { return Mix(Srgb(40, 45, 70), Srgb(8, 10, 22), Clamp01(d.y * 2.5f)); };
  s.sky_ambient = Srgb(60, 70, 110) * 0.18f;
  s.ground_ambient = Srgb(40, 40, 40) * 0.1f;
  s.exposure = 1.3f;
  s.fog = Srgb(40, 45, 60);
  s.fog_density = 0.02f;
  int ground = b.Mat(tex::Grimy(tex::Asphalt(Srgb(80, 80, 78), 1101), 1102, 0.4f), 0.35f);
  b.Backdrop({-60, -1, -5}, {60, 0, 120}, ground);
  const Color cols[] = {Srgb(170, 40, 30), Srgb(30, 80, 140), Srgb(40, 110, 60), Srgb(200, 140, 30), Srgb(120, 120, 125)};
  std::vector<int> boxes;
  auto container = [&](float x, float y, float z, bool along_z, int c) {
    float sx = along_z ? 2.44f : 6.06f, sz = along_z ? 6.06f : 2.44f;
    int m = b.Mat(tex::Grimy(tex::Corrugated(cols[c % 5], 1103 + c, 0.14f), 1110 + c, 0.5f), 0.2f);
    return b.Box({x, y, z}, {x + sx, y + 2.59f, z + sz}, m);
  };
  boxes.push_back(container(-7.5f, 0, 6, true, 0));
  container(-7.5f, 2.59f, 6, true, 1);
  boxes.push_back(container(2.8f, 0, 9, true, 2));
  boxes.push_back(container(-3.0f, 0, 16, false, 3));
  container(-3.0f, 2.59f, 16, false, 4);
  boxes.push_back(container(5.5f, 0, 18, false, 1));
  for (int i = 0; i < 10; ++i) container(-30 + i * 6.3f, 0, 34, false, i);
  for (int i = 0; i < 10; ++i) container(-30 + i * 6.3f, 2.59f, 34, false, i + 3);
  int pole = b.Mat(tex::Flat(Srgb(90, 90, 95)), 0.3f);
  for (float x : {-10.0f, 10.0f}) {
    b.CylY(x, 26, 0.15f, 0, 12, pole);
    b.Lamp({x, 12, 25.5f}, Srgb(255, 240, 210) * 9, 14, 0.35f);
  }
  b.Lamp({0, 6, 4}, Srgb(255, 200, 140) * 1.5f, 6, 0);
  b.Person({-4.8f, 0, 12.8f}, 0.8f, {boxes[0]});
  b.Person({2.4f, 0, 15.8f}, -0.8f, {boxes[1]});
  b.Person({-3.6f, 0, 19.2f}, -0.8f, {boxes[2]});
  b.Person({5.0f, 0, 21.4f}, -0.8f, {boxes[3]});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0.0f, 1.9f, 15.95f}, 2.2f, 0.5f, "MSKU 447031", 0x000000, 0xE8E8E8, 0);
    WallDecal(cr, cam, {-5.05f, 1.8f, 7.0f}, {0, 0, 3.5f}, {0, -1.1f, 0}, [](cairo_t* c) { Graffiti(c, "HARBOR KINGS", 0xF0F0F0); });
  };
  return p;
}

Place TrainYard() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1212;
  s.camera = Camera{{0, 1.7f, 0}, 0.12f, 540, 200, 340};
  s.sky = [](Vec3 d) {
    float cloud = Fbm(d.x / std::max(0.05f, d.y) * 0.8f, d.z / std::max(0.05f, d.y) * 0.5f, 12, 5);
    return Mix(Srgb(170, 170, 175), Srgb(110, 115, 125), cloud) * (0.9f + 0.3f * Clamp01(d.y * 2));
  };
  s.sky_ambient = Srgb(150, 155, 165) * 0.5f;
  s.ground_ambient = Srgb(100, 95, 85) * 0.3f;
  s.fog = Srgb(170, 168, 165);
  s.fog_density = 0.007f;
  b.Sun(Normalize({-0.5f, 0.6f, -0.3f}), Srgb(255, 235, 210) * 1.1f);
  int ballast = b.Mat(tex::Concrete(Srgb(110, 100, 90), 1201, 0.5f));
  int sleeper = b.Mat(tex::Lines(tex::Concrete(Srgb(100, 92, 82), 1202), Srgb(60, 45, 35), 0.6f, 0.25f, false));
  int rail = b.Mat(tex::Flat(Srgb(120, 110, 100)), 0.8f);
  b.Backdrop({-80, -1, -5}, {80, 0, 200}, ballast);
  for (float x : {-6.0f, 0.5f, 7.0f}) {
    b.Backdrop({x - 1.3f, 0, -5}, {x + 1.3f, 0.03f, 200}, sleeper);
    b.Box({x - 0.75f, 0.03f, -5}, {x - 0.68f, 0.15f, 200}, rail);
    b.Box({x + 0.68f, 0.03f, -5}, {x + 0.75f, 0.15f, 200}, rail);
  }
  std::vector<int> wagons;
  int wheel = b.Mat(tex::Flat(Srgb(40, 35, 30)), 0.4f);
  auto wagon = [&](float x, float z, Color c, uint32_t seed) {
    int m = b.Mat(tex::Grimy(tex::Corrugated(c, seed, 0.3f), seed + 1, 0.6f), 0.15f);
    int id = b.Box({x - 1.5f, 1.0f, z}, {x + 1.5f, 4.2f, z + 12}, m);
    for (float dz : {1.5f, 10.5f}) b.CylX(0.45f, z + dz, 0.45f, x - 1.0f, x + 1.0f, wheel);
    b.Box({x - 1.2f, 0.5f, z + 0.5f}, {x + 1.2f, 1.0f, z + 11.5f}, wheel);
    return id;
  };
  wagons.push_back(wagon(-6.0f, 8, Srgb(150, 60, 35), 1203));
  wagons.push_back(wagon(7.0f, 14, Srgb(50, 90, 140), 1205));
  wagons.push_back(wagon(-6.0f, 22, Srgb(60, 110, 70), 1207));
  int signal = b.Mat(tex::Flat(Srgb(40, 40, 40)), 0.3f);
  b.CylY(3.5f, 20, 0.1f, 0, 4.5f, signal);
  b.Sphere({3.5f, 4.3f, 19.9f}, 0.15f, b.Glow(Srgb(255, 30, 20) * 2));
  int shed = b.Mat(tex::Grimy(tex::Brick(Srgb(130, 90, 70), Srgb(120, 115, 110), 1209), 1210, 0.5f));
  b.Backdrop({-60, 0, 60}, {60, 9, 64}, shed);
  int hut = b.Box({2.2f, 0, 9}, {3.8f, 2.4f, 10.6f}, shed);
  b.Person({-4.2f, 0, 20.8f}, 0.8f, {wagons[0]});
  int cabinet = b.Box({-2.6f, 0, 13.6f}, {-1.4f, 1.5f, 14.2f}, signal);
  b.Person({-2.0f, 0, 14.8f}, 0.5f, {cabinet}, true);
  b.Person({4.2f, 0, 11.3f}, 0.7f, {hut});
  b.Person({5.2f, 0, 26.8f}, -0.8f, {wagons[1]});
  (void)wagons[2];
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {0, 6.5f, 59.9f}, 6.0f, 1.0f, "YARD 7 - NORTH SIDINGS", 0xE8E4D8, 0x202020);
  };
  return p;
}

Place EngineShed() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1313;
  s.camera = Camera{{0.5f, 1.7f, 0}, 0.0f, 520, 210, 340};
  s.sky_ambient = Srgb(140, 150, 170) * 0.12f;
  s.ground_ambient = Srgb(60, 50, 40) * 0.06f;
  s.exposure = 1.25f;
  s.fog = Srgb(110, 110, 115);
  s.fog_density = 0.03f;
  int room = b.Mat(tex::ByFace(tex::Grimy(tex::Concrete(Srgb(95, 90, 85), 1301, 0.5f), 1302, 0.7f),
                               tex::Flat(Srgb(50, 50, 55)),
                               tex::Grimy(tex::Brick(Srgb(120, 80, 60), Srgb(110, 100, 95), 1303), 1304, 0.6f),
                               tex::Grimy(tex::Brick(Srgb(115, 80, 62), Srgb(110, 100, 95), 1305), 1306, 0.6f)));
  b.Room({-10, 0, -2}, {10, 10, 32}, room);
  int loco = b.Mat(tex::Grimy(tex::Lines(tex::Flat(Srgb(30, 70, 45)), Srgb(200, 170, 40), 1.5f, 0.12f, true), 1307, 0.5f), 0.15f);
  int cab_glass = b.Mat(tex::Flat(Srgb(20, 25, 28)), 0.9f);
  int yellow = b.Mat(tex::Hazard(Srgb(230, 190, 30), Srgb(30, 30, 30), 0.2f));
  int drum = b.Mat(tex::Grimy(tex::Flat(Srgb(30, 60, 130)), 1308, 0.4f), 0.4f);
  int bench = b.Mat(tex::Planks(Srgb(100, 80, 60), 0.2f, 1309));
  int steel = b.Mat(tex::Flat(Srgb(80, 85, 90)), 0.4f);
  // The locomotive on the left road, with its cab towards us.
  int body = b.Box({-6.5f, 1.0f, 8}, {-3.5f, 4.0f, 28}, loco);
  int cab = b.Box({-6.5f, 4.0f, 8}, {-3.5f, 4.6f, 12}, loco);
  b.Box({-6.3f, 2.6f, 7.95f}, {-3.7f, 3.6f, 8.0f}, cab_glass);
  b.Box({-6.6f, 0.9f, 7.9f}, {-3.4f, 1.3f, 8.0f}, yellow);
  b.Box({-6.2f, 0.3f, 8.5f}, {-3.8f, 1.0f, 27.5f}, steel);
  (void)cab;
  // Drums, workbench and a tool cabinet on the right.
  int drums = b.CylY(2.2f, 9, 0.35f, 0, 0.95f, drum);
  b.CylY(2.95f, 9.2f, 0.35f, 0, 0.95f, drum);
  b.CylY(2.55f, 9.8f, 0.35f, 0, 0.95f, drum);
  int wb = b.Box({4.5f, 0, 14}, {7.0f, 1.0f, 15.2f}, bench);
  int cabinet = b.Box({7.5f, 0, 19}, {9.0f, 2.2f, 20}, steel);
  // Shafts of light from the high windows.
  for (float z : {6.0f, 14.0f, 22.0f}) b.Lamp({9.5f, 8.5f, z}, Srgb(220, 230, 255) * 4.0f, 7, 0);
  int window = b.Glow(Srgb(220, 230, 255) * 1.4f);
  for (float z : {5.0f, 13.0f, 21.0f}) b.Box({9.95f, 6.5f, z}, {10, 9.0f, z + 2}, window);
  int doors = b.Glow(Srgb(200, 200, 190) * 1.0f);
  b.Box({-2.5f, 0, 31.9f}, {4.5f, 7, 32}, doors);
  b.Point({1, 3, 30}, Srgb(220, 220, 210) * 2, 5, false);
  (void)body;
  int column = b.Box({-2.9f, 0, 11.5f}, {-2.4f, 10, 12.0f}, steel);
  b.Person({-2.0f, 0, 12.6f}, 0.7f, {column});
  b.Person({2.6f, 0, 10.6f}, 0.5f, {drums}, true);
  b.Person({5.6f, 0, 15.9f}, 0.5f, {wb}, true);
  b.Person({7.1f, 0, 20.8f}, -0.8f, {cabinet});
  // A tall tool cabinet in the middle of the shed (the chainsaw man waits behind it).
  int locker = b.Box({-0.7f, 0, 8.7f}, {0.3f, 2.0f, 9.2f}, steel);
  b.Person({0.9f, 0, 9.9f}, 0.7f, {locker});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {1.0f, 7.8f, 31.9f}, 5.0f, 0.8f, "ROAD 2  -  NO ENTRY", 0xE8E4D8, 0xA01010);
  };
  return p;
}

Place ConstructionSite() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1414;
  s.camera = Camera{{0, 1.7f, 0}, -0.1f, 540, 215, 340};
  s.sky = [](Vec3 d) { return Mix(Srgb(60, 50, 60), Srgb(15, 15, 30), Clamp01(d.y * 2.5f)); };
  s.sky_ambient = Srgb(80, 80, 110) * 0.2f;
  s.ground_ambient = Srgb(60, 50, 40) * 0.12f;
  s.exposure = 1.3f;
  s.fog = Srgb(60, 55, 60);
  s.fog_density = 0.02f;
  int mud = b.Mat(tex::Grimy(tex::Concrete(Srgb(110, 95, 75), 1401, 0.6f), 1402, 0.5f));
  int slab = b.Mat(tex::Grimy(tex::Concrete(Srgb(150, 148, 140), 1403), 1404, 0.5f));
  int scaffold = b.Mat(tex::Flat(Srgb(160, 160, 165)), 0.5f);
  int board = b.Mat(tex::Planks(Srgb(160, 130, 80), 0.22f, 1405));
  int blocks = b.Mat(tex::Grimy(tex::Brick(Srgb(160, 160, 155), Srgb(120, 118, 110), 1406, 0.4f, 0.2f), 1407, 0.3f));
  int orange = b.Mat(tex::Flat(Srgb(230, 110, 20)), 0.4f);
  b.Backdrop({-60, -1, -5}, {60, 0, 120}, mud);
  // The bare concrete frame of the new building: columns and floor slabs.
  std::vector<int> cols;
  for (float x = -9; x <= 9; x += 6)
    for (float z : {12.0f, 18.0f}) cols.push_back(b.Box({x - 0.3f, 0, z}, {x + 0.3f, 9, z + 0.6f}, slab));
  for (float y : {3.0f, 6.0f, 9.0f}) b.Box({-10, y, 11}, {10, y + 0.3f, 20}, slab);
  // Scaffolding in front of it.
  for (float x = -9; x <= 9; x += 2)
    b.CylY(x, 10.5f, 0.04f, 0, 9, scaffold);
  for (float y : {1.0f, 3.2f, 6.2f}) {
    b.CylX(y, 10.5f, 0.04f, -9.2f, 9.2f, scaffold);
    b.Box({-9, y + 0.05f, 10.1f}, {9, y + 0.1f, 10.9f}, board);
  }
  int pallet = b.Box({-3.5f, 0, 5.5f}, {-1.7f, 1.2f, 6.7f}, blocks);
  int mixer = b.CylY(3.2f, 7.0f, 0.7f, 0.3f, 1.2f, orange);
  int pile = b.Box({4.5f, 0, 12.5f}, {6.5f, 1.05f, 13.6f}, blocks);
  b.Lamp({-6, 4, 8}, Srgb(255, 250, 230) * 4, 7, 0.08f);
  b.Lamp({6, 3.5f, 9}, Srgb(255, 250, 230) * 3, 6, 0.08f);
  b.Person({-2.6f, 0, 7.3f}, 0.5f, {pallet}, true);
  b.Person({3.2f, 0, 8.5f}, 0.5f, {mixer}, true);
  b.Person({-2.3f, 0, 13.0f}, 0.7f, {cols[2]});
  b.Person({5.5f, 0, 14.2f}, 0.5f, {pile}, true);
  b.Person({3.8f, 0, 19.2f}, -0.7f, {cols[5]});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {-5.0f, 2.2f, 10.4f}, 2.4f, 0.6f, "DANGER - KEEP OUT", 0xF0D020, 0x101010);
  };
  return p;
}

Place BoilerRoom() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1515;
  s.camera = Camera{{0, 1.6f, 0}, 0.05f, 520, 220, 340};
  s.sky_ambient = Srgb(120, 100, 80) * 0.06f;
  s.ground_ambient = Srgb(60, 40, 30) * 0.05f;
  s.exposure = 1.45f;
  s.fog = Srgb(70, 55, 45);
  s.fog_density = 0.04f;
  int room = b.Mat(tex::ByFace(tex::Grimy(tex::Concrete(Srgb(90, 85, 80), 1501, 0.5f), 1502, 0.7f),
                               tex::Flat(Srgb(50, 48, 45)),
                               tex::Grimy(tex::Painted(Srgb(120, 120, 100), 1503, 0.6f), 1504, 0.6f),
                               tex::Grimy(tex::Brick(Srgb(110, 70, 55), Srgb(90, 85, 80), 1505), 1506, 0.6f)));
  b.Room({-7, 0, -2}, {7, 5.5f, 20}, room);
  int tank = b.Mat(tex::Grimy(tex::Corrugated(Srgb(120, 50, 40), 1507, 0.6f), 1508, 0.5f), 0.4f);
  int pipe = b.Mat(tex::Grimy(tex::Flat(Srgb(140, 140, 130)), 1509, 0.4f), 0.5f);
  int red = b.Mat(tex::Flat(Srgb(160, 30, 20)), 0.5f);
  int furnace = b.Mat(tex::Flat(Srgb(30, 30, 30)), 0.3f, Srgb(0, 0, 0));
  int fire = b.Glow(Srgb(255, 120, 30) * 2.5f);
  // Two big boilers lying along the room.
  int b1 = b.CylZ(-4.3f, 1.5f, 1.5f, 6, 15, tank);
  int b2 = b.CylZ(4.5f, 1.5f, 1.5f, 8, 17, tank);
  for (float y : {4.4f, 4.8f, 5.1f}) b.CylZ(-6.2f + y, y, 0.15f, -2, 20, pipe);
  for (float y : {4.2f, 4.7f}) b.CylX(y, 12, 0.12f, -7, 7, pipe);
  int manifold = b.Box({-1.3f, 0, 9}, {1.1f, 1.25f, 9.8f}, pipe);
  b.CylY(-0.2f, 9.4f, 0.1f, 1.25f, 5.5f, red);
  b.Box({-1.5f, 0, 18.5f}, {1.5f, 2.6f, 19.95f}, furnace);
  b.Box({-0.9f, 0.5f, 18.45f}, {0.9f, 1.5f, 18.5f}, fire);
  b.Point({0, 1.0f, 17.8f}, Srgb(255, 130, 40) * 4, 5, true);
  b.Lamp({0, 5.0f, 6}, Srgb(255, 220, 170) * 1.2f, 4, 0.12f);
  b.Lamp({3, 5.0f, 13}, Srgb(255, 220, 170) * 1.0f, 4, 0.12f);
  b.Person({-2.6f, 0, 15.8f}, 0.7f, {b1});
  b.Person({0.0f, 0, 10.8f}, 0.5f, {manifold}, true);
  b.Person({2.8f, 0, 17.8f}, -0.7f, {b2});
  int cart = b.Box({1.3f, 0, 4.6f}, {2.9f, 1.0f, 5.2f}, red);
  b.Person({2.1f, 0, 5.9f}, 0.5f, {cart}, true);
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {3.0f, 3.2f, 19.9f}, 1.6f, 0.5f, "HIGH PRESSURE", 0xF0D020, 0x101010);
    // The hatch down into the tunnels, open at our feet.
    Projected a = Project(cam, {-0.7f, 0.01f, 3.6f}), c = Project(cam, {0.7f, 0.01f, 4.6f});
    cairo_rectangle(cr, a.x, c.y, c.x - a.x, a.y - c.y);
    cairo_set_source_rgba(cr, 0.01, 0.01, 0.01, 1);
    cairo_fill(cr);
    cairo_rectangle(cr, a.x, c.y, c.x - a.x, a.y - c.y);
    cairo_set_source_rgba(cr, 0.85, 0.7, 0.1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  };
  return p;
}

Place Sewer() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 1616;
  s.camera = Camera{{0.9f, 1.6f, 0}, 0.0f, 520, 220, 340};
  s.sky_ambient = Srgb(90, 110, 100) * 0.05f;
  s.ground_ambient = Srgb(40, 50, 40) * 0.04f;
  s.exposure = 1.5f;
  s.fog = Srgb(30, 40, 35);
  s.fog_density = 0.05f;
  int brick = b.Mat(tex::Grimy(tex::Brick(Srgb(110, 80, 60), Srgb(80, 80, 70), 1601, 0.24f, 0.08f), 1602, 0.7f), 0.2f);
  Object tunnel{Shape::TunnelZ, {0, 1.0f, -5}, {0, 1.0f, 80}, 3.4f, brick};
  tunnel.casts_shadow = false;
  tunnel.occluder = false;
  s.Add(tunnel);
  int water = b.Mat(tex::Grimy(tex::Flat(Srgb(30, 45, 35)), 1603, 0.5f), 1.0f);
  int walk = b.Mat(tex::Grimy(tex::Concrete(Srgb(100, 100, 92), 1604), 1605, 0.6f));
  int pipe = b.Mat(tex::Grimy(tex::Flat(Srgb(100, 90, 70)), 1606, 0.6f), 0.4f);
  b.Backdrop({-1.2f, -2.5f, -5}, {1.2f, -0.4f, 80}, water);
  b.Backdrop({-4, -2.5f, -5}, {-1.2f, 0, 80}, walk);
  b.Backdrop({1.2f, -2.5f, -5}, {4, 0, 80}, walk);
  b.CylZ(-2.8f, 2.6f, 0.25f, -5, 80, pipe);
  b.CylZ(2.9f, 2.2f, 0.18f, -5, 80, pipe);
  for (float z : {5.0f, 14.0f, 23.0f, 32.0f}) b.Lamp({2.9f, 3.0f, z}, Srgb(255, 210, 130) * 1.8f, 3.5f, 0.12f);
  // Brick piers of side arches and a heap of junk give cover.
  std::vector<int> piers;
  for (float z : {8.0f, 16.0f, 24.0f}) {
    piers.push_back(b.Box({-3.4f, 0, z}, {-2.5f, 3.2f, z + 0.8f}, brick));
    piers.push_back(b.Box({2.5f, 0, z + 3}, {3.4f, 3.2f, z + 3.8f}, brick));
  }
  int junk = b.Box({1.4f, 0, 6.5f}, {2.6f, 1.0f, 7.4f}, pipe);
  b.Person({-1.7f, 0, 9.3f}, 0.6f, {piers[0]});
  b.Person({2.0f, 0, 8.1f}, 0.5f, {junk}, true);
  b.Person({2.0f, 0, 12.3f}, -0.6f, {piers[1]});
  b.Person({-1.7f, 0, 17.3f}, 0.6f, {piers[2]});
  b.Person({2.0f, 0, 20.3f}, -0.6f, {piers[3]});
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {-1.9f, 2.0f, 7.95f}, 0.9f, 0.35f, "SECTOR 9", 0xE0E0D8, 0x202020);
    WallDecal(cr, cam, {3.2f, 2.0f, 15.5f}, {0, 0, -3.0f}, {0, -1.0f, 0}, [](cairo_t* c) { Graffiti(c, "RATS", 0xD0D0D0); });
  };
  return p;
}

}  // namespace plink::art
