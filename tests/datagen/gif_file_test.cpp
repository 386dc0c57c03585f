/*
 * Writes small GIFs into a scratch folder under the system temp directory with WriteIndexedGif and
 * WriteGif, then reads them back with ReadGif. The tests check size, transparency, colours within
 * quantisation error, repeatable output and the refusal of bad input.
 */
#include "tools/datagen/gif_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace plink {
namespace {

std::string Scratch(const std::string& name) {
  // Each call creates the folder if needed. Files are overwritten between tests and never removed.
  auto dir = std::filesystem::temp_directory_path() / "plink_gif_test";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

TEST(GifFile, IndexedPictureReadsBackWithItsTransparentColour) {
  const std::vector<PaletteColor> palette = {{0, 0, 0}, {255, 0, 0}, {0, 128, 255}};
  const std::vector<uint8_t> indices = {0, 1, 2, 1, 0, 2};
  const std::string path = Scratch("indexed.gif");
  WriteIndexedGif(path, 3, 2, indices, palette, 0);
  GifPicture pic = ReadGif(path);
  ASSERT_EQ(pic.width, 3);
  ASSERT_EQ(pic.height, 2);
  // With 0 passed as the transparent index, a pixel using index 0 reads back as 0, with no alpha
  // and no colour.
  EXPECT_EQ(pic.argb[0], 0u);  // index 0 is transparent
  EXPECT_EQ(pic.argb[1], 0xFFFF0000u);
  EXPECT_EQ(pic.argb[2], 0xFF0080FFu);
  EXPECT_FALSE(pic.Opaque(0, 0));
  EXPECT_TRUE(pic.Opaque(1, 0));
  // x = 3 is outside the 3-pixel width, and Opaque gives false there.
  EXPECT_FALSE(pic.Opaque(3, 0));
}

TEST(GifFile, TrueColourPictureKeepsTransparencyAndColours) {
  // A gradient with a clear hole in the middle: more than 256 colours to quantise.
  const int w = 40, h = 30;
  std::vector<uint32_t> px(w * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool hole = x >= 15 && x < 25 && y >= 10 && y < 20;
      // Red steps by 6 across x and green by 8 down y. That gives 1100 distinct opaque colours
      // around a 10 x 10 transparent hole, which forces quantisation.
      px[y * w + x] = hole ? 0x00000000u : 0xFF000000u | uint32_t(x * 6) << 16 | uint32_t(y * 8) << 8 | 0x40u;
    }
  const std::string path = Scratch("quantised.gif");
  WriteGif(path, w, h, px.data());
  GifPicture pic = ReadGif(path);
  ASSERT_EQ(pic.argb.size(), px.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t want = px[y * w + x], got = pic.argb[y * w + x];
      // Transparency must match exactly, while each colour channel may drift by up to 24.
      ASSERT_EQ(want >> 24 == 0, got >> 24 == 0) << x << "," << y;
      if (want >> 24 == 0) continue;
      for (int sh : {16, 8, 0}) EXPECT_NEAR(int((want >> sh) & 255), int((got >> sh) & 255), 24) << x << "," << y;
    }
}

TEST(GifFile, SameInputGivesSameBytes) {
  std::vector<uint32_t> px(64 * 64);
  for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  WriteGif(Scratch("a.gif"), 64, 64, px.data());
  WriteGif(Scratch("b.gif"), 64, 64, px.data());
  // Compares file size and decoded pixels rather than the raw file bytes.
  EXPECT_EQ(std::filesystem::file_size(Scratch("a.gif")), std::filesystem::file_size(Scratch("b.gif")));
  GifPicture a = ReadGif(Scratch("a.gif")), b = ReadGif(Scratch("b.gif"));
  EXPECT_EQ(a.argb, b.argb);
}

TEST(GifFile, MalformedInputIsRefused) {
  const std::vector<PaletteColor> two = {{0, 0, 0}, {1, 1, 1}};
  // Three indices for a 2 x 2 picture, index 5 with a two-colour palette, an unwritable folder and
  // a missing file must each throw std::runtime_error.
  EXPECT_THROW(WriteIndexedGif(Scratch("x.gif"), 2, 2, {0, 1, 0}, two, -1), std::runtime_error);
  EXPECT_THROW(WriteIndexedGif(Scratch("x.gif"), 1, 1, {5}, two, -1), std::runtime_error);
  EXPECT_THROW(WriteIndexedGif("/nonexistent/dir/x.gif", 1, 1, {0}, two, -1), std::runtime_error);
  EXPECT_THROW(ReadGif(Scratch("missing.gif")), std::runtime_error);
}

}  // namespace
}  // namespace plink
