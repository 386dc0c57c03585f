// A small Data folder for the play window's tests: sixteen plain backgrounds, every scene
// part file of the background table with known positions and hit areas (fixture_parts.h),
// shared frame pictures, the boss area, and the window's built-in pictures.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/session.h"
#include "formats/save_file.h"
#include "tests/fixture_parts.h"
#include "tests/test_support.h"

namespace plink::test {

/// The pictures of the fixture, made once and shared by every test (they are only read):
/// sixteen backgrounds and the boss area, shared frames, the instructor's two pictures, the
/// window's built-in pictures.
/// Change kFixturePictures when they change.
inline std::filesystem::path SharedFixturePictures() {
  static constexpr const char* kFixturePictures = "play-fixture-pictures-4";
  static const std::filesystem::path shared = [] {
    auto dir = std::filesystem::path(testing::TempDir()) / "plink" / kFixturePictures;
    if (std::filesystem::exists(dir / "complete")) return dir;
    // Built aside and renamed into place, so tests running side by side never see half of it.
    const auto temp = std::filesystem::path(dir.string() + ".part" + std::to_string(::getpid()));
    std::filesystem::remove_all(temp);
    const auto graphics = temp / "graphics";
    const auto assets = temp / "assets";
    std::filesystem::create_directories(graphics);
    for (int b = 1; b <= 19; ++b) {
      WritePicture(graphics / ("l1bg" + std::to_string(b) + ".gif"), 680, 440, 0x102030 + static_cast<uint32_t>(b) * 8);
    }
    for (int f = 1; f <= 4; ++f) {
      WritePicture(graphics / ("guyfr" + std::to_string(f) + ".gif"), 60, 120,
                   0x205000 + static_cast<uint32_t>(f) * 0x30);
    }
    WritePicture(graphics / "l1bg1pt1fr0.gif", 60, 120, 0x208000);
    WritePicture(graphics / "training1.gif", 97, 97, 0xC08040);
    WritePicture(graphics / "training2.gif", 97, 97, 0x4080C0);
    for (int f = 1; f <= 4; ++f) {
      WritePicture(graphics / ("l1bg17pt1fr" + std::to_string(f) + ".gif"), 300, 300, 0x505050);
    }
    for (int f = 1; f <= 3; ++f) {
      WritePicture(graphics / ("l1bg17pt2fr" + std::to_string(f) + ".gif"), 150, 200, 0x800000);
    }
    // The cut scene, the ending, the code game's targets and the instructor's pictures.
    for (int f = 1; f <= 4; ++f) {
      WritePicture(graphics / ("l1bg19pt1fr" + std::to_string(f) + ".gif"), 120, 200,
                   0x600060 + static_cast<uint32_t>(f));
    }
    WritePicture(graphics / "l1bg18pt1fr1.gif", 150, 100, 0x806000);
    WritePicture(graphics / "thejail.gif", 680, 440, 0x303030);
    for (const char* t : {"targetbad", "target1", "target2", "target3", "targetnox"}) {
      WritePicture(graphics / (std::string(t) + ".gif"), 40, 42, 0xC0C0C0);
    }
    for (int n = 1; n <= 9; ++n) {
      WritePicture(graphics / ("targetno" + std::to_string(n) + ".gif"), 40, 42, 0xA0A000 + static_cast<uint32_t>(n));
    }
    for (int n = 1; n <= 2; ++n) WritePicture(graphics / ("training" + std::to_string(n) + ".gif"), 97, 97, 0x806040);
    const std::pair<const char*, std::pair<int, int>> builtIn[] = {
        {"mainwindow_bg.gif", {794, 538}}, {"instructor.gif", {97, 97}},   {"guy1_design.gif", {163, 249}},
        {"guy2_design.gif", {119, 240}},   {"guy3_design.gif", {97, 148}}, {"guy4_design.gif", {93, 152}},
        {"scene_blank.gif", {680, 440}},   {"heart_full.gif", {47, 65}},   {"heart_empty.gif", {47, 65}},
        {"scorebox.gif", {183, 65}},       {"arrow_up0.gif", {44, 43}},    {"arrow_up1.gif", {44, 43}},
        {"arrow_down0.gif", {44, 43}},     {"arrow_down1.gif", {44, 43}},  {"arrow_left0.gif", {43, 44}},
        {"arrow_left1.gif", {43, 44}},     {"arrow_right0.gif", {43, 44}}, {"arrow_right1.gif", {43, 44}},
    };
    uint32_t shade = 0x404040;
    for (const auto& [name, size] : builtIn) WritePicture(assets / name, size.first, size.second, shade += 0x010203);
    for (int n = 0; n <= 6; ++n) {
      WritePicture(assets / ("ammo" + std::to_string(n) + ".gif"), 81, 81,
                   0x303000 + static_cast<uint32_t>(n) * 0x101000);
    }
    WriteTitlePictures(graphics, assets);
    std::ofstream(temp / "complete") << "ok\n";
    std::error_code ec;
    std::filesystem::rename(temp, dir, ec);
    if (ec) std::filesystem::remove_all(temp);  // another test made it first
    return dir;
  }();
  return shared;
}

/// Builds a Data folder of the test's own (its scene part files and save file) over the
/// shared pictures; `parts` overrides single parts by (background, part).
inline Folders MakePlayFixture(const std::filesystem::path& root, const std::map<PartKey, FixturePart>& parts = {}) {
  const auto shared = SharedFixturePictures();
  const auto data = root / "Data";
  std::filesystem::create_directories(data);
  std::filesystem::create_directory_symlink(shared / "graphics", data / "graphics");
  for (const auto& [name, text] : FixturePartFiles(parts)) std::ofstream(data / name, std::ios::binary) << text;
  return {data.string(), (shared / "assets").string()};
}

/// Writes the save file as the title window hands a game over: the default table, the
/// mode, the challenge, and the settings (all "Off", 2 credits, unless `adjust` changes them).
inline void WriteHandOver(const std::string& dataFolder, const std::string& mode, int challenge = 0,
                          const std::function<void(TitleSaveVariables&)>& adjust = {}) {
  const std::string path = dataFolder + "/l1hs.dat";
  const ShowMessage ignore = [](const std::string&) {};
  TitleSaveVariables t;
  ResetSaveFile(t, path, ignore);
  DefaultSecrets(t);
  t.GameMode = mode;
  t.ChallengeNumber = static_cast<int16_t>(challenge);
  if (adjust) adjust(t);
  plink::WriteSaveFile(t, path, ignore);
}
}  // namespace plink::test
