/*
 * Draws PNG contact sheets from a generated data folder, for checking the pictures by eye. Each
 * background gets a sheet of its four frames with every part placed and its hit areas outlined in
 * colour; the boss, ending and jail pictures get two sheets; and one sheet lays out the play and
 * title windows plus the remaining UI pictures. Every sheet reads back GIFs and part files already
 * written to the data folder. WriteContactSheets makes the output folder and draws the sheets in
 * turn.
 */
#include "tools/datagen/contact_sheet.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "formats/scene_part_file.h"
#include "tools/datagen/art_common.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/draw2d.h"
#include "tools/datagen/gif_file.h"
#include "tools/datagen/part_table.h"

namespace plink::art {
namespace {

// Reads a GIF into a new surface, copying its pixels in as one run.
Surface Load(const std::string& path) {
  GifPicture g = ReadGif(path);
  Surface s = NewSurface(g.width, g.height);
  cairo_surface_flush(s.get());
  auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s.get()));
  std::copy(g.argb.begin(), g.argb.end(), d);  // opaque or fully clear: already premultiplied
  cairo_surface_mark_dirty(s.get());
  return s;
}

Surface LoadPng(const std::string& path) { return Surface(cairo_image_surface_create_from_png(path.c_str())); }

// Paints the whole surface with its top left corner at (x, y).
void Put(cairo_t* cr, const Surface& s, double x, double y) {
  cairo_set_source_surface(cr, s.get(), x, y);
  cairo_paint(cr);
}

// The half-pixel offset centres the 1 px stroke on pixel centres so it stays crisp, and the width
// and height less one keep it inside the area; an empty area draws nothing.
void Outline(cairo_t* cr, double x, double y, const Area& a, uint32_t rgb) {
  if (a.Empty()) return;
  cairo_rectangle(cr, x + a.Left + 0.5, y + a.Top + 0.5, a.Width - 1, a.Height - 1);
  Rgb(cr, rgb);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// (x, y) is the text's baseline start; the 70% black box behind it reaches 3 px above the text's
// height and 3 px below the baseline.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size = 13) {
  Font(cr, "Liberation Sans", size, true);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_rectangle(cr, x - 2, y - e.height - 3, e.width + 4, e.height + 6);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  Rgb(cr, 0xFFFFFF);
  cairo_show_text(cr, text.c_str());
}

// A part with its picture for frame k (0..3) placed in a scene panel at (ox, oy).
void PlacePart(cairo_t* cr, const std::string& data, const ScenePart& part, int k, double ox, double oy, bool label) {
  // The frame's picture goes at the part's own position within the panel, and its cover and frame
  // k's four hit areas are outlined over it.
  Surface f = Load(data + data_names::Graphic(part.frames[k]));
  double x = ox + part.x, y = oy + part.y;
  Put(cr, f, x, y);
  Outline(cr, x, y, part.cover, 0x4080FF);
  Outline(cr, x, y, part.areas[k].body, 0x30FF30);
  Outline(cr, x, y, part.areas[k].head, 0xFFFF30);
  Outline(cr, x, y, part.areas[k].gun, 0xFF3030);
  Outline(cr, x, y, part.areas[k].groin, 0xFF40FF);
  if (label) {
    // The label drops the last four characters and keeps the rest from "pt": "l1bg17pt2.dat" gives
    // "pt2", with " hostage" added for a kind 2 part.
    std::string name = part.data_name.substr(0, part.data_name.size() - 4);
    Label(cr, x + 2, y + 12, name.substr(name.find("pt")) + (part.kind == 2 ? " hostage" : ""), 10);
  }
}

// Compares the bounding boxes of both parts' first frames, read from their GIFs on every call;
// since the comparisons are strict, boxes that only touch do not overlap.
bool Overlaps(const ScenePart& a, const ScenePart& b, const std::string& data) {
  GifPicture fa = ReadGif(data + data_names::Graphic(a.frames[0])),
             fb = ReadGif(data + data_names::Graphic(b.frames[0]));
  return a.x < b.x + fb.width && b.x < a.x + fa.width && a.y < b.y + fb.height && b.y < a.y + fa.height;
}

void BackgroundSheet(const std::string& out, const std::string& data, int n) {
  std::vector<ScenePart> parts;
  // Part files are numbered from 1 to PartsInBackground(n).
  for (int m = 1; m <= PartsInBackground(n); ++m) parts.push_back(ReadScenePart(data + data_names::PartFile(n, m)));
  // Parts that share a place on screen go to different rows of panels.
  std::vector<std::vector<int>> groups;
  // Greedy grouping: each part joins the first group where it overlaps no member, or else starts a
  // new group. If part 0 overlaps part 1 and part 2 overlaps neither, the groups are {0, 2} and
  // {1}.
  for (int i = 0; i < int(parts.size()); ++i) {
    bool placed = false;
    for (auto& g : groups) {
      bool clash = false;
      for (int j : g) clash = clash || Overlaps(parts[i], parts[j], data);
      if (!clash) {
        g.push_back(i);
        placed = true;
        break;
      }
    }
    if (!placed) groups.push_back({i});
  }
  Surface bg = Load(data + data_names::Graphic(data_names::Background(n)));
  // Every group takes 890 px: two rows of panels 445 px apart below a 15 px top margin, and two
  // columns 685 px apart give the 1370 px width.
  Surface sheet = NewSurface(1370, 15 + 890 * int(groups.size()));
  Context c = NewContext(sheet);
  cairo_t* cr = c.get();
  Rgb(cr, 0x202020);
  cairo_paint(cr);
  for (size_t gi = 0; gi < groups.size(); ++gi)
    for (int k = 0; k < 4; ++k) {
      const int column = k % 2, row = k / 2;  // frames 1 and 2 above 3 and 4
      double ox = 5 + column * 685, oy = 15 + gi * 890 + row * 445;
      Put(cr, bg, ox, oy);
      for (int i : groups[gi]) PlacePart(cr, data, parts[i], k, ox, oy, true);
      // The label sits near the bottom of the panel, over the background.
      Label(cr, ox + 4, oy + 432,
            "background " + std::to_string(n) + "  frame " + std::to_string(k + 1) +
                "   green body, yellow head, red gun, pink groin, blue cover");
    }
  // The number is padded to two digits, e.g. sheet_bg07.png.
  cairo_surface_write_to_png(sheet.get(),
                             (out + "/sheet_bg" + (n < 10 ? "0" : "") + std::to_string(n) + ".png").c_str());
}

// The first sheet has four lair panels, the boss's three frames and then the code targets, above
// the cut scene and the destroyed lair; a second sheet holds the jail and the four running frames.
void BossSheet(const std::string& out, const std::string& data) {
  const std::string g = data + std::string(data_names::kGraphics);
  Surface sheet = NewSurface(1370, 1345);
  Context c = NewContext(sheet);
  cairo_t* cr = c.get();
  Rgb(cr, 0x202020);
  cairo_paint(cr);
  ScenePart boss = ReadScenePart(data + data_names::PartFile(scenes::kBossArea, 2));
  for (int k = 0; k < 4; ++k) {
    const int column = k % 2, row = k / 2;
    double ox = 5 + column * 685, oy = 15 + row * 445;
    Put(cr, Load(g + data_names::Background(scenes::kBossArea)), ox, oy);
    // The machine's frame k + 1 goes under the boss in every panel, at (95, 125) within it.
    Put(cr, Load(g + data_names::PartFrame(scenes::kBossArea, 1, k + 1)), ox + 95, oy + 125);
    if (k < 3) {
      // Only frames 1 to 3 are drawn, since the boss part's fourth frame shows his first picture
      // again.
      PlacePart(cr, data, boss, k, ox, oy, false);
    } else {
      // The fourth panel shows four targets instead, each offset from the machine's position by
      // kCornerTargets.
      const std::string targets[] = {data_names::kTarget1, data_names::kUnlitTarget, data_names::TimeLeftTarget(5),
                                     data_names::kTimeUpTarget};
      for (int t = 0; t < 4; ++t)
        Put(cr, Load(g + targets[t]), ox + 95 + kCornerTargets[t][0], oy + 125 + kCornerTargets[t][1]);
    }
    Label(cr, ox + 4, oy + 432,
          k < 3 ? "lair, boss frame " + std::to_string(k + 1) : "lair, code targets on the corners");
  }
  // The third row starts below the two rows of lair panels.
  double oy = 15 + 2 * 445;
  Put(cr, Load(g + data_names::Background(scenes::kCutScene)), 5, oy);
  // These offsets are the boxes the running boss and the beaten boss were rendered in, (250, 70)
  // and (435, 325), so the frames land where they were taken.
  Put(cr, Load(g + data_names::PartFrame(scenes::kCutScene, 1, 1)), 5 + 250, oy + 70);
  Label(cr, 9, oy + 432, "cut scene, running boss frame 1");
  Put(cr, Load(g + data_names::Background(scenes::kEnding)), 690, oy);
  Put(cr, Load(g + data_names::PartFrame(scenes::kEnding, 1, 1)), 690 + 435, oy + 325);
  Label(cr, 694, oy + 432, "destroyed lair with the beaten boss");
  cairo_surface_write_to_png(sheet.get(), (out + "/sheet_boss.png").c_str());

  // The ending sheet puts the jail in the left column and the four running frames side by side at
  // 170 px steps, the width of the running boss's box.
  Surface more = NewSurface(1370, 460);
  Context c2 = NewContext(more);
  Rgb(c2.get(), 0x202020);
  cairo_paint(c2.get());
  Put(c2.get(), Load(g + data_names::kJail), 5, 15);
  for (int k = 0; k < 4; ++k)
    Put(c2.get(), Load(g + data_names::PartFrame(scenes::kCutScene, 1, k + 1)), 690 + k * 170, 15);
  Label(c2.get(), 9, 447, "the jail");
  Label(c2.get(), 694, 280, "running boss, frames 1 to 4");
  cairo_surface_write_to_png(more.get(), (out + "/sheet_ending.png").c_str());
}

void UiSheet(const std::string& out, const std::string& data) {
  // The assets folder is looked for beside the data folder.
  const std::string g = data + std::string(data_names::kGraphics), a = data + "../assets/";
  Surface sheet = NewSurface(1610, 1700);
  Context c = NewContext(sheet);
  cairo_t* cr = c.get();
  Rgb(cr, 0x404448);
  cairo_paint(cr);
  // The play window as it looks in a game: frame, HUD pictures in their places.
  Put(cr, Load(a + "mainwindow_bg.gif"), 5, 5);
  Put(cr, Load(g + data_names::Background(1)), 5 + 53, 5 + 8);
  Put(cr, Load(a + "ammo6.gif"), 5 + 63, 5 + 453);
  // Three full hearts, then two empty ones.
  const int lives_x[] = {176, 240, 304, 368, 432};
  for (int i = 0; i < 5; ++i)
    Put(cr, Load(a + (i < 3 ? "heart_full.gif" : "heart_empty.gif")), 5 + lives_x[i], 5 + 462);
  Put(cr, Load(a + "scorebox.gif"), 5 + 540, 5 + 462);
  Put(cr, Load(a + "arrow_right0.gif"), 5 + 680, 5 + 204);
  Put(cr, Load(g + data_names::PartFrame(1, 1, 0)), 5 + 53 + 188, 5 + 8 + 174);
  Put(cr, Load(a + "instructor.gif"), 5 + 61, 5 + 16);
  Put(cr, Load(a + "crosshair.gif"), 5 + 400, 5 + 250);
  Label(cr, 10, 560, "play window: frame, HUD, first guy standing, instructor, arrow, cross-hair");
  // The title window.
  Put(cr, Load(g + data_names::kTitleBackground), 810, 5);
  const int mode_x[] = {42, 196, 348, 500, 650};
  for (int i = 0; i < 5; ++i) {
    Put(cr, Load(a + "mode" + std::to_string(i) + ".gif"), 810 + mode_x[i], 5 + 330);
    // i * 3 % 12 gives frames 0, 3, 6, 9 and 0 for the five buttons; the third shows the locked
    // picture in place of frame 6, matching the label below.
    std::string shutter = i == 2 ? data_names::kModeSelectLocked : data_names::ModeSelectFrame(i * 3 % 12);
    Put(cr, Load(g + shutter), 810 + mode_x[i], 5 + 330);
  }
  Put(cr, Load(g + data_names::kClickToStart), 810 + 253, 5 + 404);
  Label(cr, 815, 560, "title: mode buttons at frames 0, 3, locked, 9, 0; start prompt");
  Put(cr, Load(g + data_names::kSettingsBackground), 5, 575);
  for (int i = 0; i < 7; ++i) Put(cr, Load(a + "settingsbox.gif"), 5 + 63 + 100 * i, 575 + 192);
  Put(cr, Load(g + data_names::kClickToCancel), 5 + 273, 575 + 426);
  Put(cr, Load(g + data_names::kHighScoresBackground), 810, 575);
  Put(cr, Load(g + data_names::kClickToReturn), 810 + 126, 575 + 461);
  // Everything else in a row.
  double x = 5, y = 1125;
  // Lays pictures out left to right with 8 px gaps, starting a new row 190 px lower when the next
  // would pass x = 1600; the rows are 190 px apart whatever the pictures' heights.
  auto add = [&](const Surface& s) {
    int w = cairo_image_surface_get_width(s.get());
    if (x + w > 1600) x = 5, y += 190;
    Put(cr, s, x, y);
    x += w + 8;
  };
  add(Load(a + "logo.gif"));
  for (int f = 0; f < 12; ++f) add(Load(g + data_names::ModeSelectFrame(f)));
  add(Load(g + data_names::kInstructorPointing));
  add(Load(g + data_names::kInstructorExplaining));
  for (const std::string& t :
       {std::string(data_names::kUnlitTarget), std::string(data_names::kTarget1), std::string(data_names::kTarget2),
        std::string(data_names::kTarget3), data_names::TimeLeftTarget(9), data_names::TimeLeftTarget(1),
        std::string(data_names::kTimeUpTarget)})
    add(Load(g + t));
  for (int i = 0; i <= 6; ++i) add(Load(a + "ammo" + std::to_string(i) + ".gif"));
  for (const char* n : {"arrow_up0", "arrow_up1", "arrow_down0", "arrow_down1", "arrow_left0", "arrow_left1",
                        "arrow_right0", "arrow_right1"})
    add(Load(a + std::string(n) + ".gif"));
  // The icons are PNG files, so they take the PNG loader.
  for (int sz : {16, 32, 48}) add(LoadPng(a + "icon" + std::to_string(sz) + ".png"));
  for (int i = 1; i <= 4; ++i) add(Load(a + "guy" + std::to_string(i) + "_design.gif"));
  cairo_surface_write_to_png(sheet.get(), (out + "/sheet_ui.png").c_str());
}

}  // namespace

// A missing trailing '/' is added so file names can be appended; an empty data_dir stays empty.
// Backgrounds 1 to 16 get a sheet each, before the boss and UI sheets.
void WriteContactSheets(const std::string& sheet_dir, const std::string& data_dir) {
  std::string data = data_dir;
  if (!data.empty() && data.back() != '/') data += '/';
  std::filesystem::create_directories(sheet_dir);
  for (int n = 1; n <= 16; ++n) BackgroundSheet(sheet_dir, data, n);
  BossSheet(sheet_dir, data);
  UiSheet(sheet_dir, data);
}

}  // namespace plink::art
