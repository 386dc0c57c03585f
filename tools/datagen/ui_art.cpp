/*
 * Draws the title, menu and button art with Cairo, plus one path-traced night street, and saves it
 * as GIF files and PNG icons. UiTasks returns two closures: the first renders the street once and
 * lays the title and both menu backdrops over those same pixels; the second draws the logo,
 * prompts, mode pictures, shutter frames, settings box and icons. Badge, TitleHeadline and
 * MetalFill are shared among them. The street is rendered at 794 x 538, the size that
 * TitleBackground and MenuBackdrop assume for its pixels.
 */
#include "tools/datagen/ui_art.h"

#include <cmath>
#include <string>

#include "formats/data_names.h"
#include "tools/datagen/draw2d.h"
#include "tools/datagen/place.h"

namespace plink::art {
namespace {

constexpr uint32_t kGold = 0xE8C15A;
// ---------------------------------------------------------------- title scene

// A night street with police lights: the photograph behind the title and menus.
Scene NightStreet(int width, int height) {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = 901;
  s.camera = Camera{{0, 1.5f, 0}, 0.0f, 640, height * 0.62f, width / 2.0f};
  // Sky colour: (30, 34, 52) at and below the horizon, darkening to (6, 8, 16) once d.y reaches
  // 1/3.
  s.sky = [](Vec3 d) { return Mix(Srgb(30, 34, 52), Srgb(6, 8, 16), Clamp01(d.y * 3)); };
  s.sky_ambient = Srgb(40, 50, 80) * 0.25f;
  s.ground_ambient = Srgb(20, 20, 25) * 0.2f;
  s.exposure = 1.2f;
  s.fog = Srgb(30, 32, 45);
  s.fog_density = 0.02f;
  int wet = b.Mat(tex::Asphalt(Srgb(40, 42, 46), 3), 0.9f);
  int pave = b.Mat(tex::Tiles(Srgb(70, 70, 72), Srgb(40, 40, 40), 0.6f, 4), 0.4f);
  // The glow repeats the Windows cell grid (1.8 x 3.2) and seed, so the warm glow falls on panes
  // whose hash is below 0.35.
  auto facade = [&](uint32_t seed, Color wall) {
    return b.GlowTex(tex::Windows(wall, Srgb(40, 40, 35), Srgb(20, 22, 28), 1.8f, 3.2f, seed), [seed](const Surf& sf) {
      float fu = sf.u / 1.8f - std::floor(sf.u / 1.8f), fv = sf.v / 3.2f - std::floor(sf.v / 3.2f);
      if (fu < 0.2f || fu > 0.8f || fv < 0.25f || fv > 0.8f) return Color{};
      float h = Hash(int(std::floor(sf.u / 1.8f)), int(std::floor(sf.v / 3.2f)), seed);
      return h < 0.35f ? Srgb(255, 200, 120) * (0.5f + h) : Color{};
    });
  };
  // The road spans the full width; the two pavements rise 0.12 above it, leaving x from -5 to 5 as
  // roadway.
  b.Backdrop({-50, -1, -5}, {50, 0, 200}, wet);
  b.Backdrop({-50, -1, -5}, {-5, 0.12f, 200}, pave);
  b.Backdrop({5, -1, -5}, {50, 0.12f, 200}, pave);
  // Eight blocks on each side, one every 9 m along z, each 8.5 m deep, with their heights set by
  // Hash; the block at z = 90 closes off the far end.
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
  // Developed with the fixed seed 77, so the backdrop is the same on every run.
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
  // Centres the ink of the word, not its advance, by subtracting the bearings from half the
  // extents.
  double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
  cairo_new_path(cr);
  // Drop shadow offset by 4% of the size in 70% black, drawn before the face so it sits
  // underneath.
  cairo_move_to(cr, x + size * 0.04, y + size * 0.04);
  cairo_text_path(cr, "PLINKERTON");
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, "PLINKERTON");
  // The gradient runs from the top of the glyphs down to the baseline; the sudden change between
  // stops 0.48 and 0.52 gives a metallic horizon across the letters.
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

// street must hold W * H pixels. The same finished surface is saved to every path in paths.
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

// Drawing happens in an inner block, so the context is gone before MatteAgainst and SaveGif work
// on the surface.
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

// The mode pictures' emblems, drawn in the upper part of the 100 x 100 button: a paper
// target with three holes, crossing arrows, a trophy and a podium.
void PaperTarget(cairo_t* cr) {
  // Rings from the largest to the smallest, each painted over the last: odd i light, even i dark,
  // 6.5 px apart.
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
}

void CrossingArrows(cairo_t* cr) {
  cairo_set_line_width(cr, 7);
  // k = 0 is a blue S-curve from the upper left down to the right; k = 1 is a pink one mirrored
  // upwards. Each arrowhead is filled in the colour left set by its stroke.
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
}

void Trophy(cairo_t* cr) {
  cairo_move_to(cr, 30, 16);
  cairo_line_to(cr, 70, 16);
  cairo_curve_to(cr, 70, 45, 60, 52, 50, 54);
  cairo_curve_to(cr, 40, 52, 30, 45, 30, 16);
  MetalFill(cr, 16, 54, 0xFFE080, 0xB07820);
  cairo_new_path(cr);
  cairo_set_line_width(cr, 4);
  // Two handles: a left half-circle and a right one, drawn the other way round.
  cairo_arc(cr, 28, 28, 9, M_PI / 2, 3 * M_PI / 2);
  Rgb(cr, 0xD0A040);
  cairo_stroke(cr);
  cairo_arc_negative(cr, 72, 28, 9, M_PI / 2, -M_PI / 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 46, 54, 8, 10);
  cairo_rectangle(cr, 36, 64, 28, 7);
  Rgb(cr, 0xB07820);
  cairo_fill(cr);
}

void Podium(cairo_t* cr) {
  // Blocks in the order 2, 1, 3, so the tallest, gold one is in the middle, with silver on the
  // left and bronze on the right.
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
}

void ModePicture(const std::string& path, int mode) {
  // mode indexes both tables, so it must be 0..4.
  static const char* kNames[] = {"TRAINING", "NORMAL", "REMIX", "CHALLENGES", "HIGH SCORES"};
  static const uint32_t kTint[] = {0x1F5A2E, 0x1C2E5A, 0x5A1C4E, 0x6A3A10, 0x4A4A10};
  Surface s = NewSurface(100, 100);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  Pattern bg(cairo_pattern_create_radial(50, 40, 5, 50, 50, 75));
  uint32_t t = kTint[mode];
  // Dividing by 160 rather than 255 makes the centre of the glow brighter than the tint itself:
  // the green 0x5A gives 0.56.
  cairo_pattern_add_color_stop_rgb(bg.get(), 0, ((t >> 16) & 255) / 160.0, ((t >> 8) & 255) / 160.0, (t & 255) / 160.0);
  cairo_pattern_add_color_stop_rgb(bg.get(), 1, 0.02, 0.02, 0.03);
  cairo_set_source(cr, bg.get());
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (mode) {
    case 0: PaperTarget(cr); break;
    case 1: Badge(cr, 50, 42, 32, "1"); break;
    case 2: CrossingArrows(cr); break;
    case 3: Trophy(cr); break;
    case 4: Podium(cr); break;
    default: break;
  }
  cairo_rectangle(cr, 0, 78, 100, 22);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
  cairo_fill(cr);
  // The two longer names get a 12-point font so they fit the 100-pixel strip.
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
  // The doors close in from both sides: door = 50 * (1 - frame / 11), so frame 4 leaves 31.8 px
  // each, and frame 11 leaves none, so only the frame is drawn. locked holds them shut.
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
    // Each door draws the whole badge, moved with that door and clipped to it, so the two halves
    // split along the middle and slide apart.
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
  // A locked button gets a padlock (shackle arc and gold body) and a dark label strip with LOCKED.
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
  // Four rivets in the corners, drawn last so they sit over the frame.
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
  // The whole street is darkened by 55% before the headline, the gold rule and the caller's panel
  // are drawn.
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

void Icon(const std::string& path, int size) {
  Surface s = NewSurface(size, size);
  {
    Context c = NewContext(s);
    // The star nearly fills the square (radius 0.49 of its size); the context goes out of scope
    // before the PNG is written.
    Badge(c.get(), size / 2.0, size / 2.0, size * 0.49, "P");
  }
  cairo_surface_write_to_png(s.get(), path.c_str());
}

}  // namespace

// The closures copy the two directory strings, so they can run after out is gone; between them
// they share only those copies.
std::vector<std::function<void()>> UiTasks(const OutputDirs& out) {
  const std::string g = out.graphics, a = out.assets;
  std::vector<std::function<void()>> t;
  t.emplace_back([=] {
    // One render of the night street serves the title and both menu screens.
    std::vector<uint32_t> street = NightStreetPixels(794, 538);
    TitleBackground(street, {g + data_names::kTitleBackground, a + "title_background.gif"});
    MenuBackdrop(street, g + data_names::kSettingsBackground, "SECRETS & CHALLENGES", 280, 318, 240, 92);
    MenuBackdrop(street, g + data_names::kHighScoresBackground, "HIGH SCORES", 200, 186, 394, 222);
  });
  t.emplace_back([=] {
    Logo(a + "logo.gif");
    Prompt(g + data_names::kClickToStart, 303, 33, "CLICK HERE TO START", 22);
    Prompt(g + data_names::kClickToReturn, 550, 32, "CLICK HERE TO RETURN TO THE MENU", 22);
    Prompt(g + data_names::kClickToCancel, 248, 47, "CLICK HERE TO CANCEL", 20);
    for (int i = 0; i < 5; ++i) ModePicture(a + "mode" + std::to_string(i) + ".gif", i);
    // Twelve shutter frames, from 0 (closed) to 11 (open), and a locked one.
    for (int f = 0; f < 12; ++f) Shutter(g + data_names::ModeSelectFrame(f), f, false);
    Shutter(g + data_names::kModeSelectLocked, 0, true);
    SettingsBox(a + "settingsbox.gif");
    for (int sz : data_names::kIconSizes) Icon(a + "icon" + std::to_string(sz) + ".png", sz);
  });
  return t;
}

}  // namespace plink::art
