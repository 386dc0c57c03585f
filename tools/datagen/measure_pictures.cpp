// measure_pictures DATA_DIR
// Prints the figures that say whether the Data folder's pictures read as night
// photographs: per background its brightness, black and blown-out shares and grain
// correlation; how many firing bad guys hold the gun in front of the body; the colour of
// the light on each person against a grey card lit at his spot; and people whose hair took
// a hat's colour.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "formats/scene_part_file.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/light_cast.h"
#include "tools/datagen/part_maker.h"
#include "tools/datagen/part_table.h"
#include "tools/datagen/people.h"
#include "tools/datagen/person.h"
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
  LightCast light;  ///< the light's cast on him against the grey card's
  Cast developed;   ///< his developed pixels' own colour, clothes and skin included
  bool measured = false;
};

// The part as the generator planned it: its plan tried at each spot in the order the
// generator tries them, until one gives the frame the Data folder holds.
std::optional<PlannedPart> Replan(const DevelopedPlace& dp, PartPlan plan, const ScenePart& file,
                                  const GifPicture& frame) {
  const int spots = int(dp.place.spots.size());
  const int first = plan.spot;
  for (int k = 0; k < spots; ++k) {
    plan.spot = (first + k) % spots;
    try {
      PlannedPart p = PlanPart(dp, plan);
      if (p.x == file.x && p.y == file.y && p.width == frame.width && p.height == frame.height) return p;
    } catch (const std::runtime_error&) {
      // This spot refuses him; the generator tried the next.
    }
  }
  return std::nullopt;
}

// Every part of one background: where his firing frame shows him, the light's cast on
// him, and the firing bad guys' gun areas.
struct BackgroundFigures {
  std::vector<CastRow> casts;
  std::vector<double> gun_outside;
};

BackgroundFigures MeasureBackground(int n, const std::string& data, const std::string& g, const People& people) {
  BackgroundFigures out;
  // The place's scene as the parts were planned in (the picture itself is not needed).
  DevelopedPlace dp{MakePlace(n), {}, {}, &people, nullptr};
  dp.prepared = std::make_shared<const PreparedScene>(dp.place.scene);
  const Camera& cam = dp.place.scene.camera;
  const GifPicture bg = ReadGif(g + data_names::Background(n));
  const std::vector<PartPlan> plans = BackgroundParts(n, int(dp.place.spots.size()));
  for (int m = 1; m <= PartsInBackground(n); ++m) {
    const ScenePart part = ReadScenePart(data + data_names::PartFile(n, m));
    const GifPicture fire = ReadGif(data + data_names::Graphic(part.frames[3]));
    if (part.kind == 1) {
      const double o = GunOutsideBody(part.areas[3]);
      if (o >= 0) out.gun_outside.push_back(o);
    }
    CastRow row{data_names::PartName(n, m), {}, CastOf(PersonPixels(fire, bg, part.x, part.y))};
    const std::optional<PlannedPart> planned = Replan(dp, plans[size_t(m - 1)], part, fire);
    if (!planned) throw std::runtime_error(row.name + ": no spot gives the frame in the Data folder");
    for (const PlannedFrame& pf : planned->frames) {
      if (pf.name != part.frames[3] || pf.unseen) continue;
      const PlacedPerson person = PlacePerson(people, planned->outfit, pf.pose, pf.feet, cam.pos);
      const Vec3 chest = pf.feet + Vec3{0, 1.3f * planned->outfit.height / 1.8f, 0};
      row.light = LightCastOn(dp.place.scene, person, {planned->x, planned->y, planned->width, planned->height}, chest,
                              dp.prepared.get());
      row.measured = row.light.pixels > 0;
    }
    out.casts.push_back(row);
  }
  return out;
}

// The boss in the lair, where he fires from the construction.
CastRow Boss(const std::string& data, const std::string& g, const People& people, std::vector<double>& outside) {
  const ScenePart boss = ReadScenePart(data + data_names::PartFile(scenes::kBossArea, 2));
  const GifPicture fire = ReadGif(data + data_names::Graphic(boss.frames[2]));
  const double o = GunOutsideBody(boss.areas[2]);
  if (o >= 0) outside.push_back(o);
  // He rises from the construction, which the game shows over the lair.
  GifPicture bg = ReadGif(g + data_names::Background(scenes::kBossArea));
  const GifPicture con = ReadGif(g + data_names::PartFrame(scenes::kBossArea, 1, 1));
  for (int y = 0; y < con.height; ++y)
    for (int x = 0; x < con.width; ++x)
      if (con.Opaque(x, y) && bg.Opaque(95 + x, 125 + y))
        bg.argb[size_t(125 + y) * bg.width + 95 + x] = con.argb[size_t(y) * con.width + x];
  // The boss is drawn at a depth of his own, not standing on the floor the frame ends at.
  const Scene lair = MakePlace(scenes::kBossArea).scene;
  CastRow row{"boss", {}, CastOf(PersonPixels(fire, bg, boss.x, boss.y))};
  row.light = LightCastOn(lair, FiringBoss(people, lair.camera), {boss.x, boss.y, fire.width, fire.height},
                          FiringBossFeet(lair.camera) + Vec3{0, 1.3f * 1.9f / 1.8f, 0});
  row.measured = row.light.pixels > 0;
  return row;
}

// The light's cast on each person (his pixels lit by the place over the same pixels
// under white light) against a grey ball at his chest, which faces every way his body
// faces the camera; beside it, against a flat card there facing the camera, and his
// developed pixels' own colour (clothes and skin included) against the card.
void PrintCasts(const std::vector<CastRow>& casts) {
  struct Tally {
    explicit Tally(const char* w) : what(w) {}
    const char* what;
    int within = 0;
    std::vector<double> off;
    void Add(double o) {
      within += o <= 0.25 ? 1 : 0;
      off.push_back(o);
    }
  };
  Tally counted{"the light on them against a grey ball at their chest"},
      card{"  against a flat grey card there facing the camera"},
      developed{"  their developed pixels' colour (clothes and skin included) against the card"};
  for (const CastRow& c : casts) {
    developed.Add(LightCast::Off(c.developed, c.light.card));
    if (!c.measured) {
      std::printf("cast %-10s not measured: no pixel of his body in his firing frame\n", c.name.c_str());
      continue;
    }
    const LightCast& l = c.light;
    counted.Add(LightCast::Off(l.person, l.ball));
    card.Add(LightCast::Off(l.person, l.card));
    if (counted.off.back() > 0.25 || c.name == "boss")
      std::printf(
          "cast %-10s light on him R/G %.2f B/G %.2f (%d px); grey ball R/G %.2f B/G %.2f (%.0f%% off); "
          "card %.2f %.2f (%.0f%% off); developed pixels %.2f %.2f\n",
          c.name.c_str(), l.person.red, l.person.blue, l.pixels, l.ball.red, l.ball.blue, 100 * counted.off.back(),
          l.card.red, l.card.blue, 100 * card.off.back(), c.developed.red, c.developed.blue);
  }
  std::printf("people within 25%% of the grey at their spot, of %zu:\n", casts.size());
  for (const Tally* t : {&counted, &card, &developed})
    std::printf("%-80s %3d of %zu (median off %.0f%%)\n", t->what, t->within, t->off.size(), 100 * Median(t->off));
  std::printf("\n");
}

void Figures(const std::string& data, const std::string& g, const People& people) {
  std::vector<BackgroundFigures> per(17);
  {
    // The sixteen backgrounds on both cores.
    std::atomic<int> next{1};
    auto work = [&] {
      for (int n = next++; n <= 16; n = next++) per[size_t(n)] = MeasureBackground(n, data, g, people);
    };
    std::thread other(work);
    work();
    other.join();
  }
  std::vector<double> outside;
  std::vector<CastRow> casts;
  for (int n = 1; n <= 16; ++n) {
    outside.insert(outside.end(), per[size_t(n)].gun_outside.begin(), per[size_t(n)].gun_outside.end());
    casts.insert(casts.end(), per[size_t(n)].casts.begin(), per[size_t(n)].casts.end());
  }
  casts.push_back(Boss(data, g, people, outside));
  const int firing = int(outside.size());
  const auto in_front = int(std::count(outside.begin(), outside.end(), 0.0));
  std::printf(
      "firing frames with a gun area: %d; gun centre within the body's width: %d (%.0f%%); "
      "median distance outside: %.2f body widths\n\n",
      firing, in_front, firing ? 100.0 * in_front / firing : 0.0, Median(outside));

  PrintCasts(casts);
}

void Hats(const People& people) {
  int hats = 0, wrong = 0;
  const auto& natural = HairColours();
  for (int n = 1; n <= 16; ++n) {
    const int spots = int(MakePlace(n).spots.size());
    for (const PartPlan& plan : BackgroundParts(n, spots)) {
      const Outfit o = PartOutfit(plan, people);
      const Color hat_usual = people.Get(o.rig).usual[size_t(Region::Hat)];
      if (hat_usual.r + hat_usual.g + hat_usual.b <= 0) continue;
      ++hats;
      // The hair (brows, beard) keeps a natural colour of its own, not the hat's.
      const Color hair = o.hair.value_or(Color{});
      const bool natural_hair = o.hair && std::any_of(natural.begin(), natural.end(), [&](uint32_t c) {
                                  const Color h = Hex(c);
                                  return h.r == hair.r && h.g == hair.g && h.b == hair.b;
                                });
      const bool hats_colour = o.hat && o.hat->r == hair.r && o.hat->g == hair.g && o.hat->b == hair.b;
      wrong += natural_hair && !hats_colour ? 0 : 1;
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
    const plink::art::People people(plink::art::PeopleFolder());
    plink::art::Figures(data, g, people);
    plink::art::Hats(people);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "measure_pictures: %s\n", e.what());
    return 1;
  }
}
