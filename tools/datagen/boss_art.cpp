#include "tools/datagen/boss_art.h"

#include <cmath>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "tools/datagen/draw2d.h"
#include "tools/datagen/part_maker.h"

namespace plink::art {
namespace {

constexpr int kSceneW = 680;
// The construction's picture: 300 x 300 at (95, 125) in the scene.
constexpr int kConX = 95, kConY = 125, kConW = 300, kConH = 300;
// The boss's picture at (206, 0); the hatch he climbs out of is the bottom of it.
constexpr int kBossX = 206, kBossY = 0, kBossW = 150, kBossH = 170;
constexpr int kHatchTop = 150;  // scene row where the hatch rim starts

// The boss in his white suit, the same man in every picture.
Outfit BossOutfit(const People& people) {
  Outfit o;
  o.rig = people.Find("male02");
  o.height = 1.9f;
  o.top = Hex(0xE8E4DA);  // the white suit
  o.bottom = Hex(0xDAD6CC);
  o.shoes = Hex(0x101010);
  o.hair = Hex(0x101010);
  o.skin = 0.88f;
  o.weapon = Weapon::Revolver;
  return o;
}

// The hatch housing on top of the construction, in scene coordinates. Drawn into both
// the construction's frames and the boss's, so that he rises from inside it.
void HatchRim(cairo_t* cr) {
  const double x0 = kBossX + 4, x1 = kBossX + kBossW - 4, y0 = kHatchTop, y1 = kBossY + kBossH;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  MetalFill(cr, y0, y1, 0x9AA2AA, 0x3A4046);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, 3);
  Rgb(cr, 0xF0C000);
  cairo_fill(cr);
  for (double x = x0 + 8; x < x1 - 4; x += 16) {
    cairo_arc(cr, x, y0 + 11, 2, 0, 2 * M_PI);
    Rgb(cr, 0xD0D4D8);
    cairo_fill(cr);
  }
}

// The reactor window with a fan turning behind it; `t` turns the fan.
void Reactor(cairo_t* cr, double t) {
  cairo_arc(cr, 150, 165, 62, 0, 2 * M_PI);
  Rgb(cr, 0x15191C);
  cairo_fill(cr);
  Pattern core(cairo_pattern_create_radial(150, 165, 5, 150, 165, 58));
  cairo_pattern_add_color_stop_rgb(core.get(), 0, 1, 0.95, 0.6);
  cairo_pattern_add_color_stop_rgb(core.get(), 0.5, 1, 0.45, 0.05);
  cairo_pattern_add_color_stop_rgb(core.get(), 1, 0.35, 0.05, 0.0);
  cairo_arc(cr, 150, 165, 56, 0, 2 * M_PI);
  cairo_set_source(cr, core.get());
  cairo_fill(cr);
  for (int b = 0; b < 5; ++b) {
    double a = t / 2.5 + b * 2 * M_PI / 5;
    cairo_move_to(cr, 150, 165);
    cairo_arc(cr, 150, 165, 54, a, a + 0.55);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.09, 0.85);
    cairo_fill(cr);
  }
  cairo_arc(cr, 150, 165, 12, 0, 2 * M_PI);
  Rgb(cr, 0x303438);
  cairo_fill(cr);
  cairo_arc(cr, 150, 165, 60, 0, 2 * M_PI);
  Rgb(cr, 0x8A9298);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

// Four armoured pods on the corners carry the code targets.
void CornerPods(cairo_t* cr, int frame) {
  for (int c = 0; c < 4; ++c) {
    double cx = kCornerTargets[c][0] + 20, cy = kCornerTargets[c][1] + 21;
    cairo_arc(cr, cx, cy, 24, 0, 2 * M_PI);
    MetalFill(cr, cy - 24, cy + 24, 0xB0B8C0, 0x3A4046);
    Rgb(cr, 0x0E1012);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
    Rgb(cr, 0x14181B);
    cairo_fill(cr);
    // Warning lamps blink in turn.
    bool on = (frame + c) % 2 == 0;
    cairo_arc(cr, cx + (c % 3 == 0 ? 20 : -20), cy - 20, 4, 0, 2 * M_PI);
    Rgb(cr, on ? 0xFF3020 : 0x501010);
    cairo_fill(cr);
  }
}

void Construction(cairo_t* cr, int frame) {
  // Coordinates relative to the construction's picture.
  cairo_save(cr);
  const double t = frame * M_PI / 2;
  // Legs and the main armoured body.
  cairo_move_to(cr, 40, 30);
  cairo_line_to(cr, 260, 30);
  cairo_line_to(cr, 296, 120);
  cairo_line_to(cr, 296, 298);
  cairo_line_to(cr, 4, 298);
  cairo_line_to(cr, 4, 120);
  cairo_close_path(cr);
  MetalFill(cr, 30, 298, 0x6A727A, 0x2A2F34);
  Rgb(cr, 0x111416);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Texture2D(cr, 8, 34, 284, 262, 41, 0.05);
  // Riveted seams.
  for (double y : {120.0, 200.0, 250.0}) {
    cairo_rectangle(cr, 6, y, 288, 3);
    Rgb(cr, 0x1A1E22);
    cairo_fill(cr);
    for (double x = 14; x < 290; x += 18) {
      cairo_arc(cr, x, y - 5, 1.8, 0, 2 * M_PI);
      Rgb(cr, 0xA0A8B0);
      cairo_fill(cr);
    }
  }
  // Pistons on both flanks pump with the frames.
  const double stroke = 14 * std::sin(t);
  for (int side = 0; side < 2; ++side) {
    double x = side ? 268 : 12;
    cairo_rectangle(cr, x, 130, 20, 60);
    MetalFill(cr, 130, 190, 0x50565C, 0x202428);
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 6, 190 + stroke, 8, 40 - stroke);
    MetalFill(cr, 190, 240, 0xE0E4E8, 0x80868C);
    cairo_new_path(cr);
  }
  // The reactor window with a fan turning behind it.
  Reactor(cr, t);
  // Four armoured pods on the corners carry the code targets.
  CornerPods(cr, frame);
  // Cables between the pods.
  cairo_set_line_width(cr, 5);
  Rgb(cr, 0x1A1A1A);
  cairo_move_to(cr, 98, 70);
  cairo_curve_to(cr, 150, 110 + 4 * std::sin(t), 200, 110, 248, 67);
  cairo_stroke(cr);
  cairo_move_to(cr, 97, 276);
  cairo_curve_to(cr, 150, 240, 200, 240, 249, 276);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The hatch at the top.
  cairo_save(cr);
  cairo_translate(cr, -kConX, -kConY);
  HatchRim(cr);
  cairo_restore(cr);
}

// Where a man stands whose chest shows at picture point (x, y - 1.3 m) at `scale`
// pixels per metre.
Vec3 FeetAt(const Camera& cam, float x, float y, float scale, float chest = 1.3f) {
  return Unproject(cam, x, y - chest * scale, cam.focal / scale) - Vec3{0, chest, 0};
}

// A person in one of the boss's pictures: the place rendered again with him in it over
// the box, and his hit areas. Without `keep_changes` only he is kept, not his shadow
// (the picture is shown over another). `cover` is drawn in front of him.
struct FigureFrame {
  std::vector<uint32_t> argb;
  FrameAreas areas;
};

FigureFrame PlaceFigure(const DevelopedPlace& dp, const FrameBox& box, const Outfit& o, const FigurePose& pose,
                        Vec3 feet, bool keep_changes, const std::function<void(cairo_t*)>& cover) {
  const PlacedPerson person = PlacePerson(*dp.people, o, pose, feet, dp.place.scene.camera.pos);
  PersonFrame fr = ShootFrame(dp, box, {}, person, feet);
  if (!keep_changes)
    for (size_t i = 0; i < fr.argb.size(); ++i)
      if (!fr.him[i]) fr.argb[i] = 0;
  if (cover) {
    Surface cover_s = NewSurface(box.W, box.H);
    {
      Context cc = NewContext(cover_s);
      cairo_translate(cc.get(), -box.X, -box.Y);
      cover(cc.get());
    }
    const std::vector<uint32_t> cov = SurfacePixels(cover_s);
    for (int y = 0; y < box.H; ++y)
      for (int x = 0; x < box.W; ++x) {
        const size_t i = size_t(y) * box.W + x;
        const uint32_t c = cov[i];
        if ((c >> 24) < 128) continue;
        const uint32_t under = fr.argb[i] ? fr.argb[i] : dp.pixels[size_t(box.Y + y) * kSceneW + box.X + x];
        const float a = float(c >> 24) / 255.0f;
        uint32_t px = 0xFF000000u;
        for (int sh : {0, 8, 16})
          px |= uint32_t(std::lround(float((c >> sh) & 255) + float((under >> sh) & 255) * (1 - a))) << sh;
        fr.argb[i] = px;
        fr.part[i] = BodyPart::None;
      }
  }
  return {std::move(fr.argb), fr.Areas(box)};
}

// The boss rises out of the hatch: head, then to the waist, then firing.
constexpr float kBossScale = 92;
constexpr float kBossFeetX = kBossX + 58;
constexpr float kBossRise[3] = {kHatchTop + 1.75f * kBossScale, kHatchTop + 1.35f * kBossScale,
                                kHatchTop + 1.05f * kBossScale};

void Lair(const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(17, &people);
  SavePixelsGif(out.graphics + data_names::Background(scenes::kBossArea), 680, 440, dp.pixels);
  // The construction's four frames.
  for (int f = 0; f < 4; ++f) {
    Surface s = NewSurface(kConW, kConH);
    {
      Context c = NewContext(s);
      Construction(c.get(), f);
    }
    MatteAgainst(s, 0x202020);
    SaveGif(s, out.graphics + data_names::PartFrame(scenes::kBossArea, 1, f + 1));
  }
  ScenePart part;
  part.title = "Boss";
  part.data_name = data_names::PartFile(scenes::kBossArea, 2);
  part.kind = 1;
  part.x = kBossX;
  part.y = kBossY;
  // The fourth frame shows the first again: the boss ducks back in.
  for (int f = 0; f < 4; ++f) part.frames[size_t(f)] = data_names::PartFrame(scenes::kBossArea, 2, f % 3 + 1);
  const Stance stances[3] = {Stance::Peek, Stance::Raise, Stance::Fire};
  // The construction is drawn over the lair in the game, so the boss's frames keep only
  // him, lit by the lair's lamps where he stands; the hatch's rim is in front of him.
  const Camera& cam = dp.place.scene.camera;
  for (int f = 0; f < 3; ++f) {
    FigurePose pose;
    pose.stance = stances[f];
    pose.facing = 1;
    const Vec3 feet = FeetAt(cam, kBossFeetX, kBossRise[f], kBossScale);
    FigureFrame fr = PlaceFigure(dp, {kBossX, kBossY, kBossW, kBossH}, BossOutfit(people), pose, feet, false,
                                 [](cairo_t* cr) { HatchRim(cr); });
    // The rim region belongs to the cover area, the same in every frame.
    part.cover = MakeArea(4, kHatchTop - kBossY, kBossW - 8, kBossY + kBossH - kHatchTop);
    part.areas[size_t(f)] = fr.areas;
    SavePixelsGif(out.graphics + data_names::PartFrame(scenes::kBossArea, 2, f + 1), kBossW, kBossH, fr.argb);
  }
  part.areas[3] = part.areas[0];
  WriteFileBytes(out.data + part.data_name, FormatScenePart(part));
}

void Destroyed(const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(18, &people);
  SavePixelsGif(out.graphics + data_names::Background(scenes::kEnding), 680, 440, dp.pixels);
  // The beaten boss sits on the floor hugging his knees at (435, 325), in his sooty suit:
  // seen from this high, a man standing or kneeling there would not fit the picture.
  const int X = 435, Y = 325, W = 120, H = 112;
  FigurePose pose;
  pose.stance = Stance::SitDown;
  Outfit o = BossOutfit(people);
  o.weapon = Weapon::None;
  o.top = Hex(0x9A968C);
  o.bottom = Hex(0x8A867C);
  o.height = 1.75f;  // slumped
  const Vec3 feet = FloorPoint(dp.place.scene.camera, X + 88, Y + H - 22, 0);
  FigureFrame fr = PlaceFigure(dp, {X, Y, W, H}, o, pose, feet, true, {});
  SavePixelsGif(out.graphics + data_names::PartFrame(scenes::kEnding, 1, 1), W, H, fr.argb);
}

void CutScene(const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(19, &people);
  SavePixelsGif(out.graphics + data_names::Background(scenes::kCutScene), 680, 440, dp.pixels);
  // He runs away down the tunnel: every frame a stride further and smaller.
  const int X = 250, Y = 70, W = 170, H = 250;
  const float scale[4] = {118, 96, 78, 64};
  const float fx[4] = {X + 60, X + 92, X + 116, X + 134};
  const float fy[4] = {Y + 244, Y + 214, Y + 190, Y + 172};
  for (int f = 0; f < 4; ++f) {
    FigurePose pose;
    pose.stance = Stance::Run;
    pose.facing = 1;
    pose.walk = f % 2 ? -1 : 1;
    pose.turn = 2.9f;  // his back to the camera
    const Vec3 feet = FeetAt(dp.place.scene.camera, fx[f], fy[f], scale[f]);
    FigureFrame fr = PlaceFigure(dp, {X, Y, W, H}, BossOutfit(people), pose, feet, true, {});
    SavePixelsGif(out.graphics + data_names::PartFrame(scenes::kCutScene, 1, f + 1), W, H, fr.argb);
  }
}

void Jail(const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(20, &people);
  // The boss in prison orange stands in his cell behind the bars.
  {
    FigurePose pose;
    pose.stance = Stance::Standing;
    Outfit o = BossOutfit(people);
    o.weapon = Weapon::None;
    o.top = Hex(0xE07020);
    o.bottom = Hex(0xD06818);
    // Beside the window, not in front of it.
    const FrameBox box{360, 60, 220, 340};
    const Vec3 feet = FeetAt(dp.place.scene.camera, 470, 390, 150);
    const FigureFrame fr = PlaceFigure(dp, box, o, pose, feet, true, {});
    for (int y = 0; y < box.H; ++y)
      for (int x = 0; x < box.W; ++x)
        if (const uint32_t px = fr.argb[size_t(y) * box.W + x]) dp.pixels[size_t(box.Y + y) * kSceneW + box.X + x] = px;
  }
  Surface s = SurfaceFromPixels(dp.pixels, 680, 440);
  {
    Context c = NewContext(s);
    cairo_t* cr = c.get();
    // Bars in front.
    for (int x = 20; x < 680; x += 58) {
      cairo_rectangle(cr, x, 0, 14, 440);
      Pattern p(cairo_pattern_create_linear(x, 0, x + 14, 0));
      cairo_pattern_add_color_stop_rgb(p.get(), 0, 0.1, 0.11, 0.12);
      cairo_pattern_add_color_stop_rgb(p.get(), 0.35, 0.62, 0.65, 0.68);
      cairo_pattern_add_color_stop_rgb(p.get(), 1, 0.08, 0.08, 0.09);
      cairo_set_source(cr, p.get());
      cairo_fill(cr);
    }
    for (int y : {40, 400}) {
      cairo_rectangle(cr, 0, y, 680, 16);
      MetalFill(cr, y, y + 16, 0x6A7076, 0x1E2226);
      cairo_new_path(cr);
    }
  }
  SaveGif(s, out.graphics + data_names::kJail);
}

}  // namespace

Vec3 FiringBossFeet(const Camera& cam) { return FeetAt(cam, kBossFeetX, kBossRise[2], kBossScale); }

PlacedPerson FiringBoss(const People& people, const Camera& cam) {
  FigurePose pose;
  pose.stance = Stance::Fire;
  pose.facing = 1;
  return PlacePerson(people, BossOutfit(people), pose, FiringBossFeet(cam), cam.pos);
}

std::vector<std::function<void()>> BossTasks(const OutputDirs& out, const PeopleSource& people) {
  return {[out, people] { Lair(out, people()); }, [out, people] { Destroyed(out, people()); },
          [out, people] { CutScene(out, people()); }, [out, people] { Jail(out, people()); }};
}

}  // namespace plink::art
