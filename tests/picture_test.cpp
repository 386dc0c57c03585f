#include "foundation/picture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "foundation/gif_decode.h"
#include "foundation/gif_header.h"
#include "tests/test_support.h"

namespace plink {
namespace {

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }

/// A GIF with a 2-colour table and one image. Its pixel data is whole up to 64 x 64
/// pixels; a larger one has a stub, enough for the header check (and never decoded).
std::string Gif(int screenW, int screenH, int imageW, int imageH, const std::string& extensions = "") {
  std::string g = "GIF89a" + Le16(screenW) + Le16(screenH) + std::string("\x80\x00\x00", 3);
  g += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
  g += extensions;
  g += "\x2C" + Le16(0) + Le16(0) + Le16(imageW) + Le16(imageH) + std::string(1, '\0');
  const int64_t pixels = int64_t{imageW} * imageH;
  g += pixels <= 64 * 64 ? test::GifPixelData(static_cast<int>(pixels)) : std::string("\x02\x02\x4C\x01\x00", 5);
  return g + ";";
}

std::optional<GifSize> SizeOf(const std::string& bytes) {
  std::string why;
  const auto size = ReadGifHeader(bytes, why);
  EXPECT_EQ(size.has_value(), why.empty()) << why;  // a refusal says why
  return size;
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
    std::string why;
    SDL_Surface* decoded = DecodeGif(c.bytes, *size, why);
    ASSERT_NE(decoded, nullptr) << why;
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

TEST(PictureStore, AGifIsMeasuredFromItsStartAndItsPixelsCheckedWhenDecoded) {
  const auto dir = test::ScratchFolder();
  auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  // A comment of 20 sub-blocks (5 KB) in front of the image: more than the store reads
  // first, so it reads on to the image.
  std::string comment("\x21\xFE", 2);
  for (int i = 0; i < 20; ++i) comment += '\xFF' + std::string(255, 'c');
  comment += '\0';
  const std::string longFront = write("comment.gif", Gif(10, 10, 6, 5, comment));
  ASSERT_GT(std::filesystem::file_size(longFront), 4096u);
  // Pixel data that ends after 11 pixels of 12: nothing in front of the pixels tells.
  std::string shortData = Gif(10, 10, 4, 3);
  shortData.replace(shortData.find(test::GifPixelData(12)), test::GifPixelData(12).size(), test::GifPixelData(11));
  const std::string damaged = write("damaged.gif", shortData);

  PictureStore store({dir.string()});
  const Picture front = store.Load(longFront);
  EXPECT_EQ(front.width(), 6);
  EXPECT_EQ(front.height(), 5);
  ASSERT_NE(front.image()->surface(), nullptr);

  const Picture pixels = store.Load(damaged);
  EXPECT_EQ(pixels.width(), 4);
  EXPECT_EQ(store.decoded_count(), 1u);
  EXPECT_EQ(pixels.image()->surface(), nullptr);  // shows nothing, with the reason said
  try {
    SDL_FreeSurface(LoadPictureFile(damaged));
    ADD_FAILURE() << "decoded";
  } catch (const PictureError& e) {
    EXPECT_NE(std::string(e.what()).find("its pixel data is damaged"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace plink
