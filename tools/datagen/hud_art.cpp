/*
 * Draws the HUD pictures and the instructor's portraits with cairo through the draw2d helpers,
 * each one saved as a GIF. Most drawers create a Surface and a Context, draw, and then either save
 * directly or first pass through MatteAgainst with the colour the picture will sit on. In those
 * cases the drawing Context is closed by its block before MatteAgainst runs. Sizes are matched to
 * one another: the recesses in the window frame take the ammo and score pictures, and its black
 * scene area has the size of the blank scene. HudTasks bundles every drawer into two closures that
 * can run on separate workers.
 */
#include "tools/datagen/hud_art.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/data_names.h"
#include "tools/datagen/draw2d.h"
#include "tools/datagen/figure.h"
#include "tools/datagen/output.h"

namespace plink::art {
namespace {

// Fills each Recess and the flutes of the cylinder, and is the colour the heart and ammo pictures
// are matted against, so they blend into their slots.
constexpr uint32_t kSlot = 0x0C0E10;  // recessed HUD slots the pictures sit in
constexpr uint32_t kGold = 0xE8C15A;

// ------------------------------------------------------------------ play window HUD

void Rivet(cairo_t* cr, double x, double y) {
  // An off-centre radial gradient puts the highlight up and to the left of a 3-pixel dome.
  Pattern p(cairo_pattern_create_radial(x - 1, y - 1, 0.3, x, y, 3));
  cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.85, 0.88, 0.9);
  cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.15, 0.17, 0.19);
  cairo_set_source(cr, p.get());
  cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A rounded rim 3 pixels wider on every side, then the slot itself. Recess(63, 453, 81, 81) leaves
// exactly the 81x81 ammo picture's hole, with the rim starting at (60, 450).
void Recess(cairo_t* cr, double x, double y, double w, double h) {
  RoundRect(cr, x - 3, y - 3, w + 6, h + 6, 5);
  Rgb(cr, 0x3A4148);
  cairo_fill(cr);
  cairo_rectangle(cr, x, y, w, h);
  Rgb(cr, kSlot);
  cairo_fill(cr);
}

// A 794x538 frame. The black area at (53, 8), 680x440, is where the scene goes, the same size as
// SceneBlank.
void WindowFrame(const std::string& path) {
  const int W = 794, H = 538;
  Surface s = NewSurface(W, H);
  Context c = NewContext(s);
  cairo_t* cr = c.get();
  cairo_rectangle(cr, 0, 0, W, H);
  MetalFill(cr, 0, H, 0x2A3036, 0x181B1F);
  // The path is cleared so Texture2D does not start from the rectangle above.
  cairo_new_path(cr);
  Texture2D(cr, 0, 0, W, H, 5, 0.06);
  // Hazard stripes down the left edge and a bevel around the scene.
  cairo_save(cr);
  cairo_rectangle(cr, 8, 8, 36, 440);
  cairo_clip(cr);
  // Bands start at -40 and step by 28, each 14 pixels tall and slanting 36 pixels down across the
  // strip, so the clip is covered from its top corner to its bottom with half of it yellow.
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
  // A dark border 6 pixels wide around the black scene area.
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
  // Nine rivets in three columns and three rows, then four along the bottom console.
  for (double x : {6.0, 740.0, 788.0})
    for (double y : {14.0, 200.0, 440.0}) Rivet(cr, x, y);
  for (double x : {10.0, 160.0, 535.0, 780.0}) Rivet(cr, x, 530);
  // Right column, where the tester's panel sits in debug games.
  cairo_rectangle(cr, 738, 4, 52, 446);
  Rgb(cr, 0x14171A, 0.9);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 764, 228);
  // A quarter turn backwards in cairo's y-down space makes the text run from bottom to top.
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
    // Both curves mirror each other about cx. With w = 19 the point sits at y 30 + 18.05 = 48.05,
    // inside the 65-pixel height.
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
      // The unit circle drawn under this scale becomes a 5 by 2.6 ellipse tilted by -0.6 radians.
      // cairo keeps the path in device space, so it keeps its shape after the restore and is
      // filled there.
      cairo_translate(cr, 15, 21);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, 5, 2.6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
      cairo_fill(cr);
    } else {
      // The empty heart is a dark fill with a red rim in place of the gradient.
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
    // Chambers sit every 60 degrees from the top. Since cairo's y runs down, rising angles go
    // clockwise, so bullets = 2 loads the top chamber and the one to its upper right.
    for (int i = 0; i < 6; ++i) {
      double a = -M_PI / 2 + i * M_PI / 3;
      // Flutes between the chambers.
      double fa = a + M_PI / 6;
      // Circles of the slot colour bitten out of the rim halfway between chambers make the flutes.
      cairo_arc(cr, cx + 37 * std::cos(fa), cy + 37 * std::sin(fa), 7, 0, 2 * M_PI);
      Rgb(cr, kSlot);
      cairo_fill(cr);
      double x = cx + 22 * std::cos(a), y = cy + 22 * std::sin(a);
      cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
      Rgb(cr, 0x050505);
      cairo_fill(cr);
      // Counts above 6 load every chamber, the same as 6.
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
  // Scan lines every 3 pixels from y = 6 to 57, 18 in all, over the black screen. The score box is
  // saved without matting.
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
  // dir must be 0 to 3: it picks both the size and the turn of the right-pointing shape from rot.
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
    // The bright arrow is a yellow gradient with a black rim; the other is a dim translucent body
    // with a yellow rim.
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
  // The arms start 3 pixels out, leaving a gap around the dot, and run to 13. The ring of radius 9
  // is 120 rounded samples, so repeated pixels are just set twice.
  for (int d = 3; d <= 13; ++d) {
    lit.emplace_back(cx + d, cy);
    lit.emplace_back(cx - d, cy);
    lit.emplace_back(cx, cy + d);
    lit.emplace_back(cx, cy - d);
  }
  for (int a = 0; a < 360; a += 3) {
    double r = 9.0, t = a * M_PI / 180;
    lit.emplace_back(int(std::lround(cx + r * std::cos(t))), int(std::lround(cy + r * std::sin(t))));
  }
  for (auto [x, y] : lit) set(x, y, kLine);
  // The outline only fills pixels that are still empty, so black never covers a green one. The
  // dot, set afterwards inside the empty gap, gets no outline.
  for (auto [x, y] : lit) outline(x, y);
  set(cx, cy, kDot);
  for (auto [x, y] : lit) set(x, y, kLine);
  plink::art::SavePixelsGif(path, W, H, px);
}

// lit must be -1 to 3, since positive values index kLit directly.
void Target(const std::string& path, int lit, const std::string& label) {
  // lit: 0 unlit, 1..3 the three lit colours, -1 a countdown/label disc
  Surface s = NewSurface(40, 42);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    const double cx = 20, cy = 21;
    static const uint32_t kLit[] = {0, 0xFF3030, 0xFFB020, 0x40FF60};
    // The glow paints the whole picture, fading from the lit colour at radius 10 to fully
    // transparent at 20.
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
    // Rings are drawn largest first, at radii 12.9, 8.6 and 4.3. When lit, the odd rings (outer
    // and centre) take the lit colour and the middle one is white.
    for (int i = 3; i >= 1; --i) {
      cairo_arc(cr, cx, cy, i * 4.3, 0, 2 * M_PI);
      uint32_t col = lit > 0 ? (i % 2 ? kLit[lit] : 0xFFFFFF) : (lit < 0 ? 0x10204A : (i % 2 ? 0x3A3F44 : 0x6A7078));
      Rgb(cr, col);
      cairo_fill(cr);
    }
    // The label disc of radius 14 covers all the rings beneath it; "X" makes it dark red with red
    // text.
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
  // Shared by the portraits and the design figures; DesignFigure swaps the weapon for a pistol.
  Outfit o;
  o.skin = Hex(0xD9A27A);
  o.hair = Hex(0x2A2A2A);
  o.hat = Hex(0x1A2A4A);  // the police cap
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
  // With the y axis flipped, a point at figure height y lands at pixel 282 - 150y. Height 1.68
  // lands at 30, and the figure's origin falls far below the 97-pixel picture, so only the head
  // and shoulders show.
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
  // A figure 1.8 units tall fills 90% of the height: for h = 249, k = 124.5, so 1.8 units span
  // about 224 pixels up from the base at y 245.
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
  // Offsetting by half a pixel keeps the 1-pixel dashed border sharp on the pixel grid.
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

}  // namespace

std::vector<std::function<void()>> HudTasks(const OutputDirs& out) {
  // The closures capture copies of these strings, so they stay usable after out is gone. File
  // names are appended directly, so each directory string must already end with its separator.
  const std::string g = out.graphics, a = out.assets;
  std::vector<std::function<void()>> t;
  t.emplace_back([=] {
    WindowFrame(a + "mainwindow_bg.gif");
    Heart(a + "heart_full.gif", true);
    Heart(a + "heart_empty.gif", false);
    // Seven pictures, ammo0 to ammo6, one for each number of loaded chambers.
    for (int i = 0; i <= 6; ++i) Ammo(a + "ammo" + std::to_string(i) + ".gif", i);
    ScoreBox(a + "scorebox.gif");
    const char* names[] = {"up", "down", "left", "right"};
    for (int d = 0; d < 4; ++d)
      for (int k = 0; k < 2; ++k) Arrow(a + "arrow_" + names[d] + std::to_string(k) + ".gif", d, k == 0);
    Crosshair(a + "crosshair.gif");
    SceneBlank(a + "scene_blank.gif");
  });
  t.emplace_back([=] {
    Portrait(a + "instructor.gif", Stance::Standing, 0x3A5A8A);
    Portrait(g + data_names::kInstructorPointing, Stance::Raise, 0x3A6A4A);
    Portrait(g + data_names::kInstructorExplaining, Stance::Peek, 0x6A4A3A);
    DesignFigure(a + "guy1_design.gif", 163, 249, 1);
    DesignFigure(a + "guy2_design.gif", 119, 240, 2);
    DesignFigure(a + "guy3_design.gif", 97, 148, 3);
    DesignFigure(a + "guy4_design.gif", 93, 152, 4);
    Target(g + data_names::kUnlitTarget, 0, "");
    for (int i = 1; i <= 3; ++i) Target(g + "target" + std::to_string(i) + ".gif", i, "");
    // One countdown disc per remaining count, 1 to 9, each labelled with its digit; time up uses
    // the red "X" disc.
    for (int i = 1; i <= 9; ++i) Target(g + data_names::TimeLeftTarget(i), -1, std::to_string(i));
    Target(g + data_names::kTimeUpTarget, -1, "X");
  });
  return t;
}

}  // namespace plink::art
