/*
 * Measures how a picture looks as a night photograph. LumaOf turns each packed ARGB pixel into one
 * brightness value, and MeasurePicture builds on it: it takes the median and the shares of
 * near-black and near-white pixels, then finds grain as what is left after a 5 x 5 box mean. It
 * correlates that grain between neighbouring flat pixels, using the summed-area tables in Windows
 * for the box means and spreads. GunOutsideBody and CastOf are separate measures, one of the frame
 * areas and one of the colour balance.
 */
#include "tools/datagen/picture_stats.h"

#include <algorithm>
#include <cmath>

namespace plink::art {

std::vector<float> LumaOf(const GifPicture& pic) {
  std::vector<float> l(pic.argb.size());
  for (size_t i = 0; i < l.size(); ++i) {
    const uint32_t p = pic.argb[i];
    // The alpha byte is ignored here, so transparent pixels count like any other.
    l[i] = 0.299f * float((p >> 16) & 255) + 0.587f * float((p >> 8) & 255) + 0.114f * float(p & 255);
  }
  return l;
}

namespace {

// Box means and spreads over (2r+1)^2 windows, from summed-area tables.
struct Windows {
  int w, h, r;
  std::vector<double> sum, sq;
  Windows(const std::vector<float>& v, int width, int height, int radius)
      : w(width), h(height), r(radius), sum(size_t(w + 1) * (h + 1)), sq(sum.size()) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double a = v[size_t(y) * w + x];
        const size_t i = size_t(y + 1) * (w + 1) + x + 1;
        sum[i] = a + sum[i - 1] + sum[i - size_t(w + 1)] - sum[i - size_t(w + 1) - 1];
        sq[i] = a * a + sq[i - 1] + sq[i - size_t(w + 1)] - sq[i - size_t(w + 1) - 1];
      }
  }
  double Box(const std::vector<double>& t, int x, int y) const {
    // The window must lie inside the picture (r <= x < w - r, same for y); nothing is clamped, so
    // callers keep that margin.
    const int x0 = x - r, y0 = y - r, x1 = x + r + 1, y1 = y + r + 1;
    return t[size_t(y1) * (w + 1) + x1] - t[size_t(y0) * (w + 1) + x1] - t[size_t(y1) * (w + 1) + x0] +
           t[size_t(y0) * (w + 1) + x0];
  }
  double Mean(int x, int y) const { return Box(sum, x, y) / double((2 * r + 1) * (2 * r + 1)); }
  double Spread(int x, int y) const {
    const double n = double((2 * r + 1) * (2 * r + 1)), m = Box(sum, x, y) / n;
    // Variance is E[a²] minus the squared mean, clamped at zero because rounding can make it
    // slightly negative on a perfectly even patch.
    return std::sqrt(std::max(0.0, Box(sq, x, y) / n - m * m));
  }
};

}  // namespace

PictureStats MeasurePicture(const GifPicture& pic) {
  PictureStats s;
  const std::vector<float> luma = LumaOf(pic);
  // An empty picture gives the all-zero defaults.
  if (luma.empty()) return s;
  std::vector<float> sorted = luma;
  // For an even count this picks the upper of the two middle values, e.g. index 2 of 4.
  std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
  s.median = sorted[sorted.size() / 2];
  for (float v : luma) {
    s.dark_share += std::lround(v) <= 12 ? 1 : 0;
    s.bright_share += std::lround(v) >= 250 ? 1 : 0;
  }
  s.dark_share /= double(luma.size());
  s.bright_share /= double(luma.size());

  // The fine grain is what is left after a 5 x 5 mean; it is measured where the picture is
  // flat (little spread in a 7 x 7 window, so no edge or texture) and neither black nor
  // white, where grain cannot show.
  const int w = pic.width, h = pic.height;
  const Windows fine(luma, w, h, 2), wide(luma, w, h, 3);
  std::vector<double> grain(luma.size(), 0);
  std::vector<uint8_t> flat(luma.size(), 0);
  // The 3-pixel margin lets the 7 x 7 window fit; grain and flat stay 0 outside it.
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x) {
      const size_t i = size_t(y) * w + x;
      const double m = fine.Mean(x, y);
      grain[i] = luma[i] - m;
      // The allowed spread grows with brightness: at a mean of 100, a 7 x 7 spread under 6.5
      // counts as flat.
      flat[i] = m > 16 && m < 240 && wide.Spread(x, y) < 2.5 + 0.04 * m ? 1 : 0;
    }
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
  long n = 0;
  // Stopping one pixel short of the margin keeps the right and lower neighbours inside the
  // measured area.
  for (int y = 3; y < h - 4; ++y)
    for (int x = 3; x < w - 4; ++x) {
      const size_t i = size_t(y) * w + x;
      if (!flat[i]) continue;
      for (size_t j : {i + 1, i + size_t(w)}) {  // right and below
        if (!flat[j]) continue;
        const double a = grain[i], b = grain[j];
        sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b;
        ++n;
      }
    }
  // n counts neighbour pairs, up to two per pixel, so half of it stands for the pixels used.
  s.flat_pixels = int(n / 2);
  // Under 50 pairs the correlation stays 0.
  if (n < 50) return s;
  const auto nn = double(n);
  const double cov = sab / nn - sa / nn * sb / nn;
  const double va = saa / nn - sa / nn * sa / nn, vb = sbb / nn - sb / nn * sb / nn;
  // Pearson correlation of each grain value with its neighbour; no variance on either side gives
  // 0.
  s.grain_correlation = va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0;
  return s;
}

double GunOutsideBody(const FrameAreas& a) {
  if (a.gun.Empty() || a.body.Empty()) return -1;
  const double centre = a.gun.Left + a.gun.Width / 2.0;
  // Example: body Left 100 and Width 40, gun centre at 150, gives 10 outside, so the result is
  // 0.25.
  const double out = std::max({0.0, a.body.Left - centre, centre - (a.body.Left + a.body.Width)});
  return out / a.body.Width;
}

Cast CastOf(const GifPicture& pic) {
  double r = 0, g = 0, b = 0;
  for (uint32_t p : pic.argb) {
    // Fully transparent pixels are left out.
    if (!(p >> 24)) continue;
    r += (p >> 16) & 255;
    g += (p >> 8) & 255;
    b += p & 255;
  }
  // With no green at all, the default ratios of 1 are returned.
  if (g <= 0) return {};
  return {r / g, b / g};
}

}  // namespace plink::art
