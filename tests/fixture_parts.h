// The scene parts of the tests' small Data folder: every part of the background table with
// known positions and hit areas, each frame showing the shared pictures guyfr1..4.gif, and
// the boss. The play window's tests write them as files (play_fixture.h); the game's tests
// keep them in memory (game/fake_ports.h).
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "formats/scene_part_file.h"

namespace plink::test {

/// The hit areas of one frame, relative to the person's position.
struct FixtureAreas {
  Area body = {10, 40, 40, 50};
  Area head = {20, 5, 20, 25};
  Area gun = {45, 45, 15, 10};
  Area groin = {15, 90, 30, 20};
};

/// One scene part file's content; unless changed, every frame has the same areas.
struct FixturePart {
  int kind = 1;
  int x = 100, y = 150;
  Area cover = {0, 0, 0, 0};
  std::array<FixtureAreas, 4> frames;
  std::string header = "Plinkerton Data";
};

inline constexpr int kFixtureParts[16] = {11, 5, 5, 3, 4, 4, 1, 13, 3, 12, 3, 4, 12, 9, 3, 15};

/// Which part of which background: the key of a part the test gives itself.
using PartKey = std::pair<int, int>;

/// The file name of a scene part, "l1bg<N>pt<M>.dat".
inline std::string FixturePartName(int background, int part) {
  return "l1bg" + std::to_string(background) + "pt" + std::to_string(part) + ".dat";
}

/// The text of one scene part file, every frame showing the shared pictures guyfr1..4.gif.
inline std::string FixturePartText(int background, int part, const FixturePart& p) {
  ScenePart file;
  file.header = p.header;
  file.title = "Data File";
  file.data_name = FixturePartName(background, part);
  file.frames_label = "Frames";
  file.cover_label = "Cover";
  file.area_labels = {"Frame 1", "Frame 2", "Frame 3", "Frame 4"};
  file.kind = p.kind;
  file.x = p.x;
  file.y = p.y;
  for (int f = 1; f <= 4; ++f) file.frames[static_cast<size_t>(f - 1)] = "guyfr" + std::to_string(f) + ".gif";
  file.cover = p.cover;
  for (size_t f = 0; f < 4; ++f) {
    const FixtureAreas& a = p.frames[f];
    file.areas[f] = {a.body, a.head, a.gun, a.groin};
  }
  return FormatScenePart(file);
}

/// Every scene part file of the fixture by its name, as text: the sixteen backgrounds (their
/// people spread over the scene) and the boss, with `parts` in place of single parts.
inline std::map<std::string, std::string> FixturePartFiles(const std::map<PartKey, FixturePart>& parts = {}) {
  std::map<std::string, std::string> files;
  for (int b = 1; b <= 16; ++b) {
    for (int p = 1; p <= kFixtureParts[b - 1]; ++p) {
      FixturePart part;
      part.x = 60 + 110 * ((p - 1) % 5);
      part.y = 100 + 20 * ((p - 1) % 3);
      if (auto found = parts.find({b, p}); found != parts.end()) part = found->second;
      files[FixturePartName(b, p)] = FixturePartText(b, p, part);
    }
  }
  FixturePart boss;
  boss.x = 206;
  boss.y = 0;
  files[FixturePartName(17, 2)] = FixturePartText(17, 2, boss);
  return files;
}

}  // namespace plink::test
