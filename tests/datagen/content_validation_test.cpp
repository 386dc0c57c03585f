// Checks the generated Data folder and built-in pictures against what the game needs.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "foundation/layout.h"
#include "foundation/scene_part_file.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/content_rules.h"
#include "tools/datagen/gif_file.h"
#include "tools/datagen/part_table.h"

namespace plink {
namespace {

// Every path below is built by plain string concatenation, so PLINK_RUNTIME_DIR must end with a
// path separator or each file name runs into the folder name.
const std::string kRoot = PLINK_RUNTIME_DIR;
const std::string kData = kRoot + "Data/";
const std::string kGraphics = kData + "graphics/";
const std::string kAssets = kRoot + "assets/";
// The play scene is 680 x 440 pixels. A part's position plus its frame size must stay inside it,
// and every background picture is checked to be exactly this size.
constexpr int kSceneW = 680, kSceneH = 440;

GifPicture Picture(const std::string& path) { return ReadGif(path); }

struct PartFile {
  std::string name;
  ScenePart part;
};

// Reads the part files of backgrounds 1 to 16, taking each background's part count from
// art::PartsInBackground. Background 3, part 2, for example, is l1bg3pt2.dat. Backgrounds 17 to 19
// are read on their own in TheBossAreaFitsTheCodeGame.
std::vector<PartFile> AllParts() {
  std::vector<PartFile> v;
  for (int n = 1; n <= 16; ++n)
    for (int m = 1; m <= art::PartsInBackground(n); ++m) {
      std::string name = "l1bg" + std::to_string(n) + "pt" + std::to_string(m) + ".dat";
      v.push_back({name, ReadScenePart(kData + name)});
    }
  return v;
}

// Returns the share of an area's inner pixels that are opaque and pass `test`. For Area{5, 2, 14,
// 14} that is x 6..17 and y 3..14, which is 144 pixels. An area two pixels wide or less has no
// inner pixels and gives 0, so it fails every greater-than check below.
float Fraction(const GifPicture& pic, const Area& a, bool (*test)(uint32_t)) {
  int n = 0, hit = 0;
  // A shot counts strictly inside an area, so its border pixels are never hit.
  for (int y = a.Top + 1; y < a.Top + a.Height - 1; ++y)
    for (int x = a.Left + 1; x < a.Left + a.Width - 1; ++x, ++n)
      hit += pic.Opaque(x, y) && test(pic.argb[y * pic.width + x]);
  return n ? float(hit) / n : 0;
}
bool AnyOpaque(uint32_t) { return true; }
// Skin, hair, hats and faces in shade: not the grey of a gun. A face in a dim place is
// dim too, so it is told by how coloured it is against its own brightness.
bool NotGunMetal(uint32_t p) {
  // The low 24 bits of an ARGB pixel are red, green and blue, 8 bits each. Alpha is ignored here
  // because Fraction only calls this on opaque pixels.
  int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
  const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
  // A spread over 24 passes at any brightness. A dim pixel also passes when its spread is over a
  // quarter of its brightest channel. For example (40, 30, 28) has spread 12, which is not over
  // 24, but 12 > 40 / 4 = 10, so it passes. A grey (40, 38, 37) fails both tests.
  return hi - lo > 24 || (hi >= 12 && hi - lo > hi / 4);
}
// Mean of the brightest channel over what a shot can hit in `a`.
float Brightness(const GifPicture& pic, const Area& a) {
  // Unlike Fraction, this counts transparent pixels too, using whatever colour they carry.
  int n = 0, sum = 0;
  for (int y = a.Top + 1; y < a.Top + a.Height - 1; ++y)
    for (int x = a.Left + 1; x < a.Left + a.Width - 1; ++x, ++n) {
      const uint32_t p = pic.argb[y * pic.width + x];
      sum += std::max({(p >> 16) & 255, (p >> 8) & 255, p & 255});
    }
  return n ? float(sum) / float(n) : 0;
}

// True when the whole area lies within a w x h picture. Area{} (0, 0, 0, 0) passes for any
// picture.
bool Inside(const Area& a, int w, int h) {
  return a.Left >= 0 && a.Top >= 0 && a.Left + a.Width <= w && a.Top + a.Height <= h;
}
// Share of the pixels a shot can hit in `a` that also lie strictly inside `b`.
float Overlap(const Area& a, const Area& b) {
  // Ends are exclusive and starts skip the border. For a = {0, 0, 10, 10} and b = {5, 0, 10, 10}:
  // w = min(9, 14) - max(1, 6) = 3, h = 8, inner = 64, so the result is 24 / 64 = 0.375.
  int w = std::min(a.Left + a.Width - 1, b.Left + b.Width - 1) - std::max(a.Left + 1, b.Left + 1);
  int h = std::min(a.Top + a.Height - 1, b.Top + b.Height - 1) - std::max(a.Top + 1, b.Top + 1);
  int inner = (a.Width - 2) * (a.Height - 2);
  // No overlap, or an `a` with no inner pixels, gives 0. An empty cover therefore never counts as
  // hiding anything.
  return (w > 0 && h > 0 && inner > 0) ? float(w * h) / inner : 0;
}

TEST(Content, EveryScenePartFileIsWellFormedAndItsPicturesFitTheScene) {
  const auto parts = AllParts();
  // The total across backgrounds 1 to 16. Adding or dropping a part anywhere means changing this
  // count.
  ASSERT_EQ(parts.size(), 107u);
  for (const auto& [name, p] : parts) {
    SCOPED_TRACE(name);
    EXPECT_EQ(p.header, "Plinkerton Data");
    EXPECT_EQ(p.data_name, name);
    EXPECT_TRUE(p.kind == 1 || p.kind == 2);
    // Drops the ".dat" suffix, so frame K of l1bg3pt2.dat must be named l1bg3pt2frK.gif.
    const std::string base = name.substr(0, name.size() - 4);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(p.frames[k], base + "fr" + std::to_string(k + 1) + ".gif");
      const GifPicture f = Picture(kGraphics + p.frames[k]);
      EXPECT_LE(f.width, 163);
      EXPECT_LE(f.height, 249);
      // A part has one position for all four frames, so each frame's own size is checked against
      // the scene.
      EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + f.width <= kSceneW && p.y + f.height <= kSceneH)
          << "frame " << k + 1 << " at " << p.x << "," << p.y << " size " << f.width << "x" << f.height;
    }
  }
}

TEST(Content, HitAreasLieOnWhatTheyName) {
  for (const auto& [name, p] : AllParts()) {
    SCOPED_TRACE(name);
    const GifPicture first = Picture(kGraphics + p.frames[0]);
    // The cover is measured on the first frame's picture only.
    EXPECT_TRUE(Inside(p.cover, first.width, first.height));
    if (!p.cover.Empty()) {
      EXPECT_GT(Fraction(first, p.cover, AnyOpaque), 0.9f) << "cover";
    }
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE("frame " + std::to_string(k + 1));
      const GifPicture f = Picture(kGraphics + p.frames[k]);
      const FrameAreas& a = p.areas[k];
      const std::pair<const char*, const Area*> named[] = {
          {"body", &a.body}, {"head", &a.head}, {"gun", &a.gun}, {"groin", &a.groin}};
      for (const auto& [what, area] : named) {
        SCOPED_TRACE(what);
        if (area->Empty()) {
          // Besides being empty, an unused area must be all zeros, not an empty area at some
          // offset.
          EXPECT_EQ(*area, Area{}) << "an unseen thing is 0, 0, 0, 0";
          continue;
        }
        EXPECT_TRUE(Inside(*area, f.width, f.height));
        EXPECT_GT(Fraction(f, *area, AnyOpaque), 0.8f) << "area on the person's pixels";
        // Less than half of the area's inner pixels may lie inside the cover's inner pixels.
        EXPECT_LT(Overlap(*area, p.cover), 0.5f) << "area behind the cover";
      }
      // A head in the dark, where the place gives no light to show a face's colour, is
      // black like everything there.
      if (!a.head.Empty() && Brightness(f, a.head) >= 20) {
        EXPECT_GT(Fraction(f, a.head, NotGunMetal), 0.15f) << "head on a face or hat";
      }
      if (!a.head.Empty() && !a.body.Empty()) {
        // Where only his head shows over the cover, the body area is the head's.
        if (a.body != a.head) {
          EXPECT_LT(a.head.Top, a.body.Top) << "head above the body";
        }
      }
      if (!a.groin.Empty() && !a.body.Empty()) {
        // Doubling both sides compares centres without halving. A body at Top 18 with Height 40
        // gives 76. A groin at Top 40 with Height 10 gives 90, which is lower on screen, so it
        // passes.
        EXPECT_GT(2 * a.groin.Top + a.groin.Height, 2 * a.body.Top + a.body.Height) << "groin below the belt";
      }
      if (p.kind == 2) {
        EXPECT_TRUE(a.gun.Empty()) << "hostages carry no gun";
      }
      // Out in the open everybody shows a body and a head (a hostage may be walking off
      // behind something in his last frame); a bad guy fires with a gun.
      if (k >= 1 && (p.kind == 1 || k <= 2)) {
        EXPECT_FALSE(a.head.Empty());
        EXPECT_FALSE(a.body.Empty());
      }
      // Frame 4 of a bad guy is the one that must show a gun.
      if (k == 3 && p.kind == 1) {
        EXPECT_FALSE(a.gun.Empty()) << "firing without a visible gun";
      }
    }
  }
}

// Each background's parts are loaded with all four frame pictures and passed to
// art::CheckBackground with the background picture. Every finding becomes its own failure, so one
// run reports them all.
TEST(Content, EveryPartIsFairToShoot) {
  // Hidden areas, people seen without a body area, people too small to aim at.
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("background " + std::to_string(n));
    std::vector<art::PartContent> parts;
    for (int m = 1; m <= art::PartsInBackground(n); ++m) {
      art::PartContent p;
      p.number = m;
      p.file = ReadScenePart(kData + "l1bg" + std::to_string(n) + "pt" + std::to_string(m) + ".dat");
      for (int k = 0; k < 4; ++k) p.frames[size_t(k)] = Picture(kGraphics + p.file.frames[size_t(k)]);
      parts.push_back(std::move(p));
    }
    for (const std::string& finding :
         art::CheckBackground(n, parts, Picture(kGraphics + "l1bg" + std::to_string(n) + ".gif")))
      ADD_FAILURE() << finding;
  }
}

TEST(Content, NoLargeAreaOfABackgroundIsOneFlatColour) {
  // Every surface has its texture, and the grain of the print lies over all of it, so no
  // patch of 32 x 32 pixels is one even shade.
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("background " + std::to_string(n));
    const GifPicture pic = Picture(kGraphics + "l1bg" + std::to_string(n) + ".gif");
    // 32 x 32 windows step by 16 and overlap by half. A window that would cross the right or
    // bottom edge is skipped. On a 680-wide picture the last start is 640, so columns 672 to 679
    // are never tested.
    for (int by = 0; by + 32 <= pic.height; by += 16)
      for (int bx = 0; bx + 32 <= pic.width; bx += 16) {
        double sum = 0, squares = 0;
        for (int y = by; y < by + 32; ++y)
          for (int x = bx; x < bx + 32; ++x) {
            const uint32_t p = pic.argb[size_t(y) * pic.width + x];
            const double luma = 0.3 * ((p >> 16) & 255) + 0.59 * ((p >> 8) & 255) + 0.11 * (p & 255);
            sum += luma;
            squares += luma * luma;
          }
        // The spread is the standard deviation from the mean of squares minus the square of the
        // mean. max guards against a slightly negative result from rounding.
        const double mean = sum / 1024, spread = std::sqrt(std::max(0.0, squares / 1024 - mean * mean));
        EXPECT_GE(spread, 0.8) << "flat patch at " << bx << "," << by;
      }
  }
}

TEST(Content, TheFixedPartsAreWhereTheGameExpectsThem) {
  ScenePart first = ReadScenePart(kData + "l1bg1pt1.dat");
  EXPECT_EQ(first.x, 188);
  EXPECT_EQ(first.y, 174);
  // The standing picture is a fifth file, fr0, beside the four named frames, and it must match
  // frame 1's size.
  const GifPicture standing = Picture(kGraphics + "l1bg1pt1fr0.gif");
  const GifPicture fr1 = Picture(kGraphics + "l1bg1pt1fr1.gif");
  EXPECT_EQ(standing.width, fr1.width);
  EXPECT_EQ(standing.height, fr1.height);
  // Training shoots parts 1, 2, 7, 8 and 9 and watches the hostage of part 6.
  for (int m : {1, 2, 7, 8, 9}) EXPECT_EQ(ReadScenePart(kData + "l1bg1pt" + std::to_string(m) + ".dat").kind, 1) << m;
  EXPECT_EQ(ReadScenePart(kData + "l1bg1pt6.dat").kind, 2);
  ScenePart saw = ReadScenePart(kData + "l1bg13pt5.dat");
  EXPECT_EQ(saw.kind, 1);
  EXPECT_EQ(saw.title, "Chainsaw attacker");
  int hostages = 0, others = 0;
  for (const auto& [name, p] : AllParts())
    if (name.rfind("l1bg1pt", 0) != 0) ++others, hostages += p.kind == 2;
  // Together these keep hostages between others / 12 and others / 5. With 90 others, 8 to 18
  // hostages pass: 7 * 12 = 84 is too few and 19 * 5 = 95 too many.
  EXPECT_GE(hostages * 12, others) << "hostages now and then";
  EXPECT_LE(hostages * 5, others) << "but not too many";
}

TEST(Content, TheBossAreaFitsTheCodeGame) {
  for (int f = 1; f <= 4; ++f) {
    const GifPicture con = Picture(kGraphics + "l1bg17pt1fr" + std::to_string(f) + ".gif");
    // The construction frames are drawn at 95, 125.
    EXPECT_TRUE(95 + con.width <= kSceneW && 125 + con.height <= kSceneH);
    // Each code target sits on the construction, not on thin air.
    for (const auto& c : art::kCornerTargets) {
      // Each corner target is a 40 x 42 box from its top-left corner c. The whole box must lie in
      // the frame, and its centre (20, 21) plus four points near its edges must be opaque.
      EXPECT_LE(c[0] + 40, con.width);
      EXPECT_LE(c[1] + 42, con.height);
      EXPECT_TRUE(con.Opaque(c[0] + 20, c[1] + 21) && con.Opaque(c[0] + 20, c[1] + 4) &&
                  con.Opaque(c[0] + 20, c[1] + 38) && con.Opaque(c[0] + 3, c[1] + 21) &&
                  con.Opaque(c[0] + 37, c[1] + 21));
    }
  }
  ScenePart boss = ReadScenePart(kData + "l1bg17pt2.dat");
  EXPECT_EQ(boss.data_name, "l1bg17pt2.dat");
  // The boss is fixed at 206, 0, so only the width of its frames can overflow the scene.
  EXPECT_EQ(boss.x, 206);
  EXPECT_EQ(boss.y, 0);
  for (int k = 0; k < 4; ++k) {
    const GifPicture f = Picture(kGraphics + boss.frames[k]);
    EXPECT_LE(206 + f.width, kSceneW);
    EXPECT_FALSE(boss.areas[k].head.Empty()) << k;
    EXPECT_GT(Fraction(f, boss.areas[k].head, AnyOpaque), 0.8f);
  }
  const GifPicture beaten = Picture(kGraphics + "l1bg18pt1fr1.gif");
  // The beaten picture is placed at 435, 325 and the running frames at 250, 70.
  EXPECT_LE(435 + beaten.width, kSceneW);
  EXPECT_LE(325 + beaten.height, kSceneH);
  for (int f = 1; f <= 4; ++f) {
    const GifPicture run = Picture(kGraphics + "l1bg19pt1fr" + std::to_string(f) + ".gif");
    EXPECT_TRUE(250 + run.width <= kSceneW && 70 + run.height <= kSceneH);
  }
}

TEST(Content, EveryNamedPictureExistsAtItsSize) {
  struct Want {
    std::string path;
    int w, h;
  };
  std::vector<Want> want;
  // The 19 background pictures and the jail must match the 680 x 440 scene. The title, settings
  // and high-score backgrounds are 794 x 538, like the main window frame.
  for (int n = 1; n <= 19; ++n) want.push_back({kGraphics + "l1bg" + std::to_string(n) + ".gif", 680, 440});
  want.push_back({kGraphics + "thejail.gif", 680, 440});
  for (const char* bg : {"titlebg", "settingsbg", "highscoresbg"}) want.push_back({kGraphics + bg + ".gif", 794, 538});
  want.push_back({kGraphics + "click2start.gif", 303, 33});
  want.push_back({kGraphics + "click2return.gif", 550, 32});
  want.push_back({kGraphics + "click2cancel.gif", 248, 47});
  for (int f = 0; f < 12; ++f) want.push_back({kGraphics + "modeselect" + std::to_string(f) + ".gif", 100, 100});
  want.push_back({kGraphics + "modeselect.gif", 100, 100});
  want.push_back({kGraphics + "training1.gif", 97, 97});
  want.push_back({kGraphics + "training2.gif", 97, 97});
  for (std::string t : {"targetbad", "target1", "target2", "target3", "targetnox"})
    want.push_back({kGraphics + t + ".gif", 40, 42});
  for (int i = 1; i <= 9; ++i) want.push_back({kGraphics + "targetno" + std::to_string(i) + ".gif", 40, 42});
  want.push_back({kAssets + "mainwindow_bg.gif", 794, 538});
  want.push_back({kAssets + "instructor.gif", 97, 97});
  want.push_back({kAssets + "guy1_design.gif", 163, 249});
  want.push_back({kAssets + "guy2_design.gif", 119, 240});
  want.push_back({kAssets + "guy3_design.gif", 97, 148});
  want.push_back({kAssets + "guy4_design.gif", 93, 152});
  want.push_back({kAssets + "scene_blank.gif", 680, 440});
  for (std::string d : {"up", "down"})
    for (int k : {0, 1}) want.push_back({kAssets + "arrow_" + d + std::to_string(k) + ".gif", 44, 43});
  for (std::string d : {"left", "right"})
    for (int k : {0, 1}) want.push_back({kAssets + "arrow_" + d + std::to_string(k) + ".gif", 43, 44});
  want.push_back({kAssets + "heart_full.gif", 47, 65});
  want.push_back({kAssets + "heart_empty.gif", 47, 65});
  for (int i = 0; i <= 6; ++i) want.push_back({kAssets + "ammo" + std::to_string(i) + ".gif", 81, 81});
  want.push_back({kAssets + "scorebox.gif", 183, 65});
  want.push_back({kAssets + "crosshair.gif", 32, 32});
  want.push_back({kAssets + "title_background.gif", 794, 538});
  want.push_back({kAssets + "logo.gif", 600, 179});
  for (int i = 0; i < 5; ++i) want.push_back({kAssets + "mode" + std::to_string(i) + ".gif", 100, 100});
  want.push_back({kAssets + "settingsbox.gif", 68, 68});
  for (const Want& w : want) {
    SCOPED_TRACE(w.path);
    const GifPicture pic = Picture(w.path);
    EXPECT_EQ(pic.width, w.w);
    EXPECT_EQ(pic.height, w.h);
  }
  for (int s : kIconSizes) {
    SDL_Surface* icon = IMG_Load((kAssets + "icon" + std::to_string(s) + ".png").c_str());
    // An ASSERT failure here ends the whole test, so the remaining icons and the frame, cursor and
    // mode checks are skipped.
    ASSERT_NE(icon, nullptr) << s;
    EXPECT_EQ(icon->w, s);
    EXPECT_EQ(icon->h, s);
    SDL_FreeSurface(icon);
  }
  // The play window's frame leaves the scene area black; the cursor's cross is centred
  // on its hot spot and clear around it; a mode button's open frame shows the picture.
  const GifPicture frame = Picture(kAssets + "mainwindow_bg.gif");
  // The index uses the 794-pixel width of mainwindow_bg.gif. All three points must be opaque
  // black.
  for (auto [x, y] : {std::pair{53, 8}, {732, 447}, {400, 200}}) EXPECT_EQ(frame.argb[y * 794 + x], 0xFF000000u);
  const GifPicture cross = Picture(kAssets + "crosshair.gif");
  // The hot spot is at (15, 16). The four arm points lie 8 pixels away, while the corners and the
  // near-diagonal (18, 13) must stay transparent.
  EXPECT_TRUE(cross.Opaque(15, 16));
  EXPECT_TRUE(cross.Opaque(15, 8) && cross.Opaque(15, 24) && cross.Opaque(7, 16) && cross.Opaque(23, 16));
  EXPECT_FALSE(cross.Opaque(0, 0) || cross.Opaque(31, 31) || cross.Opaque(18, 13));
  EXPECT_TRUE(Picture(kGraphics + "modeselect0.gif").Opaque(50, 50));
  EXPECT_FALSE(Picture(kGraphics + "modeselect11.gif").Opaque(50, 50));
}

TEST(Content, SoundsAreShortAndStartAndEndInSilence) {
  struct Closer {
    // The deleter closes each file when it leaves scope, including on an ASSERT return.
    void operator()(SNDFILE* f) const { sf_close(f); }
  };
  for (const char* name : {"Shoot.wav", "Shoot2.wav", "Reload.wav", "Chainsaw.wav", "bigexplosion.wav", "nuke.wav",
                           "menuup.wav", "menudown.wav"}) {
    SCOPED_TRACE(name);
    SF_INFO info{};
    std::unique_ptr<SNDFILE, Closer> f(sf_open((kData + name).c_str(), SFM_READ, &info));
    ASSERT_TRUE(f);
    EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
    // Length in seconds is sample frames divided by the sample rate. For example, 22050 frames at
    // 44100 Hz is 0.5 s.
    double seconds = double(info.frames) / info.samplerate;
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 4.0);
    std::vector<float> s(size_t(info.frames) * info.channels);
    ASSERT_EQ(sf_readf_float(f.get(), s.data(), info.frames), info.frames);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << "audible";
    // Samples are interleaved, so front() is the first channel of the first frame and back() the
    // last channel of the last frame.
    EXPECT_LT(std::fabs(s.front()), 0.01f) << "no click at the start";
    EXPECT_LT(std::fabs(s.back()), 0.01f) << "no click at the end";
  }
}

}  // namespace
}  // namespace plink
