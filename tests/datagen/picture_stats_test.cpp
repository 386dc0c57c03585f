#include <gtest/gtest.h>

#include "tools/datagen/art_common.h"
#include "tools/datagen/picture_stats.h"

namespace plink::art {
namespace {

// A grey picture with grain of the given strength, either independent per pixel or
// spread over its neighbours, and an optional dark band and bright spot.
GifPicture Grey(int level, bool clumped, int dark_rows = 0, int bright_pixels = 0) {
  const int w = 120, h = 90;
  GifPicture p{w, h, std::vector<uint32_t>(size_t(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float n = Hash(x, y, 5) - 0.5f;
      if (clumped) n = (n + Hash(x - 1, y, 5) + Hash(x, y - 1, 5) + Hash(x - 1, y - 1, 5) - 1.5f) / 2;
      int v = std::clamp(level + int(std::lround(n * 12)), 0, 255);
      if (y < dark_rows) v = 4;
      if (y == h - 1 && x < bright_pixels) v = 255;
      p.argb[size_t(y) * w + x] = 0xFF000000u | uint32_t(v) << 16 | uint32_t(v) << 8 | uint32_t(v);
    }
  return p;
}

TEST(PictureStats, GrainThatClumpsCorrelatesWithItsNeighbours) {
  EXPECT_LT(MeasurePicture(Grey(100, false)).grain_correlation, 0.1);
  EXPECT_GT(MeasurePicture(Grey(100, true)).grain_correlation, 0.3);
  // A picture with no flat middle tone has no grain to measure.
  EXPECT_EQ(MeasurePicture(Grey(5, true)).flat_pixels, 0);
}

TEST(PictureStats, MedianAndTheSharesOfBlackAndBlownOutPixels) {
  const PictureStats s = MeasurePicture(Grey(60, true, 9, 30));
  EXPECT_NEAR(s.median, 60, 4);
  EXPECT_NEAR(s.dark_share, 0.1, 0.001);
  EXPECT_NEAR(s.bright_share, 30.0 / (120 * 90), 1e-6);
}

TEST(PictureStats, GunCentreAgainstTheBodysWidth) {
  struct Case {
    const char* what;
    Area gun, body;
    double want;
  };
  const Case cases[] = {
      {"in front of the chest", {20, 30, 10, 8}, {10, 20, 30, 50}, 0},
      {"centre on the body's edge", {35, 30, 10, 8}, {10, 20, 30, 50}, 0},
      {"one body width out", {65, 30, 10, 8}, {10, 20, 30, 50}, 1},
      {"out on the left", {-10, 30, 10, 8}, {10, 20, 30, 50}, 0.5},
      {"no gun seen", {}, {10, 20, 30, 50}, -1},
  };
  for (const Case& c : cases) {
    FrameAreas a;
    a.gun = c.gun;
    a.body = c.body;
    EXPECT_DOUBLE_EQ(GunOutsideBody(a), c.want) << c.what;
  }
}

}  // namespace
}  // namespace plink::art
