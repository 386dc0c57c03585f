#include <gtest/gtest.h>

#include "tools/datagen/part_maker.h"

namespace plink::art {
namespace {

std::vector<uint8_t> Mask(const std::vector<std::string>& rows) {
  std::vector<uint8_t> m;
  for (const auto& r : rows)
    for (char c : r) m.push_back(c == '#');
  return m;
}

TEST(InnerRect, FitsInsideTheShapeWithEdgesOnePixelOut) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Area want;
  };
  const Case cases[] = {
      {"nothing set", {"......", "......", "......"}, {}},
      {"a block", {"......", ".####.", ".####.", ".####.", "......"}, {0, 0, 6, 5}},
      // The arm sticking out to the right is dropped; the body stays.
      {"block with an arm", {"........", ".###....", ".#######", ".###....", ".###...."}, {0, 0, 5, 5}},
      // The picture's outermost pixels cannot be hit, so only the inner ones count.
      {"touching the corner", {"###.", "###.", "###.", "...."}, {0, 0, 4, 4}},
      {"only on the border", {"####", "#..#", "####"}, {}},
  };
  for (const Case& c : cases) {
    int w = int(c.rows[0].size()), h = int(c.rows.size());
    EXPECT_EQ(InnerRect(Mask(c.rows), w, h, 0.9f, 3), c.want) << c.what;
  }
}

TEST(InnerRect, TooFewPixelsGiveNoArea) {
  EXPECT_TRUE(InnerRect(Mask({"....", ".##.", "...."}), 4, 3, 0.9f, 3).Empty());
}

}  // namespace
}  // namespace plink::art
