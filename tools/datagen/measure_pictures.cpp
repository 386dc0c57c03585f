// measure_pictures DATA_DIR
// Prints the figures that say whether the Data folder's pictures read as night
// photographs: per background its brightness, black and blown-out shares and grain
// correlation; how many firing bad guys hold the gun in front of the body; each person's
// colour cast against a grey card lit at his spot; and people whose hair took a hat's colour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "foundation/data_names.h"
#include "foundation/scene_part_file.h"
#include "play/scene_tables.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/figure.h"
#include "tools/datagen/part_maker.h"
#include "tools/datagen/part_table.h"
#include "tools/datagen/picture_stats.h"

namespace plink::art {
namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void Backgrounds(const std::string& g) {
  std::printf("picture   median  <=12 %%  >=250 %%  grain corr  flat px\n");
  int passing = 0;
  for (int n = 1; n <= scenes::kCutScene; ++n) {
    const PictureStats s = MeasurePicture(ReadGif(g + data_names::Background(n)));
    const bool ok = s.median <= 75 && s.dark_share >= 0.02 && s.bright_share >= 0.001 && s.grain_correlation >= 0.15;
    passing += ok ? 1 : 0;
    std::printf("l1bg%-5d %6.0f  %6.2f  %7.3f  %10.3f  %7d  %s\n", n, s.median, 100 * s.dark_share,
                100 * s.bright_share, s.grain_correlation, s.flat_pixels, ok ? "ok" : "-");
  }
  std::printf("backgrounds meeting all four: %d of %d\n\n", passing, scenes::kCutScene);
}

// A person's own pixels in a frame: those that differ from the background behind them
// (cover and floor copied into the frame are not him).
GifPicture PersonPixels(const GifPicture& frame, const GifPicture& bg, int x0, int y0) {
  GifPicture p = frame;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      uint32_t& q = p.argb[size_t(y) * frame.width + x];
      if (!(q >> 24) || x0 + x >= bg.width || y0 + y >= bg.height) continue;
      const uint32_t b = bg.argb[size_t(y0 + y) * bg.width + x0 + x];
      int d = 0;
      for (int sh : {0, 8, 16}) d += std::abs(int((q >> sh) & 255) - int((b >> sh) & 255));
      if (d < 40) q = 0;
    }
  return p;
}

struct CastRow {
  std::string name;
  Cast person, card;
};

// The grey card: the light falling on a card facing the camera at his chest.
Cast CardAt(const Scene& scene, const ScenePart& part, const GifPicture& frame) {
  const Vec3 feet = FloorPoint(scene.camera, float(part.x) + float(frame.width) / 2, float(part.y + frame.height));
  const Color c = LightAt(scene, feet + Vec3{0, 1.3f, -0.3f}, {0, 0.1f, -1});
  if (c.g <= 0) return {};
  return {c.r / c.g, c.b / c.g};
}

void People(const std::string& data, const std::string& g) {
  std::vector<double> outside;
  int firing = 0, in_front = 0;
  std::vector<CastRow> casts;
  for (int n = 1; n <= 16; ++n) {
    const Place place = MakePlace(n);
    const GifPicture bg = ReadGif(g + data_names::Background(n));
    for (int m = 1; m <= PartsInBackground(n); ++m) {
      const ScenePart part = ReadScenePart(data + data_names::PartFile(n, m));
      const GifPicture fire = ReadGif(data + data_names::Graphic(part.frames[3]));
      if (part.kind == 1) {
        const double o = GunOutsideBody(part.areas[3]);
        if (o >= 0) {
          ++firing;
          in_front += o == 0 ? 1 : 0;
          outside.push_back(o);
        }
      }
      casts.push_back({data_names::PartName(n, m), CastOf(PersonPixels(fire, bg, part.x, part.y)),
                       CardAt(place.scene, part, fire)});
    }
  }
  {
    const ScenePart boss = ReadScenePart(data + data_names::PartFile(scenes::kBossArea, 2));
    const GifPicture fire = ReadGif(data + data_names::Graphic(boss.frames[2]));
    const double o = GunOutsideBody(boss.areas[2]);
    if (o >= 0) ++firing, in_front += o == 0 ? 1 : 0, outside.push_back(o);
    // He rises from the construction, which the game shows over the lair.
    GifPicture bg = ReadGif(g + data_names::Background(scenes::kBossArea));
    const GifPicture con = ReadGif(g + data_names::PartFrame(scenes::kBossArea, 1, 1));
    for (int y = 0; y < con.height; ++y)
      for (int x = 0; x < con.width; ++x)
        if (con.Opaque(x, y) && bg.Opaque(95 + x, 125 + y))
          bg.argb[size_t(125 + y) * bg.width + 95 + x] = con.argb[size_t(y) * con.width + x];
    // The boss is drawn at a depth of his own, not standing on the floor the frame ends at.
    const Scene lair = MakePlace(scenes::kBossArea).scene;
    const Color c = LightAt(lair, FiringBossFeet(lair.camera) + Vec3{0, 1.3f, -0.3f}, {0, 0.1f, -1});
    casts.push_back({"boss", CastOf(PersonPixels(fire, bg, boss.x, boss.y)), Cast{c.r / c.g, c.b / c.g}});
  }
  std::printf(
      "firing frames with a gun area: %d; gun centre within the body's width: %d (%.0f%%); "
      "median distance outside: %.2f body widths\n\n",
      firing, in_front, firing ? 100.0 * in_front / firing : 0.0, Median(outside));

  int within = 0;
  std::vector<double> off;
  for (const CastRow& c : casts) {
    const double r = c.person.red / c.card.red, b = c.person.blue / c.card.blue;
    const bool ok = r >= 0.75 && r <= 1.25 && b >= 0.75 && b <= 1.25;
    within += ok ? 1 : 0;
    off.push_back(std::max(std::fabs(r - 1), std::fabs(b - 1)));
    if (!ok || c.name == "boss")
      std::printf("cast %-10s person R/G %.2f B/G %.2f, grey card R/G %.2f B/G %.2f\n", c.name.c_str(), c.person.red,
                  c.person.blue, c.card.red, c.card.blue);
  }
  std::printf("people whose cast is within 25%% of the grey card at their spot: %d of %zu (median off %.0f%%)\n\n",
              within, casts.size(), 100 * Median(off));
}

void Hats() {
  int hats = 0, wrong = 0;
  const auto& natural = HairColours();
  for (int n = 1; n <= 16; ++n) {
    const int spots = int(MakePlace(n).spots.size());
    for (const PartPlan& plan : BackgroundParts(n, spots)) {
      const Outfit o = PartOutfit(plan);
      if (o.hair_style != 2 && o.hair_style != 3) continue;
      ++hats;
      const bool natural_hair = std::any_of(natural.begin(), natural.end(), [&](uint32_t c) {
        const Color h = Hex(c);
        return h.r == o.hair.r && h.g == o.hair.g && h.b == o.hair.b;
      });
      wrong += natural_hair ? 0 : 1;
    }
  }
  std::printf("people with a cap or beanie: %d; whose hair (brows, beard) took the hat's colour: %d\n", hats, wrong);
}

}  // namespace
}  // namespace plink::art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: measure_pictures DATA_DIR\n");
    return 2;
  }
  try {
    std::string data = argv[1];
    if (data.back() != '/') data += '/';
    const std::string g = data + std::string(plink::data_names::kGraphics);
    plink::art::Backgrounds(g);
    plink::art::People(data, g);
    plink::art::Hats();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "measure_pictures: %s\n", e.what());
    return 1;
  }
}
