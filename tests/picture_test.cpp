#include "foundation/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "foundation/gif_header.h"
#include "tests/test_support.h"

namespace plink {
namespace {

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }

/// A GIF with a 2-colour table and one image whose pixel data is a stub: enough for the
/// decoder to make a picture of the image's size.
std::string Gif(int screenW, int screenH, int imageW, int imageH, const std::string& extensions = "") {
  std::string g = "GIF89a" + Le16(screenW) + Le16(screenH) + std::string("\x80\x00\x00", 3);
  g += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
  g += extensions;
  g += "\x2C" + Le16(0) + Le16(0) + Le16(imageW) + Le16(imageH) + std::string(1, '\0');
  g += std::string("\x02\x02\x4C\x01\x00;", 6);
  return g;
}

std::optional<GifSize> SizeOf(const std::string& bytes) {
  std::istringstream in(bytes);
  return ReadGifSize(in);
}

TEST(GifHeader, SizeIsWhatTheDecoderMakes) {
  // A graphic control extension and a comment in two sub-blocks before the image.
  const std::string extensions = std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8) + std::string(
                                                                                          "\x21\xFE\x03"
                                                                                          "abc"
                                                                                          "\x02"
                                                                                          "de"
                                                                                          "\x00",
                                                                                          10);
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  };
  const Case cases[] = {
      {"plain", Gif(50, 40, 50, 40), {{50, 40}}},
      {"the image, not the logical screen", Gif(100, 100, 30, 20), {{30, 20}}},
      {"extensions first", Gif(10, 10, 7, 9, extensions), {{7, 9}}},
      {"huge", Gif(60000, 60000, 60000, 60000), {{60000, 60000}}},
      {"not a GIF", "\x89PNG\r\n\x1a\n0000000000000000", std::nullopt},
      {"empty", "", std::nullopt},
      {"cut in the colour table", Gif(50, 40, 50, 40).substr(0, 15), std::nullopt},
      {"cut in an extension", Gif(10, 10, 7, 9, extensions).substr(0, 30), std::nullopt},
      {"the trailer before any image", Gif(5, 5, 5, 5).substr(0, 19) + ";", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto size = SizeOf(c.bytes);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (!size) continue;
    EXPECT_EQ(size->width, c.size->first);
    EXPECT_EQ(size->height, c.size->second);
    if (size->width > kLargestPicture) continue;  // not worth the decoder's memory
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())), 1);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    EXPECT_EQ(decoded->w, size->width);
    EXPECT_EQ(decoded->h, size->height);
    SDL_FreeSurface(decoded);
  }
}

TEST(PictureStore, PicturesLargerThanTheGameShowsAreRefusedBeforeDecoding) {
  const auto dir = test::ScratchFolder();
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  PictureStore store({dir.string()});
  struct Case {
    std::string path;
    bool loads;
  };
  const Case cases[] = {
      {write("huge.gif", Gif(60000, 60000, 60000, 60000)), false},  // 3.5 GB if decoded
      {write("wide.gif", Gif(10, 10, kLargestPicture + 1, 1)), false},
      {write("largest.gif", Gif(10, 10, kLargestPicture, kLargestPicture)), true},
      {write("small screen, huge image.gif", Gif(10, 10, 1, 40000)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.loads) {
      EXPECT_EQ(store.Load(c.path).width(), kLargestPicture);
      continue;
    }
    try {
      store.Load(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const PictureError& e) {
      EXPECT_NE(std::string(e.what()).find("Cannot load the picture " + c.path + ": "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("larger than any picture the game shows"), std::string::npos) << e.what();
    }
  }
  // Another kind of picture is measured once decoded.
  test::WritePicture(dir / "tall.png", 1, kLargestPicture + 1, 0xFFFFFF);
  EXPECT_THROW(store.Load((dir / "tall.png").string()), PictureError);
  // A pipe in a picture's place is refused rather than waited on.
  ASSERT_EQ(mkfifo((dir / "pipe.gif").c_str(), 0644), 0);
  EXPECT_THROW(store.Load((dir / "pipe.gif").string()), PictureError);
  EXPECT_EQ(store.loaded_count(), 1u);
  EXPECT_EQ(store.decoded_count(), 0u);  // the largest one is measured, not decoded
}

TEST(PictureStore, AGifIsDecodedOnlyWhenItsPixelsAreFirstNeeded) {
  const auto dir = test::ScratchFolder();
  std::ofstream(dir / "small.gif", std::ios::binary) << Gif(10, 10, 4, 3);
  std::ofstream(dir / "later.gif", std::ios::binary) << Gif(10, 10, 4, 3);
  // The header promises a picture, the file ends before its pixel data: refused at once.
  std::ofstream(dir / "cut.gif", std::ios::binary) << Gif(10, 10, 4, 3).substr(0, 29);
  PictureStore store({dir.string()});
  const Picture small = store.Load((dir / "small.gif").string());
  const Picture later = store.Load((dir / "later.gif").string());
  EXPECT_THROW(store.Load((dir / "cut.gif").string()), PictureError);
  EXPECT_EQ(small.width(), 4);
  EXPECT_EQ(small.height(), 3);
  EXPECT_EQ(store.decoded_count(), 0u);

  SDL_Surface* pixels = small.image()->surface();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->w, 4);
  EXPECT_EQ(pixels->h, 3);
  EXPECT_EQ(small.image()->surface(), pixels);  // decoded once, kept
  EXPECT_EQ(store.Load((dir / "small.gif").string()).image()->surface(), pixels);
  EXPECT_EQ(store.decoded_count(), 1u);
  // A picture damaged or changed after it was measured, found when it is drawn, shows
  // nothing rather than stopping the game.
  std::ofstream(dir / "later.gif", std::ios::binary) << Gif(10, 10, 400, 3);
  EXPECT_EQ(later.image()->surface(), nullptr);
  EXPECT_EQ(later.image()->surface(), nullptr);
}

}  // namespace
}  // namespace plink
