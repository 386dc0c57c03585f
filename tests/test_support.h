// Shared helpers for the tests: a scratch folder per test, small picture files, and a
// headless environment with a window of the test's own making.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/headless_platform.h"
#include "foundation/environment.h"

namespace plink::test {

#ifdef PLINK_GENERATED_DATA
/// Whether this build generated the Data folder beside the program: one configured without
/// the generator (PLINK_DATAGEN=OFF) has none, and the tests that play on it skip.
inline constexpr bool kGeneratedData = PLINK_GENERATED_DATA != 0;
inline constexpr const char* kNoGeneratedData = "this build generates no Data folder (PLINK_DATAGEN=OFF)";
#endif

/// This test program's own scratch area, removed when the program ends, so that test runs
/// side by side (two build folders, two checkouts) never share a folder.
inline std::filesystem::path ScratchRoot() {
  struct Root {
    std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("plink-scratch-" + std::to_string(::getpid()));
    ~Root() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Root root;
  return root.path;
}

/// A fresh, empty folder named after the running test.
inline std::filesystem::path ScratchFolder(const std::string& suffix = "") {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name() + suffix;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  std::filesystem::path dir = ScratchRoot() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// A GIF image's pixel data (code size, sub-blocks, their end) for `pixels` pixels of
/// index 1: each one after a clear code, so that no table entry is ever made.
inline std::string GifPixelData(int pixels) {
  std::string codes;
  uint32_t bits = 0;
  int count = 0;
  auto put = [&](uint32_t code) {  // 3-bit codes, least significant bit first
    bits |= code << count;
    for (count += 3; count >= 8; count -= 8, bits >>= 8) codes.push_back(static_cast<char>(bits & 0xFF));
  };
  for (int i = 0; i < pixels; ++i) {
    put(4);  // clear
    put(1);
  }
  put(5);  // end
  if (count > 0) codes.push_back(static_cast<char>(bits & 0xFF));
  std::string data(1, '\x02');
  for (size_t at = 0; at < codes.size(); at += 255) {
    const std::string block = codes.substr(at, 255);
    data += static_cast<char>(block.size()) + block;
  }
  return data + std::string(1, '\0');
}

/// Writes a w x h PNG of one colour; with `hole`, its middle third is fully transparent.
inline void WritePicture(const std::filesystem::path& path, int w, int h, uint32_t rgb, bool hole = false) {
  std::filesystem::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, 255));
  if (hole) {
    SDL_Rect middle{w / 3, h / 3, w / 3, h / 3};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  }
  ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

/// The title window's pictures at their sizes, each of its own colour; the opening frames of
/// the mode buttons have a see-through middle that shows the mode picture behind.
inline void WriteTitlePictures(const std::filesystem::path& graphics, const std::filesystem::path& assets) {
  WritePicture(assets / "title_background.gif", 794, 538, 0x202040);
  WritePicture(assets / "logo.gif", 600, 179, 0xC02020);
  for (int i = 0; i < 5; ++i) WritePicture(assets / ("mode" + std::to_string(i) + ".gif"), 100, 100, 0x2060C0);
  WritePicture(assets / "settingsbox.gif", 68, 68, 0x4060A0);
  WritePicture(assets / "icon32.png", 32, 32, 0xFFFF00);
  WritePicture(graphics / "titlebg.gif", 794, 538, 0x103010);
  WritePicture(graphics / "highscoresbg.gif", 794, 538, 0x301030);
  WritePicture(graphics / "settingsbg.gif", 794, 538, 0x303010);
  WritePicture(graphics / "click2start.gif", 303, 33, 0xE0E0E0);
  WritePicture(graphics / "click2return.gif", 550, 32, 0xE0C000);
  WritePicture(graphics / "click2cancel.gif", 248, 47, 0xE08000);
  WritePicture(graphics / "modeselect.gif", 100, 100, 0x404040);
  for (int f = 0; f <= 11; ++f) {
    WritePicture(graphics / ("modeselect" + std::to_string(f) + ".gif"), 100, 100,
                 static_cast<uint32_t>(0x40 + f * 16) << 8, f > 0);
  }
}

/// An environment with a headless platform, for windows built by the tests themselves.
struct Headless {
  explicit Headless(const std::filesystem::path& root)
      : env(platform, (root / "Data").string(), (root / "assets").string()), loop(env) {}
  HeadlessPlatform platform;
  Environment env;
  EventLoop loop;
};

/// The RGB of one pixel of an RGBA image of the client area.
inline uint32_t PixelAt(const std::vector<uint8_t>& rgba, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * 794 + static_cast<size_t>(x)) * 4;
  return static_cast<uint32_t>(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
}

}  // namespace plink::test
