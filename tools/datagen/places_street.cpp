// The outdoor places at the start of the raid: the street front and the alley.
#include "tools/datagen/places_all.h"

namespace plink::art {

Place StreetFront() {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 101;
  s.camera = Camera{{0, 1.6f, 0}, 0.03f, 560, 215, 340};
  s.sky = [](Vec3 d) {
    float t = Clamp01(d.y * 2.5f);
    return Mix(Srgb(214, 200, 180), Srgb(120, 150, 190), t) * 1.1f;
  };
  s.sky_ambient = Srgb(150, 160, 180) * 0.55f;
  s.ground_ambient = Srgb(120, 110, 100) * 0.35f;
  s.fog = Srgb(190, 185, 175);
  s.fog_density = 0.012f;
  s.exposure = 1.0f;
  b.Sun(Normalize({-0.6f, 0.55f, -0.45f}), Srgb(255, 220, 180) * 1.6f);

  int asphalt = b.Mat(tex::Asphalt(Srgb(70, 70, 72), 11));
  int pavement = b.Mat(tex::Tiles(Srgb(150, 146, 138), Srgb(90, 88, 84), 0.6f, 12));
  int kerb = b.Mat(tex::Concrete(Srgb(160, 158, 150), 13));
  int brick = b.Mat(tex::Grimy(tex::Brick(Srgb(150, 70, 50), Srgb(170, 160, 150), 14), 15, 0.5f));
  int brick2 = b.Mat(tex::Grimy(tex::Brick(Srgb(110, 90, 70), Srgb(150, 145, 135), 16), 17, 0.4f));
  int stone = b.Mat(tex::Concrete(Srgb(175, 168, 150), 18, 0.3f));
  int glass = b.Mat(tex::Flat(Srgb(20, 28, 34)), 0.9f);
  int shop_glow = b.Mat(tex::Flat(Srgb(40, 36, 30)), 0.6f, Srgb(120, 95, 60) * 0.5f);
  int door = b.Mat(tex::Planks(Srgb(60, 40, 28), 0.12f, 19));
  int awning = b.Mat(tex::Lines(tex::Flat(Srgb(150, 30, 30)), Srgb(220, 215, 200), 0.5f, 0.25f, false));
  int van = b.Mat(tex::Grimy(tex::Flat(Srgb(200, 200, 195)), 20, 0.3f), 0.5f);
  int tyre = b.Mat(tex::Flat(Srgb(20, 20, 20)));
  int metal = b.Mat(tex::Flat(Srgb(60, 64, 66)), 0.4f);
  int board = b.Mat(tex::Grimy(tex::Flat(Srgb(40, 70, 50)), 22, 0.4f), 0.2f);
  int far = b.Mat(tex::Windows(Srgb(120, 115, 110), Srgb(200, 190, 150), Srgb(50, 60, 70), 1.6f, 3.0f, 23));

  // Ground: road on the left, pavement on the right, kerb between.
  b.Backdrop({-60, -1, -5}, {-3.0f, 0, 120}, asphalt);
  b.Backdrop({-3.0f, -1, -5}, {60, 0.0f, 120}, pavement);
  b.Backdrop({-3.1f, 0, -5}, {-2.9f, 0.12f, 120}, kerb);
  // The building along the street, ground floor shops.
  b.Backdrop({-40, 0, 11}, {6, 14, 14}, brick);
  b.Backdrop({-40, 3.6f, 10.8f}, {6, 3.9f, 11.0f}, stone);   // cornice over the shops
  b.Box({-6.0f, 0.6f, 10.9f}, {-1.5f, 3.0f, 11.0f}, glass);    // shop window
  b.Box({-5.8f, 0.7f, 10.95f}, {-1.7f, 2.9f, 11.05f}, shop_glow);
  b.Box({-1.0f, 0, 10.9f}, {0.4f, 2.6f, 11.02f}, door);       // shop door
  b.Box({1.0f, 0.6f, 10.9f}, {4.5f, 3.0f, 11.0f}, glass);
  b.Box({1.2f, 0.7f, 10.95f}, {4.3f, 2.9f, 11.05f}, shop_glow);
  b.Box({-6.4f, 3.0f, 9.8f}, {4.9f, 3.3f, 11.0f}, awning);     // awning
  for (int i = 0; i < 5; ++i) {
    float x = -9 + i * 3.2f;
    b.Box({x, 5.0f, 10.9f}, {x + 1.3f, 7.0f, 11.0f}, glass);
    b.Box({x, 8.5f, 10.9f}, {x + 1.3f, 10.5f, 11.0f}, glass);
  }
  // The side street to the right, where the raid goes on.
  b.Backdrop({14, 0, 11}, {40, 16, 14}, brick2);
  b.Backdrop({6, 0, 40}, {14, 30, 42}, far);
  b.Backdrop({6, 0, 14}, {6.2f, 14, 40}, brick);
  // A parked van on the road, and a newspaper board and a post box on the pavement.
  int van_body = b.Box({-6.2f, 0.35f, 4.5f}, {-4.2f, 2.4f, 9.0f}, van);
  b.Box({-6.1f, 1.4f, 4.45f}, {-4.3f, 2.1f, 4.5f}, glass);
  b.CylX(0.35f, 5.4f, 0.35f, -6.25f, -4.15f, tyre);
  b.CylX(0.35f, 8.2f, 0.35f, -6.25f, -4.15f, tyre);
  int board_id = b.Box({-0.95f, 0.0f, 4.0f}, {-0.25f, 1.7f, 4.15f}, board);
  int postbox = b.CylY(2.3f, 6.0f, 0.28f, 0, 1.3f, b.Mat(tex::Flat(Srgb(170, 20, 20)), 0.5f));
  int bin = b.CylY(3.6f, 7.5f, 0.3f, 0, 0.95f, metal);
  (void)bin;

  // Part 1 of this street stands beside the newspaper board; his frame starts at (188, 174).
  b.PersonAt(292, 412, 0.55f, {board_id});
  b.PersonAt(165, 330, 0.9f, {van_body});
  b.PersonAt(470, 335, -0.6f, {postbox});
  b.PersonAt(382, 300, 0.6f, {});
  b.PersonAt(560, 310, 0.6f, {});
  p.overlay = [](cairo_t* cr, const Camera&) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    (void)cr;
  };
  return p;
}

}  // namespace plink::art
