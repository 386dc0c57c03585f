#include "tools/datagen/boss_art.h"

#include <cmath>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "tools/datagen/draw2d.h"
#include "tools/datagen/part_maker.h"
#include "tools/datagen/places_all.h"

namespace plink::art {
namespace {

constexpr int kSceneW = 680;
// The boss's picture at (206, 0); the hatch he climbs out of is the bottom of it.
constexpr int kBossX = 206, kBossY = 0, kBossW = 150, kBossH = 170;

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

// Where a man stands whose chest shows at picture point (x, y - 1.3 m) at `scale`
// pixels per metre.
Vec3 FeetAt(const Camera& cam, float x, float y, float scale, float chest = 1.3f) {
  return Unproject(cam, x, y - chest * scale, cam.focal / scale) - Vec3{0, chest, 0};
}

// A person in one of the boss's pictures: the place rendered again with him in it over
// the box, and his hit areas. Without `keep_changes` only he is kept, not his shadow
// (the picture is shown over another).
struct FigureFrame {
  std::vector<uint32_t> argb;
  FrameAreas areas;
};

FigureFrame PlaceFigure(const DevelopedPlace& dp, const FrameBox& box, const Outfit& o, const FigurePose& pose,
                        Vec3 feet, bool keep_changes) {
  const PlacedPerson person = PlacePerson(*dp.people, o, pose, feet, dp.place.scene.camera.pos);
  PersonFrame fr = ShootFrame(dp, box, {}, person, feet);
  if (!keep_changes)
    for (size_t i = 0; i < fr.argb.size(); ++i)
      if (!fr.him[i]) fr.argb[i] = 0;
  return {std::move(fr.argb), fr.Areas(box)};
}

// The machine's four frames: the lair rendered again with its fan, pistons and lamps
// moved on, cut to the construction's box and kept where the camera sees the machine.
// The rest of the box is left clear: the lair's own picture shows there.
void MachineFrames(const OutputDirs& out, const DevelopedPlace& dp) {
  const FrameBox box{kMachineX, kMachineY, kMachineW, kMachineH};
  for (int f = 0; f < 4; ++f) {
    ObjectRange machine;
    Place at = LairAt(f, &machine);
    at.scene.camera = dp.place.scene.camera;  // focused as the lair's picture is
    const Render seen = RenderRegion(at.scene, box.X, box.Y, box.W, box.H, false);
    std::vector<uint8_t> mask(seen.object.size());
    for (size_t i = 0; i < mask.size(); ++i) mask[i] = machine.Holds(seen.object[i]) ? 1 : 0;
    Render lit = RenderRegion(at.scene, box.X, box.Y, box.W, box.H, true, 1, nullptr, &mask);
    // Around the machine the lair as its picture has it, so that the lens's glow matches.
    for (int y = 0; y < box.H; ++y)
      for (int x = 0; x < box.W; ++x) {
        const size_t i = size_t(y) * box.W + x;
        if (!mask[i]) lit.color[i] = dp.render.color[size_t(box.Y + y) * kSceneW + box.X + x];
      }
    std::vector<uint32_t> px = DevelopBox(dp, box, lit);
    for (size_t i = 0; i < px.size(); ++i) px[i] = mask[i] ? px[i] | 0xFF000000u : 0;
    SavePixelsGif(out.graphics + data_names::PartFrame(scenes::kBossArea, 1, f + 1), box.W, box.H, px);
  }
}

// The boss rises out of the hatch: head, then to the waist, then firing.
constexpr float kBossScale = 92;
constexpr float kBossFeetX = kBossX + 58;
constexpr float kBossRise[3] = {kHatchTop + 1.75f * kBossScale, kHatchTop + 1.35f * kBossScale,
                                kHatchTop + 1.05f * kBossScale};

void Lair(const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(17, &people);
  SavePixelsGif(out.graphics + data_names::Background(scenes::kBossArea), 680, 440, dp.pixels);
  MachineFrames(out, dp);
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
  // him, lit by the lair's lamps where he stands; the housing's rim hides him below it.
  const Camera& cam = dp.place.scene.camera;
  for (int f = 0; f < 3; ++f) {
    FigurePose pose;
    pose.stance = stances[f];
    pose.facing = 1;
    const Vec3 feet = FeetAt(cam, kBossFeetX, kBossRise[f], kBossScale);
    FigureFrame fr = PlaceFigure(dp, {kBossX, kBossY, kBossW, kBossH}, BossOutfit(people), pose, feet, false);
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
  FigureFrame fr = PlaceFigure(dp, {X, Y, W, H}, o, pose, feet, true);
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
    FigureFrame fr = PlaceFigure(dp, {X, Y, W, H}, BossOutfit(people), pose, feet, true);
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
    const FigureFrame fr = PlaceFigure(dp, box, o, pose, feet, true);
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
