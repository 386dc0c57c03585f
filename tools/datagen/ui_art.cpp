#include "tools/datagen/ui_art.h"

#include <cmath>
#include <string>

#include "tools/datagen/draw2d.h"
#include "tools/datagen/figure.h"
#include "tools/datagen/place.h"

namespace plink::art {
namespace {

constexpr uint32_t kPanel = 0x1E2226;      // HUD steel
constexpr uint32_t kSlot = 0x0C0E10;       // recessed HUD slots the pictures sit in
constexpr uint32_t kGold = 0xE8C15A;

// ---------------------------------------------------------------- title scene

// A night street with police lights: the photograph behind the title and menus.
Scene NightStreet(int width, int height) {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 901;
  s.camera = Camera{{0, 1.5f, 0}, 0.0f, 640, height * 0.62f, width / 2.0f};
  s.sky = [](Vec3 d) { return Mix(Srgb(30, 34, 52), Srgb(6, 8, 16), Clamp01(d.y * 3)); };
  s.sky_ambient = Srgb(40, 50, 80) * 0.25f;
  s.ground_ambient = Srgb(20, 20, 25) * 0.2f;
  s.exposure = 1.2f;
  s.fog = Srgb(30, 32, 45);
  s.fog_density = 0.02f;
  int wet = b.Mat(tex::Asphalt(Srgb(40, 42, 46), 3), 0.9f);
  int pave = b.Mat(tex::Tiles(Srgb(70, 70, 72), Srgb(40, 40, 40), 0.6f, 4), 0.4f);
  auto facade = [&](uint32_t seed, Color wall) {
    return b.GlowTex(tex::Windows(wall, Srgb(40, 40, 35), Srgb(20, 22, 28), 1.8f, 3.2f, seed),
                     [seed](const Surf& sf) {
                       float fu = sf.u / 1.8f - std::floor(sf.u / 1.8f), fv = sf.v / 3.2f - std::floor(sf.v / 3.2f);
                       if (fu < 0.2f || fu > 0.8f || fv < 0.25f || fv > 0.8f) return Color{};
                       float h = Hash(int(std::floor(sf.u / 1.8f)), int(std::floor(sf.v / 3.2f)), seed);
                       return h < 0.35f ? Srgb(255, 200, 120) * (0.5f + h) : Color{};
                     });
  };
  b.Backdrop({-50, -1, -5}, {50, 0, 200}, wet);
  b.Backdrop({-50, -1, -5}, {-5, 0.12f, 200}, pave);
  b.Backdrop({5, -1, -5}, {50, 0.12f, 200}, pave);
  for (int i = 0; i < 8; ++i) {
    float z = 6 + i * 9.0f;
    b.Box({-14, 0, z}, {-7, 9 + 7 * Hash(i, 1, 5), z + 8.5f}, facade(40 + i, Srgb(60, 50, 45)));
    b.Box({7, 0, z}, {14, 10 + 8 * Hash(i, 2, 5), z + 8.5f}, facade(60 + i, Srgb(55, 55, 62)));
  }
  b.Box({-20, 0, 90}, {20, 30, 95}, facade(80, Srgb(50, 50, 55)));
  // Two patrol cars' light bars wash the street red and blue.
  b.Lamp({-3.2f, 1.6f, 9}, Srgb(255, 30, 30) * 5, 5, 0.18f);
  b.Lamp({3.5f, 1.6f, 11}, Srgb(40, 80, 255) * 5, 5, 0.18f);
  b.Lamp({0, 6, 20}, Srgb(255, 190, 120) * 2, 9, 0.2f);
  int car = b.Mat(tex::Flat(Srgb(20, 22, 26)), 0.8f);
  b.Box({-4.5f, 0.3f, 8.5f}, {-2.6f, 1.4f, 13}, car);
  b.Box({2.8f, 0.3f, 10.5f}, {4.7f, 1.4f, 15}, car);
  return s;
}

std::vector<uint32_t> NightStreetPixels(int w, int h) {
  Scene s = NightStreet(w, h);
  Render r = RenderScene(s, w, h);
  return Develop(r, s.exposure, 77, 0.5f);
}

// The police badge used on the logo, buttons and icons.
void Badge(cairo_t* cr, double cx, double cy, double r, const char* letter) {
  Star(cr, cx, cy, r, r * 0.55, 7);
  Pattern p(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r));
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(p.get(), 0.6, 0.85, 0.65, 0.25);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.45, 0.3, 0.1);
  cairo_set_source(cr, p.get());
  cairo_fill_preserve(cr);
  Rgb(cr, 0x3A2A10);
  cairo_set_line_width(cr, std::max(0.6, r * 0.05));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
  Rgb(cr, 0x1C2E5A);
  cairo_fill_preserve(cr);
  Rgb(cr, kGold);
  cairo_set_line_width(cr, std::max(0.5, r * 0.04));
  cairo_stroke(cr);
  Font(cr, "Bebas Neue", r * 0.62);
  OutlinedText(cr, letter, cx, cy, kGold, 0x000000, 0);
}

void TitleHeadline(cairo_t* cr, double cx, double cy, double size) {
  Font(cr, "Bebas Neue", size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "PLINKERTON", &e);
  double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, x + size * 0.04, y + size * 0.04);
  cairo_text_path(cr, "PLINKERTON");
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, "PLINKERTON");
  Pattern p(cairo_pattern_create_linear(0, y + e.y_bearing, 0, y));
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 1, 0.97, 0.8);
  cairo_pattern_add_color_stop_rgb(p.get(), 0.48, 0.95, 0.75, 0.3);
  cairo_pattern_add_color_stop_rgb(p.get(), 0.52, 0.7, 0.45, 0.12);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.95, 0.7, 0.3);
  cairo_set_source(cr, p.get());
  cairo_fill_preserve(cr);
  Rgb(cr, 0x2A1A08);
  cairo_set_line_width(cr, size * 0.025);
  cairo_stroke(cr);
}

void TitleBackground(const std::vector<uint32_t>& street, const std::vector<std::string>& paths) {
  const int W = 794, H = 538;
  Surface s = SurfaceFromPixels(street, W, H);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  // Darken the top so the name stands out.
  Pattern top(cairo_pattern_create_linear(0, 0, 0, 300));
  cairo_pattern_add_color_stop_rgba(top.get(), 0, 0, 0, 0, 0.75);
  cairo_pattern_add_color_stop_rgba(top.get(), 1, 0, 0, 0, 0);
  cairo_set_source(cr, top.get());
  cairo_paint(cr);
  Badge(cr, 397, 70, 52, "P");
  TitleHeadline(cr, 397, 185, 120);
  Font(cr, "Liberation Sans", 20, true);
  OutlinedText(cr, "ONE NIGHT.  SIXTEEN DOORS.  NO SECOND CHANCES.", 397, 262, 0xE0E4EA, 0x000000, 3);
  // Police tape across the bottom corner.
  cairo_save(cr);
  cairo_translate(cr, 640, 505);
  cairo_rotate(cr, -0.18);
  cairo_rectangle(cr, -260, -14, 520, 28);
  Rgb(cr, 0xF2C200);
  cairo_fill(cr);
  Font(cr, "Liberation Sans", 15, true);
  for (int i = -2; i <= 2; ++i) OutlinedText(cr, "POLICE LINE", i * 120.0, 0, 0x111111, 0, 0);
  cairo_restore(cr);
  for (const std::string& path : paths) SaveGif(s, path);
}

void Logo(const std::string& path) {
  const int W = 600, H = 179;
  Surface s = NewSurface(W, H);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  // The intro shows the logo on a white window.
  Rgb(cr, 0xFFFFFF);
  cairo_paint(cr);
  Badge(cr, 78, 90, 66, "P");
  TitleHeadline(cr, 352, 78, 118);
  cairo_rectangle(cr, 160, 128, 390, 30);
  Rgb(cr, 0x1C2E5A);
  cairo_fill(cr);
  Font(cr, "Liberation Sans", 19, true);
  OutlinedText(cr, "CITY POLICE  -  SPECIAL RAID UNIT", 355, 143, 0xFFFFFF, 0, 0);
  SaveGif(s, path);
}

void Prompt(const std::string& path, int w, int h, const std::string& text, double size) {
  Surface s = NewSurface(w, h);
  {
    Context c = NewContext(s);
    Font(c.get(), "Liberation Sans", size, true);
    OutlinedText(c.get(), text, w / 2.0, h / 2.0, 0xFFE040, 0x000000, 4, 2);
  }
  MatteAgainst(s, 0x000000);
  SaveGif(s, path);
}

// ------------------------------------------------------------------ mode buttons

void ModePicture(const std::string& path, int mode) {
  static const char* kNames[] = {"TRAINING", "NORMAL", "REMIX", "CHALLENGES", "HIGH SCORES"};
  static const uint32_t kTint[] = {0x1F5A2E, 0x1C2E5A, 0x5A1C4E, 0x6A3A10, 0x4A4A10};
  Surface s = NewSurface(100, 100);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  Pattern bg(cairo_pattern_create_radial(50, 40, 5, 50, 50, 75));
  uint32_t t = kTint[mode];
  cairo_pattern_add_color_stop_rgb(bg.get(), 0, ((t >> 16) & 255) / 160.0, ((t >> 8) & 255) / 160.0, (t & 255) / 160.0);
  cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0.02, 0.02, 0.03);
  cairo_set_source(cr, bg.get());
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (mode) {
    case 0:  // a paper target with three holes
      for (int i = 5; i >= 1; --i) {
        cairo_arc(cr, 50, 42, i * 6.5, 0, 2 * M_PI);
        Rgb(cr, i % 2 ? 0xF0EEE6 : 0x202020);
        cairo_fill(cr);
      }
      cairo_arc(cr, 50, 42, 4, 0, 2 * M_PI);
      Rgb(cr, 0xD02020);
      cairo_fill(cr);
      for (auto [x, y] : {std::pair{46.0, 38.0}, {58.0, 47.0}, {41.0, 52.0}}) {
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        Rgb(cr, 0x000000);
        cairo_fill(cr);
      }
      break;
    case 1:
      Badge(cr, 50, 42, 32, "1");
      break;
    case 2: {  // crossing arrows
      cairo_set_line_width(cr, 7);
      for (int k = 0; k < 2; ++k) {
        double y0 = k ? 62 : 22, y1 = k ? 22 : 62;
        cairo_move_to(cr, 18, y0);
        cairo_curve_to(cr, 45, y0, 50, y1, 74, y1);
        Rgb(cr, k ? 0xFF60C0 : 0x60D0FF);
        cairo_stroke(cr);
        cairo_move_to(cr, 84, y1);
        cairo_line_to(cr, 70, y1 - 9);
        cairo_line_to(cr, 70, y1 + 9);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      break;
    }
    case 3: {  // trophy
      cairo_move_to(cr, 30, 16);
      cairo_line_to(cr, 70, 16);
      cairo_curve_to(cr, 70, 45, 60, 52, 50, 54);
      cairo_curve_to(cr, 40, 52, 30, 45, 30, 16);
      MetalFill(cr, 16, 54, 0xFFE080, 0xB07820);
      cairo_new_path(cr);
      cairo_set_line_width(cr, 4);
      cairo_arc(cr, 28, 28, 9, M_PI / 2, 3 * M_PI / 2);
      Rgb(cr, 0xD0A040);
      cairo_stroke(cr);
      cairo_arc_negative(cr, 72, 28, 9, M_PI / 2, -M_PI / 2);
      cairo_stroke(cr);
      cairo_rectangle(cr, 46, 54, 8, 10);
      cairo_rectangle(cr, 36, 64, 28, 7);
      Rgb(cr, 0xB07820);
      cairo_fill(cr);
      break;
    }
    case 4: {  // podium
      const double hs[3] = {26, 40, 18};
      const char* nums[3] = {"2", "1", "3"};
      for (int i = 0; i < 3; ++i) {
        double x = 16 + i * 23;
        cairo_rectangle(cr, x, 72 - hs[i], 22, hs[i]);
        MetalFill(cr, 72 - hs[i], 72, i == 1 ? 0xFFE080 : (i == 0 ? 0xE0E0E8 : 0xD09050),
                  i == 1 ? 0xB07820 : (i == 0 ? 0x8A8A96 : 0x7A4A20));
        cairo_new_path(cr);
        Font(cr, "Bebas Neue", 18);
        OutlinedText(cr, nums[i], x + 11, 72 - hs[i] + 11, 0x101010, 0, 0);
      }
      break;
    }
    default: break;
  }
  cairo_rectangle(cr, 0, 78, 100, 22);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
  cairo_fill(cr);
  Font(cr, "Liberation Sans", mode == 3 || mode == 4 ? 12 : 14, true);
  OutlinedText(cr, kNames[mode], 50, 89, 0xFFFFFF, 0, 0);
  cairo_rectangle(cr, 0.5, 0.5, 99, 99);
  Rgb(cr, 0x8090A0);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SaveGif(s, path);
}

// The steel shutter over a mode picture: frame 0 closed, frame 11 open.
void Shutter(const std::string& path, int frame, bool locked) {
  Surface s = NewSurface(100, 100);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  const double open = locked ? 0 : frame / 11.0;
  const double door = 50 * (1 - open);
  for (int side = 0; side < 2; ++side) {
    if (door < 0.5) break;
    double x = side == 0 ? 0 : 100 - door;
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, door, 100);
    cairo_clip(cr);
    cairo_rectangle(cr, x, 0, door, 100);
    MetalFill(cr, 0, 100, 0x8A929A, 0x3E444A);
    cairo_new_path(cr);
    // Horizontal ribs of the roller steel.
    for (int y = 4; y < 100; y += 8) {
      cairo_rectangle(cr, x, y, door, 1);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
      cairo_fill(cr);
      cairo_rectangle(cr, x, y + 1, door, 1.5);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
      cairo_fill(cr);
    }
    // The badge is split between the two doors and slides apart with them.
    cairo_save(cr);
    cairo_translate(cr, side == 0 ? -50 * open : 50 * open, 0);
    Badge(cr, 50, 44, 26, "P");
    cairo_restore(cr);
    // Hazard stripes on the meeting edge.
    double ex = side == 0 ? x + door - 5 : x;
    cairo_rectangle(cr, ex, 0, 5, 100);
    cairo_clip(cr);
    for (int y = -10; y < 110; y += 10) {
      cairo_move_to(cr, ex, y);
      cairo_line_to(cr, ex + 5, y + 5);
      cairo_line_to(cr, ex + 5, y + 10);
      cairo_line_to(cr, ex, y + 5);
      cairo_close_path(cr);
      Rgb(cr, 0xF0C000);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // The frame around the button stays.
  cairo_rectangle(cr, 1.5, 1.5, 97, 97);
  Rgb(cr, 0x2A2E33);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (locked) {
    cairo_rectangle(cr, 0, 74, 100, 20);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.85);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    cairo_arc(cr, 50, 52, 10, M_PI, 2 * M_PI);
    Rgb(cr, 0xC8CCD0);
    cairo_stroke(cr);
    RoundRect(cr, 36, 52, 28, 20, 3);
    MetalFill(cr, 52, 72, 0xE8C060, 0x8A6020);
    cairo_new_path(cr);
    Font(cr, "Liberation Sans", 13, true);
    OutlinedText(cr, "LOCKED", 50, 84, 0xFF4040, 0, 0);
  }
  SaveGif(s, path);
}

void SettingsBox(const std::string& path) {
  Surface s = NewSurface(68, 68);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  RoundRect(cr, 1, 1, 66, 66, 6);
  MetalFill(cr, 0, 68, 0x5A6470, 0x262C33);
  Rgb(cr, 0x0A0C0E);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundRect(cr, 7, 7, 54, 54, 4);
  Rgb(cr, 0x14181C);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x7A8490);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{4.0, 4.0}, {64.0, 4.0}, {4.0, 64.0}, {64.0, 64.0}}) {
    cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
    Rgb(cr, 0xB0B8C0);
    cairo_fill(cr);
  }
  SaveGif(s, path);
}

void MenuBackdrop(const std::vector<uint32_t>& street, const std::string& path, const std::string& headline,
                  int panel_x, int panel_y, int panel_w, int panel_h) {
  const int W = 794, H = 538;
  Surface s = SurfaceFromPixels(street, W, H);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  cairo_set_source_rgba(cr, 0, 0, 0.02, 0.55);
  cairo_paint(cr);
  Font(cr, "Bebas Neue", 74);
  OutlinedText(cr, headline, 397, 70, 0xF2C94C, 0x1A1008, 5, 3);
  cairo_rectangle(cr, 120, 118, 554, 3);
  Rgb(cr, 0xF2C94C, 0.8);
  cairo_fill(cr);
  RoundRect(cr, panel_x, panel_y, panel_w, panel_h, 12);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.72);
  cairo_fill_preserve(cr);
  Rgb(cr, 0x6A7480, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SaveGif(s, path);
}

// ------------------------------------------------------------------ play window HUD

void Rivet(cairo_t* cr, double x, double y) {
  Pattern p(cairo_pattern_create_radial(x - 1, y - 1, 0.3, x, y, 3));
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.85, 0.88, 0.9);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.15, 0.17, 0.19);
  cairo_set_source(cr, p.get());
  cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Recess(cairo_t* cr, double x, double y, double w, double h) {
  RoundRect(cr, x - 3, y - 3, w + 6, h + 6, 5);
  Rgb(cr, 0x3A4148);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  Rgb(cr, kSlot);
  cairo_fill(cr);
}

void WindowFrame(const std::string& path) {
  const int W = 794, H = 538;
  Surface s = NewSurface(W, H);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  cairo_rectangle(cr, 0, 0, W, H);
  MetalFill(cr, 0, H, 0x2A3036, 0x181B1F);
  cairo_new_path(cr);
  Texture2D(cr, 0, 0, W, H, 5, 0.06);
  // Hazard stripes down the left edge and a bevel around the scene.
  cairo_save(cr);
  cairo_rectangle(cr, 8, 8, 36, 440);
  cairo_clip(cr);
  for (int y = -40; y < 480; y += 28) {
    cairo_move_to(cr, 8, y);
    cairo_line_to(cr, 44, y + 36);
    cairo_line_to(cr, 44, y + 50);
    cairo_line_to(cr, 8, y + 14);
    cairo_close_path(cr);
    Rgb(cr, 0xB08A00, 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, 47, 2, 692, 452);
  Rgb(cr, 0x0A0B0C);
  cairo_fill(cr);
  cairo_rectangle(cr, 53, 8, 680, 440);
  Rgb(cr, 0x000000);
  cairo_fill(cr);
  // Bottom console.
  cairo_rectangle(cr, 0, 452, W, 86);
  MetalFill(cr, 452, 538, 0x343B42, 0x1A1E22);
  cairo_new_path(cr);
  Texture2D(cr, 0, 452, W, 86, 9, 0.05);
  Recess(cr, 63, 453, 81, 81);
  Recess(cr, 170, 458, 316, 73);
  Recess(cr, 488, 500, 41, 29);
  Recess(cr, 540, 462, 183, 65);
  Font(cr, "Liberation Sans", 9, true);
  Rgb(cr, 0x8A949E);
  cairo_move_to(cr, 734, 470);
  for (double x : {6.0, 740.0, 788.0})
    for (double y : {14.0, 200.0, 440.0}) Rivet(cr, x, y);
  for (double x : {10.0, 160.0, 535.0, 780.0}) Rivet(cr, x, 530);
  // Right column, where the tester's panel sits in debug games.
  cairo_rectangle(cr, 738, 4, 52, 446);
  Rgb(cr, 0x14171A, 0.9);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 764, 228);
  cairo_rotate(cr, -M_PI / 2);
  Font(cr, "Bebas Neue", 30);
  OutlinedText(cr, "PLINKERTON  POLICE", 0, 0, 0x3A434C, 0, 0);
  cairo_restore(cr);
  SaveGif(s, path);
}

void Heart(const std::string& path, bool full) {
  Surface s = NewSurface(47, 65);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    auto heart = [&](double cx, double cy, double w) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy + w * 0.95);
      cairo_curve_to(cr, cx - w * 1.25, cy + w * 0.1, cx - w * 0.95, cy - w * 0.85, cx, cy - w * 0.3);
      cairo_curve_to(cr, cx + w * 0.95, cy - w * 0.85, cx + w * 1.25, cy + w * 0.1, cx, cy + w * 0.95);
      cairo_close_path(cr);
    };
    heart(23.5, 30, 19);
    if (full) {
      Pattern p(cairo_pattern_create_radial(16, 22, 2, 23, 32, 26));
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 1, 0.55, 0.55);
      cairo_pattern_add_color_stop_rgb(p.get(), 0.5, 0.85, 0.05, 0.08);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.35, 0, 0.02);
      cairo_set_source(cr, p.get());
      cairo_fill_preserve(cr);
      Rgb(cr, 0x300000);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, 15, 21);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, 5, 2.6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
      cairo_fill(cr);
    } else {
      Rgb(cr, 0x1A1C1E);
      cairo_fill_preserve(cr);
      Rgb(cr, 0x6A1A1A);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  MatteAgainst(s, kSlot);
  SaveGif(s, path);
}

// The magazine is a revolver cylinder seen from behind: loaded chambers show brass.
void Ammo(const std::string& path, int bullets) {
  Surface s = NewSurface(81, 81);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    const double cx = 40.5, cy = 40.5;
    Pattern body(cairo_pattern_create_radial(cx - 10, cy - 12, 4, cx, cy, 38));
    cairo_pattern_add_color_stop_rgb(body.get(), 0, 0.75, 0.78, 0.82);
    cairo_pattern_add_color_stop_rgb(body.get(), 0.7, 0.3, 0.33, 0.36);
    cairo_pattern_add_color_stop_rgb(body.get(), 1, 0.1, 0.11, 0.12);
    cairo_arc(cr, cx, cy, 37, 0, 2 * M_PI);
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
      double a = -M_PI / 2 + i * M_PI / 3;
      // Flutes between the chambers.
      double fa = a + M_PI / 6;
      cairo_arc(cr, cx + 37 * std::cos(fa), cy + 37 * std::sin(fa), 7, 0, 2 * M_PI);
      Rgb(cr, kSlot);
      cairo_fill(cr);
      double x = cx + 22 * std::cos(a), y = cy + 22 * std::sin(a);
      cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
      Rgb(cr, 0x050505);
      cairo_fill(cr);
      if (i < bullets) {
        Pattern brass(cairo_pattern_create_radial(x - 3, y - 3, 1, x, y, 9));
        cairo_pattern_add_color_stop_rgb(brass.get(), 0, 1, 0.93, 0.6);
        cairo_pattern_add_color_stop_rgb(brass.get(), 0.7, 0.8, 0.58, 0.18);
        cairo_pattern_add_color_stop_rgb(brass.get(), 1, 0.4, 0.25, 0.05);
        cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
        cairo_set_source(cr, brass.get());
        cairo_fill(cr);
        cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
        Rgb(cr, 0xC0A070);
        cairo_fill_preserve(cr);
        Rgb(cr, 0x6A5020);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
    }
    cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
    Rgb(cr, 0x202428);
    cairo_fill(cr);
  }
  MatteAgainst(s, kSlot);
  SaveGif(s, path);
}

void ScoreBox(const std::string& path) {
  Surface s = NewSurface(183, 65);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  RoundRect(cr, 0, 0, 183, 65, 6);
  MetalFill(cr, 0, 65, 0x59626C, 0x23282D);
  cairo_new_path(cr);
  RoundRect(cr, 5, 4, 173, 57, 4);
  Rgb(cr, 0x000000);
  cairo_fill(cr);
  for (int y = 6; y < 60; y += 3) {
    cairo_rectangle(cr, 6, y, 171, 1);
    Rgb(cr, 0x0E1410);
    cairo_fill(cr);
  }
  SaveGif(s, path);
}

void Arrow(const std::string& path, int dir, bool bright) {
  // dir: 0 up, 1 down, 2 left, 3 right
  const bool vertical = dir < 2;
  const int w = vertical ? 44 : 43, h = vertical ? 43 : 44;
  Surface s = NewSurface(w, h);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    cairo_translate(cr, w / 2.0, h / 2.0);
    const double rot[] = {-M_PI / 2, M_PI / 2, M_PI, 0};
    cairo_rotate(cr, rot[dir]);
    cairo_new_path(cr);
    cairo_move_to(cr, 19, 0);
    cairo_line_to(cr, 1, -17);
    cairo_line_to(cr, 1, -7);
    cairo_line_to(cr, -18, -7);
    cairo_line_to(cr, -18, 7);
    cairo_line_to(cr, 1, 7);
    cairo_line_to(cr, 1, 17);
    cairo_close_path(cr);
    if (bright) {
      Pattern p(cairo_pattern_create_linear(0, -17, 0, 17));
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 1, 1, 0.6);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 1, 0.7, 0);
      cairo_set_source(cr, p.get());
      cairo_fill_preserve(cr);
      Rgb(cr, 0x000000);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    } else {
      Rgb(cr, 0x000000, 0.55);
      cairo_fill_preserve(cr);
      Rgb(cr, 0xFFD000);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  MatteAgainst(s, 0x202020);
  SaveGif(s, path);
}

void Crosshair(const std::string& path) {
  // Drawn pixel by pixel so that the centre of the cross is exactly (15, 16).
  const int W = 32, H = 32, cx = 15, cy = 16;
  std::vector<uint32_t> px(W * H, 0);
  auto set = [&](int x, int y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < W && y < H) px[y * W + x] = c;
  };
  const uint32_t kLine = 0xFF30FF30, kEdge = 0xFF000000, kDot = 0xFFFF2020;
  auto outline = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (x + dx >= 0 && y + dy >= 0 && x + dx < W && y + dy < H && px[(y + dy) * W + x + dx] == 0)
          set(x + dx, y + dy, kEdge);
  };
  std::vector<std::pair<int, int>> lit;
  for (int d = 3; d <= 13; ++d) {
    lit.push_back({cx + d, cy});
    lit.push_back({cx - d, cy});
    lit.push_back({cx, cy + d});
    lit.push_back({cx, cy - d});
  }
  for (int a = 0; a < 360; a += 3) {
    double r = 9.0, t = a * M_PI / 180;
    lit.push_back({int(std::lround(cx + r * std::cos(t))), int(std::lround(cy + r * std::sin(t)))});
  }
  for (auto [x, y] : lit) set(x, y, kLine);
  for (auto [x, y] : lit) outline(x, y);
  set(cx, cy, kDot);
  for (auto [x, y] : lit) set(x, y, kLine);
  plink::art::SavePixelsGif(path, W, H, px);
}

void Target(const std::string& path, int lit, const std::string& label) {
  // lit: 0 unlit, 1..3 the three lit colours, -1 a countdown/label disc
  Surface s = NewSurface(40, 42);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    const double cx = 20, cy = 21;
    static const uint32_t kLit[] = {0, 0xFF3030, 0xFFB020, 0x40FF60};
    if (lit > 0) {
      Pattern glow(cairo_pattern_create_radial(cx, cy, 10, cx, cy, 20));
      uint32_t g = kLit[lit];
      cairo_pattern_add_color_stop_rgba(glow.get(), 0, ((g >> 16) & 255) / 255.0, ((g >> 8) & 255) / 255.0,
                                        (g & 255) / 255.0, 0.9);
      cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0, 0, 0, 0);
      cairo_set_source(cr, glow.get());
      cairo_paint(cr);
    }
    cairo_arc(cr, cx, cy, 16, 0, 2 * M_PI);
    MetalFill(cr, 5, 37, 0x9098A0, 0x30353A);
    cairo_new_path(cr);
    for (int i = 3; i >= 1; --i) {
      cairo_arc(cr, cx, cy, i * 4.3, 0, 2 * M_PI);
      uint32_t col = lit > 0 ? (i % 2 ? kLit[lit] : 0xFFFFFF) : (lit < 0 ? 0x10204A : (i % 2 ? 0x3A3F44 : 0x6A7078));
      Rgb(cr, col);
      cairo_fill(cr);
    }
    if (lit < 0) {
      cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
      Rgb(cr, label == "X" ? 0x6A0000 : 0x10204A);
      cairo_fill(cr);
      Font(cr, "Liberation Sans", 20, true);
      OutlinedText(cr, label, cx, cy, label == "X" ? 0xFF4040 : 0xFFFFFF, 0x000000, 2);
    }
  }
  MatteAgainst(s, 0x202020);
  SaveGif(s, path);
}

// ------------------------------------------------------------------ people portraits

Outfit InstructorOutfit() {
  Outfit o;
  o.skin = Hex(0xD9A27A);
  o.hair = Hex(0x1A2A4A);  // the police cap
  o.jacket = Hex(0x1C2E5A);
  o.shirt = Hex(0xBCD0E8);
  o.trousers = Hex(0x141C30);
  o.shoes = Hex(0x101010);
  o.height = 1.85f;
  o.width = 1.1f;
  o.hair_style = 2;
  o.weapon = Weapon::None;
  return o;
}

void Portrait(const std::string& path, Stance stance, uint32_t backdrop) {
  Surface s = NewSurface(97, 97);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  Pattern bg(cairo_pattern_create_radial(48, 30, 5, 48, 48, 80));
  cairo_pattern_add_color_stop_rgb(bg.get(), 0, ((backdrop >> 16) & 255) / 255.0, ((backdrop >> 8) & 255) / 255.0,
                                   (backdrop & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0.05, 0.06, 0.08);
  cairo_set_source(cr, bg.get());
  cairo_paint(cr);
  // A flag stripe behind him.
  cairo_rectangle(cr, 0, 60, 97, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 48, 30 + 1.68 * 150);
  cairo_scale(cr, 150, -150);
  FigurePose pose;
  pose.stance = stance;
  FigureLight light;
  light.light = {1.1f, 1.1f, 1.1f};
  light.key_side = -1;
  DrawFigure(cr, InstructorOutfit(), pose, light);
  cairo_restore(cr);
  // Badge on his chest.
  Star(cr, 30, 80, 5, 2.7, 7);
  Rgb(cr, kGold);
  cairo_fill(cr);
  cairo_rectangle(cr, 0.5, 0.5, 96, 96);
  Rgb(cr, 0xFFFFFF);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  SaveGif(s, path);
}

void DesignFigure(const std::string& path, int w, int h, int number) {
  Surface s = NewSurface(w, h);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  cairo_set_source_rgba(cr, 0.3, 0.35, 0.4, 0.5);
  cairo_paint(cr);
  cairo_save(cr);
  double k = h * 0.9 / 1.8;
  cairo_translate(cr, w / 2.0, h - 4);
  cairo_scale(cr, k, -k);
  Outfit o = InstructorOutfit();
  o.weapon = Weapon::Pistol;
  FigurePose pose;
  pose.stance = Stance::StepOut;
  DrawFigure(cr, o, pose, FigureLight{});
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_set_dash(cr, std::array<double, 2>{4, 3}.data(), 2, 0);
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  cairo_stroke(cr);
  Font(cr, "Liberation Sans", 11, true);
  OutlinedText(cr, "GUY " + std::to_string(number), w / 2.0, 10, 0xFFFFFF, 0x000000, 2);
  SaveGif(s, path);
}

void SceneBlank(const std::string& path) {
  Surface s = NewSurface(680, 440);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  Pattern bg(cairo_pattern_create_radial(340, 220, 20, 340, 220, 420));
  cairo_pattern_add_color_stop_rgb(bg.get(), 0, 0.12, 0.13, 0.15);
  cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0.02, 0.02, 0.03);
  cairo_set_source(cr, bg.get());
  cairo_paint(cr);
  Texture2D(cr, 0, 0, 680, 440, 3, 0.04);
  SaveGif(s, path);
}

void Icon(const std::string& path, int size) {
  Surface s = NewSurface(size, size);
  {
    Context c = NewContext(s);
    Badge(c.get(), size / 2.0, size / 2.0, size * 0.49, "P");
  }
  cairo_surface_write_to_png(s.get(), path.c_str());
}

}  // namespace

std::vector<std::function<void()>> UiTasks(const OutputDirs& out) {
  const std::string g = out.graphics, a = out.assets;
  std::vector<std::function<void()>> t;
  t.push_back([=] {
    // One render of the night street serves the title and both menu screens.
    std::vector<uint32_t> street = NightStreetPixels(794, 538);
    TitleBackground(street, {g + "titlebg.gif", a + "title_background.gif"});
    MenuBackdrop(street, g + "settingsbg.gif", "SECRETS & CHALLENGES", 280, 318, 240, 92);
    MenuBackdrop(street, g + "highscoresbg.gif", "HIGH SCORES", 200, 186, 394, 222);
  });
  t.push_back([=] {
    Logo(a + "logo.gif");
    Prompt(g + "click2start.gif", 303, 33, "CLICK HERE TO START", 22);
    Prompt(g + "click2return.gif", 550, 32, "CLICK HERE TO RETURN TO THE MENU", 22);
    Prompt(g + "click2cancel.gif", 248, 47, "CLICK HERE TO CANCEL", 20);
    for (int i = 0; i < 5; ++i) ModePicture(a + "mode" + std::to_string(i) + ".gif", i);
    for (int f = 0; f < 12; ++f) Shutter(g + "modeselect" + std::to_string(f) + ".gif", f, false);
    Shutter(g + "modeselect.gif", 0, true);
    SettingsBox(a + "settingsbox.gif");
    for (int sz : {16, 32, 48}) Icon(a + "icon" + std::to_string(sz) + ".png", sz);
  });
  t.push_back([=] {
    WindowFrame(a + "mainwindow_bg.gif");
    Heart(a + "heart_full.gif", true);
    Heart(a + "heart_empty.gif", false);
    for (int i = 0; i <= 6; ++i) Ammo(a + "ammo" + std::to_string(i) + ".gif", i);
    ScoreBox(a + "scorebox.gif");
    const char* names[] = {"up", "down", "left", "right"};
    for (int d = 0; d < 4; ++d)
      for (int k = 0; k < 2; ++k) Arrow(a + "arrow_" + names[d] + std::to_string(k) + ".gif", d, k == 0);
    Crosshair(a + "crosshair.gif");
    SceneBlank(a + "scene_blank.gif");
  });
  t.push_back([=] {
    Portrait(a + "instructor.gif", Stance::Standing, 0x3A5A8A);
    Portrait(g + "training1.gif", Stance::Raise, 0x3A6A4A);
    Portrait(g + "training2.gif", Stance::Peek, 0x6A4A3A);
    DesignFigure(a + "guy1_design.gif", 163, 249, 1);
    DesignFigure(a + "guy2_design.gif", 119, 240, 2);
    DesignFigure(a + "guy3_design.gif", 97, 148, 3);
    DesignFigure(a + "guy4_design.gif", 93, 152, 4);
    Target(g + "targetbad.gif", 0, "");
    for (int i = 1; i <= 3; ++i) Target(g + "target" + std::to_string(i) + ".gif", i, "");
    for (int i = 1; i <= 9; ++i) Target(g + "targetno" + std::to_string(i) + ".gif", -1, std::to_string(i));
    Target(g + "targetnox.gif", -1, "X");
  });
  return t;
}

}  // namespace plink::art
