// The fade a cut sound gets instead of a click.
#include "app/sound_fade.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace plink {
namespace {

std::vector<int16_t> Loud(size_t frames, int channels) { return std::vector<int16_t>(frames * channels, 20000); }

TEST(FadeOut, FallsSmoothlyToSilenceOverItsLengthAndStaysSilent) {
  FadeOut fade;
  fade.Begin(220, 2);
  std::vector<int16_t> s = Loud(400, 2);
  fade.Apply(s.data(), s.size());
  EXPECT_EQ(s[0], 20000);  // the fade starts where the sound is: no step there either
  for (size_t f = 1; f < 400; ++f) {
    EXPECT_EQ(s[2 * f], s[2 * f + 1]) << "both channels of a frame alike, frame " << f;
    EXPECT_LE(s[2 * f], s[2 * (f - 1)]) << f;
    // No step between samples larger than a straight fall would make, times pi/2.
    EXPECT_LE(std::abs(s[2 * f] - s[2 * (f - 1)]), 20000 / 220 * 16 / 10 + 1) << f;
  }
  EXPECT_EQ(s[2 * 110], 10000);  // half way, half as loud
  for (size_t i = 2 * 220; i < s.size(); ++i) EXPECT_EQ(s[i], 0) << i;
}

TEST(FadeOut, GoesOnAcrossTheMixersPiecesAsOneFade) {
  // The mixer hands a channel's samples over in pieces of any length, even mid-frame.
  for (const std::vector<size_t>& pieces : {std::vector<size_t>{800}, {1, 2, 3, 397, 397}, {101, 699}}) {
    FadeOut whole, pieced;
    whole.Begin(300, 2);
    pieced.Begin(300, 2);
    std::vector<int16_t> a = Loud(400, 2), b = Loud(400, 2);
    whole.Apply(a.data(), a.size());
    size_t at = 0;
    for (size_t n : pieces) {
      pieced.Apply(b.data() + at, n);
      at += n;
    }
    EXPECT_EQ(a, b) << pieces.size() << " pieces";
  }
}

TEST(FadeOut, StartsAgainFromFullWhenBegunAgain) {
  FadeOut fade;
  fade.Begin(10, 1);
  std::vector<int16_t> s = Loud(20, 1);
  fade.Apply(s.data(), s.size());
  fade.Begin(10, 1);
  std::vector<int16_t> again = Loud(20, 1);
  FadeOut::Effect(0, again.data(), static_cast<int>(again.size() * sizeof(int16_t)), &fade);
  EXPECT_EQ(again, s);
  EXPECT_EQ(again.back(), 0);
}

}  // namespace
}  // namespace plink
