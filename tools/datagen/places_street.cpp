// The open-air places: the street front, the alley and the rooftop.
#include "tools/datagen/places_all.h"
#include "tools/datagen/sign.h"

namespace plink::art {

Place StreetFront() {  // NOLINT(readability-function-size): one list of objects, in the order they are numbered
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 101;
  s.camera = Camera{{0, 1.6f, 0}, 0.0f, 560, 215, 340};
  // Late at night: the street lamps, the shop windows and the squad car's lights.
  s.sky = tex::NightSky(Srgb(6, 8, 20), Srgb(52, 46, 58), Srgb(96, 70, 62), 101, 0.45f);
  s.sky_ambient = Srgb(60, 70, 110) * 0.16f;
  s.ground_ambient = Srgb(70, 55, 40) * 0.08f;
  s.fog = Srgb(28, 28, 40);
  s.fog_density = 0.012f;
  s.exposure = 1.35f;
  b.Sun(Normalize({0.35f, 0.6f, -0.5f}), Srgb(110, 130, 190) * 0.3f);
  p.look = FilmLook{{0.9f, 0.97f, 1.1f}, {1.06f, 1.0f, 0.9f}, 0.86f, 1.33f};
  b.Flash(0.9f);

  int asphalt = b.Mat(tex::Grimy(tex::Asphalt(Srgb(70, 70, 72), 11), 27, 0.35f), 0.35f);
  int pavement = b.Mat(tex::Grimy(tex::Tiles(Srgb(150, 146, 138), Srgb(90, 88, 84), 0.6f, 12), 28, 0.35f));
  int kerb = b.Mat(tex::Concrete(Srgb(160, 158, 150), 13));
  int brick = b.Mat(tex::Grimy(tex::Brick(Srgb(150, 70, 50), Srgb(170, 160, 150), 14), 15, 0.5f));
  int brick2 = b.Mat(tex::Grimy(tex::Brick(Srgb(110, 90, 70), Srgb(150, 145, 135), 16), 17, 0.4f));
  int stone = b.Mat(tex::Grimy(tex::Concrete(Srgb(175, 168, 150), 18, 0.3f), 29, 0.3f));
  int glass = b.GlowTex(tex::Flat(Srgb(20, 28, 34)), tex::GlassSheen(Srgb(60, 70, 110), 25), 0.9f);
  int lit_window = b.GlowTex(tex::Flat(Srgb(30, 26, 20)), tex::GlassSheen(Srgb(255, 190, 110), 30), 0.5f);
  int shop_glow = b.GlowTex(tex::Flat(Srgb(40, 36, 30)), tex::GlassSheen(Srgb(255, 205, 140), 31), 0.6f);
  int door = b.Mat(tex::Planks(Srgb(60, 40, 28), 0.12f, 19));
  int awning =
      b.Mat(tex::Grimy(tex::Lines(tex::Flat(Srgb(150, 30, 30)), Srgb(220, 215, 200), 0.5f, 0.25f, false), 32, 0.4f));
  int car_paint = b.Mat(tex::Grimy(tex::Flat(Srgb(25, 28, 34)), 20, 0.3f), 0.8f);
  int car_door = b.Mat(tex::Grimy(tex::Flat(Srgb(215, 215, 210)), 33, 0.3f), 0.8f);
  int tyre = b.Mat(tex::Flat(Srgb(20, 20, 20)));
  int board = b.Mat(tex::Grimy(tex::Flat(Srgb(30, 70, 50)), 22, 0.3f), 0.3f);
  int booth = b.Mat(tex::Grimy(tex::Flat(Srgb(150, 20, 20)), 34, 0.35f), 0.5f);
  int crate = b.Mat(tex::Crate(Srgb(150, 110, 60), 24));
  int far = b.GlowTex(tex::Windows(Srgb(90, 85, 80), Srgb(40, 36, 30), Srgb(30, 34, 42), 1.6f, 3.0f, 23),
                      tex::WindowLights(1.6f, 3.0f, 23, 0.35f, Srgb(255, 200, 130)));

  // Ground: road on the left, pavement on the right, kerb between.
  b.Backdrop({-60, -1, -5}, {-2.2f, 0, 120}, asphalt);
  b.Backdrop({-2.2f, -1, -5}, {60, 0.0f, 120}, pavement);
  b.Backdrop({-2.3f, 0, -5}, {-2.1f, 0.12f, 120}, kerb);
  // The building along the street, shops on the ground floor.
  b.Backdrop({-40, 0, 11}, {6, 14, 14}, brick);
  b.Backdrop({-40, 3.6f, 10.8f}, {6, 3.9f, 11.0f}, stone);
  b.Box({-6.0f, 0.6f, 10.9f}, {-1.5f, 3.0f, 11.0f}, glass);
  b.Box({-5.8f, 0.7f, 10.95f}, {-1.7f, 2.9f, 11.05f}, shop_glow);
  b.Box({-1.0f, 0, 10.9f}, {0.4f, 2.6f, 11.02f}, door);
  b.Box({1.0f, 0.6f, 10.9f}, {4.5f, 3.0f, 11.0f}, glass);
  b.Box({1.2f, 0.7f, 10.95f}, {4.3f, 2.9f, 11.05f}, shop_glow);
  b.Box({-6.4f, 3.0f, 9.9f}, {4.9f, 3.3f, 11.0f}, awning);
  for (float x : {-3.8f, 2.8f}) b.Point({x, 1.8f, 10.2f}, Srgb(255, 190, 120) * 1.3f, 2.5f);
  for (int i = 0; i < 6; ++i) {
    float x = -12 + i * 3.2f;
    b.Box({x, 5.0f, 10.9f}, {x + 1.3f, 7.0f, 11.0f}, Hash(i, 1, 101) < 0.4f ? lit_window : glass);
    b.Box({x, 8.5f, 10.9f}, {x + 1.3f, 10.5f, 11.0f}, Hash(i, 2, 101) < 0.3f ? lit_window : glass);
  }
  // The side street on the right, where the raid goes on.
  b.Backdrop({14, 0, 11}, {40, 16, 14}, brick2);
  b.Backdrop({6, 0, 40}, {14, 30, 42}, far);
  b.Backdrop({6, 0, 14}, {6.2f, 14, 40}, brick);
  // Street lamps: one on the kerb, one on the pavement by the corner.
  int iron = b.Mat(tex::Grimy(tex::Flat(Srgb(40, 45, 42)), 36, 0.3f), 0.4f);
  auto lamp_post = [&](float x, float z, float arm) {
    b.CylY(x, z, 0.07f, 0, 5.0f, iron);
    b.CylY(x, z, 0.13f, 0, 0.5f, iron);
    b.Box({std::min(x, x + arm), 4.9f, z - 0.15f}, {std::max(x, x + arm), 5.05f, z + 0.15f}, iron);
    b.Lamp({x + arm, 4.8f, z}, Srgb(255, 178, 95) * 5.0f, 5.5f, 0.14f);
  };
  lamp_post(4.6f, 8.5f, -0.35f);
  lamp_post(-2.0f, 12.5f, 0.35f);
  int hydrant_red = b.Mat(tex::Grimy(tex::Flat(Srgb(190, 30, 25)), 26, 0.3f), 0.5f);
  b.CylY(-1.5f, 6.5f, 0.13f, 0, 0.62f, hydrant_red);
  b.Sphere({-1.5f, 0.62f, 6.5f}, 0.13f, hydrant_red);
  b.CylX(0.42f, 6.5f, 0.05f, -1.7f, -1.3f, hydrant_red);
  // 0: the first man, beside the bus stop's advertising board, which is lit from inside.
  Vec3 f0 = b.At(246, 409);
  int ad = SideCover(b, f0, 0.6f, 0.75f, 1.9f, board, 0.12f);
  b.Person(f0, 0.6f, {ad});
  p.spots.back().reserved = true;
  b.Point({f0.x - 0.3f, 1.2f, f0.z - 0.8f}, Srgb(230, 235, 255) * 0.6f, 1.2f);
  // 1: from behind a phone box.
  int phone = SidePerson(b, 540, 336, -0.6f, 0.9f, 2.3f, booth);
  const Object& ph = s.objects[phone];
  const Vec3 phone_sign{(ph.a.x + ph.b.x) / 2, 2.05f, ph.a.z - 0.01f};
  // The grocer's crates by the phone box.
  b.Box({3.3f, 0, 7.0f}, {4.8f, 1.05f, 7.6f}, crate);
  // The squad car across the road, its lights going.
  const float cz = 9.2f;
  b.Box({-5.6f, 0.32f, cz}, {-1.4f, 1.0f, cz + 1.8f}, car_paint);
  b.Box({-4.4f, 0.4f, cz - 0.01f}, {-2.6f, 0.95f, cz}, car_door);
  b.Box({-4.6f, 1.0f, cz + 0.15f}, {-2.4f, 1.42f, cz + 1.65f}, glass);
  for (float x : {-4.9f, -2.1f}) b.CylZ(x, 0.32f, 0.32f, cz - 0.02f, cz + 1.82f, tyre);
  b.Box({-3.9f, 1.42f, cz + 0.6f}, {-3.5f, 1.52f, cz + 1.2f}, b.Glow(Srgb(255, 40, 30) * 3));
  b.Box({-3.5f, 1.42f, cz + 0.6f}, {-3.1f, 1.52f, cz + 1.2f}, b.Glow(Srgb(40, 90, 255) * 3));
  // They throw shadows as the lamps do: the people across the street are lit by them on
  // the side that faces the car, not through their own bodies and the cover they stand at.
  b.Point({-4.2f, 1.8f, cz + 0.9f}, Srgb(255, 40, 30) * 1.4f, 3.5f);
  b.Point({-2.8f, 1.8f, cz + 0.9f}, Srgb(40, 90, 255) * 1.6f, 3.5f);
  // 2: up from behind the newspaper boxes on the kerb.
  int papers = b.Mat(
      tex::Grimy(tex::Lines(tex::Flat(Srgb(40, 70, 140)), Srgb(200, 190, 60), 0.7f, 0.08f, true), 37, 0.4f), 0.4f);
  int boxes = b.Box({-4.6f, 0, 6.0f}, {-3.2f, 1.1f, 6.5f}, papers);
  b.Person({-3.9f, 0, 7.0f}, 0.5f, {boxes}, true);
  // 3: out of the shop's doorway, past the pier between door and window.
  Vec3 f3 = b.At(392, 304);
  int pier = b.Box({f3.x - 0.6f * 0.6f - 0.7f + 0.12f, 0, f3.z - 0.7f}, {f3.x - 0.6f * 0.6f + 0.12f, 3.0f, f3.z - 0.4f},
                   stone);
  b.Person(f3, 0.6f, {pier});
  // 4: further back behind the bus stop's board, out to its right.
  b.Person(b.At(286, 334), 0.6f, {ad});
  const Vec3 poster{f0.x - 0.15f + 0.12f - 0.375f, 1.15f, f0.z - 0.4f - 0.13f};
  p.overlay = [poster, phone_sign](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, phone_sign, 0.8f, 0.22f, "PHONE", 0x6A0808, 0xE8E8E8);
    WallSign(cr, cam, {phone_sign.x, 1.2f, phone_sign.z}, 0.7f, 1.4f, "", 0x10161A, 0, 0.85);
    // The bus stop's poster: a lit advertisement for a cola.
    WallSign(cr, cam, poster, 0.62f, 1.25f, "", 0xE8E0C8, 0, 1.0);
    WallSign(cr, cam, {poster.x, poster.y + 0.35f, poster.z - 0.01f}, 0.56f, 0.22f, "FIZZ", 0xC01818, 0xFFFFFF);
    WallSign(cr, cam, {poster.x, poster.y - 0.1f, poster.z - 0.01f}, 0.5f, 0.1f, "ICE COLD", 0xE8E0C8, 0x202020, 0);
    WallSign(cr, cam, {poster.x, poster.y - 0.45f, poster.z - 0.01f}, 0.3f, 0.3f, "", 0x7A1010, 0, 1.0);
    WallSign(cr, cam, {-3.75f, 3.45f, 10.78f}, 3.6f, 0.4f, "PAWN & LOAN", 0x141414, 0xF0D060, 1.0, "Liberation Sans",
             true);
    WallSign(cr, cam, {2.75f, 3.45f, 10.78f}, 3.0f, 0.4f, "DELI - OPEN", 0x141414, 0xE0E0E0, 1.0, "Liberation Sans",
             true);
    WallSign(cr, cam, {-4.3f, 5.9f, 10.85f}, 1.0f, 0.7f, "FOR RENT", 0x9A9A94, 0x801818);
  };
  return p;
}

Place Alley() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 202;
  s.camera = Camera{{0.6f, 1.6f, 0}, 0.05f, 540, 210, 340};
  s.sky = tex::NightSky(Srgb(8, 9, 20), Srgb(70, 52, 50), Srgb(110, 78, 66), 202, 0.4f);
  s.sky_ambient = Srgb(80, 90, 130) * 0.14f;
  s.ground_ambient = Srgb(60, 50, 45) * 0.08f;
  s.fog = Srgb(50, 44, 48);
  s.fog_density = 0.03f;
  s.exposure = 1.35f;
  p.look = FilmLook{{0.92f, 0.96f, 1.1f}, {1.08f, 1.0f, 0.88f}, 0.84f, 1.35f};
  b.Flash(0.9f);
  int wet = b.Mat(tex::Grimy(tex::Asphalt(Srgb(60, 60, 62), 31), 32, 0.4f), 0.7f);
  int brick = b.Mat(tex::Grimy(tex::Brick(Srgb(120, 60, 45), Srgb(120, 115, 105), 33), 34, 0.7f));
  int brick2 = b.Mat(tex::Grimy(tex::Brick(Srgb(95, 85, 75), Srgb(110, 105, 100), 35, 0.25f, 0.08f), 36, 0.6f));
  int steel = b.Mat(tex::Grimy(tex::Concrete(Srgb(70, 80, 78), 37, 0.15f), 43, 0.5f), 0.3f);
  int dumpster = b.Mat(tex::Grimy(tex::Corrugated(Srgb(40, 90, 50), 38, 0.2f), 39, 0.5f), 0.2f);
  int blue_bin = b.Mat(tex::Grimy(tex::Corrugated(Srgb(40, 60, 110), 44, 0.2f), 45, 0.5f), 0.2f);
  int rusty = b.Mat(tex::Grimy(tex::Corrugated(Srgb(70, 55, 45), 40, 0.08f), 46, 0.5f));
  int pallet = b.Mat(tex::Crate(Srgb(140, 110, 70), 41));
  int far = b.GlowTex(tex::Windows(Srgb(90, 84, 78), Srgb(50, 44, 36), Srgb(30, 32, 40), 1.6f, 3.0f, 42),
                      tex::WindowLights(1.6f, 3.0f, 42, 0.3f, Srgb(255, 200, 140)));
  b.Backdrop({-20, -1, -5}, {20, 0, 80}, wet);
  b.Backdrop({-8, 0, -5}, {-3.2f, 14, 34}, brick);
  b.Backdrop({3.6f, 0, -5}, {9, 12, 34}, brick2);
  b.Backdrop({-20, 0, 50}, {20, 25, 52}, far);
  // The steel side door in the left wall that leads into the warehouse, under a lamp;
  // a caged lamp over the fire escape; the street glows at the far end.
  b.Box({-3.25f, 0, 10.5f}, {-3.15f, 2.2f, 11.7f}, steel);
  b.Lamp({-2.9f, 2.7f, 11.1f}, Srgb(255, 190, 120) * 3.0f, 3.0f, 0.1f);
  b.Lamp({3.3f, 4.6f, 6.2f}, Srgb(200, 220, 255) * 2.4f, 4.0f, 0.1f);
  b.Lamp({-1.0f, 3.2f, 3.5f}, Srgb(255, 200, 140) * 1.4f, 3.0f, 0.0f);
  b.Point({0, 5, 30}, Srgb(255, 170, 110) * 3.0f, 10, true);
  b.Sun(Normalize({0.2f, 0.6f, 0.8f}), Srgb(120, 130, 180) * 0.25f);
  // The fire escape on the right wall: a landing with a sheet-metal front at the first
  // floor, and the ones above it.
  b.Box({2.1f, 2.1f, 6.9f}, {3.6f, 2.2f, 9.6f}, rusty);
  int landing = b.Box({2.1f, 2.2f, 6.9f}, {3.6f, 3.1f, 7.0f}, rusty);
  for (float z : {7.0f, 9.5f}) b.CylY(2.15f, z, 0.03f, 0, 2.2f, rusty);
  for (int i = 0; i < 8; ++i)  // the stair down from the landing, away from us
    b.Box({2.3f, 2.1f - 0.27f * (i + 1), 9.6f + 0.3f * i}, {3.3f, 2.16f - 0.27f * (i + 1), 9.9f + 0.3f * i}, rusty);
  b.Box({3.55f, 2.2f, 7.6f}, {3.6f, 4.3f, 8.6f}, steel);  // the window he climbed out of
  for (int i = 1; i < 3; ++i) {
    float y = 2.1f + i * 3;
    b.Box({2.2f, y, 7}, {3.6f, y + 0.08f, 12}, rusty);
    b.Box({2.2f, y + 0.9f, 7}, {2.25f, y + 0.95f, 12}, rusty);
  }
  b.Box({-3.2f, 3.6f, 12}, {3.6f, 3.75f, 12.3f}, steel);  // a pipe bridge
  int d1 = b.Box({-3.1f, 0.1f, 6.2f}, {-1.5f, 1.05f, 7.4f}, dumpster);
  b.Box({-3.15f, 1.05f, 6.15f}, {-1.45f, 1.12f, 7.45f}, steel);
  int stack = b.Box({-0.6f, 0, 5.8f}, {0.8f, 1.15f, 6.6f}, pallet);
  int bin = b.Box({2.0f, 0.1f, 6.9f}, {3.5f, 1.35f, 8.1f}, blue_bin);
  b.Box({1.7f, 0.1f, 14.0f}, {3.5f, 1.3f, 15.3f}, dumpster);
  // 0: up from behind the green dumpster on the left.
  b.Person({-2.3f, 0, 8.0f}, 0.5f, {d1}, true);
  // 1: up over the pallets in the middle of the alley.
  b.Person({0.1f, 0, 7.3f}, 0.5f, {stack}, true);
  // 2: out from behind the blue bin on the right.
  b.Person({1.4f, 0, 8.7f}, -0.6f, {bin});
  // 3: up behind the front of the fire escape's landing.
  b.Person({2.9f, 2.2f, 7.9f}, 0.5f, {landing}, true);
  // 4: out of the side door, further down the alley.
  b.Person({-2.55f, 0, 11.4f}, 0.6f, {});
  p.spots.back().distant = true;
  p.overlay = [](cairo_t* cr, const Camera& cam) {
    WallSign(cr, cam, {2.6f, 2.6f, 34.0f}, 1.6f, 0.5f, "NO PARKING", 0x9A9A94, 0x801010);
    // On the right-hand wall the lettering runs towards us, so it reads left to right.
    WallDecal(cr, cam, {3.59f, 2.2f, 20.0f}, {0, 0, -4.0f}, {0, -1.4f, 0},
              [](cairo_t* c) { Graffiti(c, "KRAKEN", 0x3090B0); });
    WallDecal(cr, cam, {-3.19f, 2.6f, 14.5f}, {0, 0, 3.0f}, {0, -1.2f, 0},
              [](cairo_t* c) { Graffiti(c, "NO COPS", 0xB03068); });
    WallDecal(cr, cam, {3.59f, 1.6f, 5.8f}, {0, 0, -2.0f}, {0, -0.9f, 0},
              [](cairo_t* c) { Graffiti(c, "ZEK", 0xB0A030); });
  };
  return p;
}

Place Rooftop() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 707;
  s.camera = Camera{{0, 1.7f, 0}, -0.05f, 560, 250, 340};
  // The last glow of the day is gone behind the towers; the roof is lit by the stair
  // hut's lamp and the city.
  s.sky = tex::NightSky(Srgb(10, 12, 30), Srgb(90, 60, 70), Srgb(120, 84, 80), 707, 0.45f);
  s.sky_ambient = Srgb(90, 90, 140) * 0.16f;
  s.ground_ambient = Srgb(70, 55, 50) * 0.1f;
  s.fog = Srgb(60, 48, 58);
  s.fog_density = 0.008f;
  s.exposure = 1.35f;
  p.look = FilmLook{{0.9f, 0.95f, 1.12f}, {1.08f, 1.0f, 0.88f}, 0.86f, 1.33f};
  b.Flash(0.9f);
  b.Sun(Normalize({0.6f, 0.5f, 0.8f}), Srgb(120, 130, 190) * 0.3f);
  b.Lamp({-5.9f, 2.6f, 11.7f}, Srgb(255, 200, 130) * 2.5f, 4.0f, 0.1f);
  int tar = b.Mat(tex::Grimy(tex::Concrete(Srgb(80, 78, 76), 71, 0.3f), 72, 0.4f));
  int parapet = b.Mat(tex::Grimy(tex::Brick(Srgb(130, 80, 60), Srgb(140, 130, 120), 73), 74, 0.5f));
  int unit = b.Mat(tex::Grimy(tex::Corrugated(Srgb(170, 172, 168), 75, 0.05f), 76, 0.3f), 0.3f);
  int wood = b.Mat(tex::Planks(Srgb(110, 80, 55), 0.12f, 77));
  int hut = b.Mat(tex::Grimy(tex::Concrete(Srgb(150, 140, 125), 78), 79, 0.4f));
  int door = b.Mat(tex::Flat(Srgb(60, 70, 80)), 0.3f);
  auto city = [&](uint32_t seed) {
    return b.GlowTex(tex::Windows(Srgb(60, 60, 70), Srgb(60, 55, 45), Srgb(25, 28, 36), 2, 3.2f, seed),
                     tex::WindowLights(2, 3.2f, seed, 0.4f, Srgb(255, 210, 140)));
  };
  b.Backdrop({-40, -1, -5}, {40, 0, 22}, tar);
  b.Box({-40, 0, 22}, {40, 1.0f, 22.4f}, parapet);
  for (int i = 0; i < 12; ++i) {
    float x = -80 + i * 14 + 6 * Hash(i, 3, 9);
    float hgt = -10 + 35 * Hash(i, 4, 9);
    float z = 70 + 40 * Hash(i, 5, 9);
    b.Backdrop({x, -30, z}, {x + 10 + 5 * Hash(i, 6, 9), hgt, z + 10}, city(700 + i));
  }
  // The water tower on its legs and the stair hut.
  int tank = b.CylY(7, 16, 2.2f, 4.2f, 8.5f, wood);
  for (float dx : {-1.6f, 1.6f})
    for (float dz : {-1.6f, 1.6f}) b.CylY(7 + dx, 16 + dz, 0.12f, 0, 4.2f, unit);
  (void)tank;
  b.Box({-9, 0, 12}, {-4.5f, 3.2f, 16}, hut);
  b.Box({-6.5f, 0, 11.95f}, {-5.3f, 2.2f, 12}, door);
  // The air conditioning unit he hides behind, and a few more on the roof.
  int ac = b.Box({-1.2f, 0, 7.0f}, {1.0f, 1.7f, 8.4f}, unit);
  b.Box({3.5f, 0, 11}, {5.5f, 1.2f, 12.5f}, unit);
  b.Box({-3.0f, 0, 17}, {-1.2f, 1.0f, 18}, unit);
  b.Person({1.2f, 0, 9.0f}, 0.75f, {ac});
  // The hatch down to the next building, open at our feet.
  FloorHatch(b, -0.8f, 0.8f, 5.0f, 6.4f, 0, Srgb(150, 138, 70));
  return p;
}

}  // namespace plink::art
