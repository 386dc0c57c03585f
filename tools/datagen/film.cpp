#include "tools/datagen/film.h"

namespace plink::art {

namespace {

// Film grain: silver clumps a couple of pixels across, so the noise of one pixel is shared
// with its neighbours (a 3 x 3 binomial spread of independent noise), about -0.5..0.5.
float Clump(int x, int y, uint32_t seed) {
  static const float kWeight[3] = {1, 2, 1};
  float sum = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) sum += kWeight[dx + 1] * kWeight[dy + 1] * (Hash(x + dx, y + dy, seed) - 0.5f);
  // The spread keeps 9/32 of the variance of one pixel's noise: scaled back to it.
  return sum / 16.0f * 1.88f;
}

}  // namespace

uint32_t Print(uint32_t argb, int x, int y, const FilmLook& look) {
  float c[3] = {((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f};
  const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
  const Color tint = Mix(look.shadows, look.highlights, Smooth(0.05f, 0.85f, luma));
  const float tints[3] = {tint.r, tint.g, tint.b};
  // The grain grows with the light the film took, and the shadows, where the film saw
  // almost nothing, get noise of their own in each colour.
  const float grain = Clump(x, y, look.seed) * look.grain * (0.25f + 1.1f * std::sqrt(luma));
  const float colour_noise = look.grain * 0.9f * (1 - luma) * (1 - luma) * (1 - luma);
  // Where the film took all the light it could, it is burnt white: no tint, no grain.
  const float burnt = Smooth(0.93f, 0.99f, luma);
  uint32_t out = argb & 0xFF000000u;
  for (int i = 0; i < 3; ++i) {
    float v = Clamp01(luma + (c[i] - luma) * look.saturation);
    v += (look.contrast - 1) * (v * v * (3 - 2 * v) - v);
    v = look.lift + (1 - look.lift) * v * tints[i];
    v += grain + Clump(x, y, look.seed + 11 + uint32_t(i)) * colour_noise;
    v += (1 - v) * burnt;
    out |= uint32_t(std::lround(Clamp01(v) * 255)) << (16 - 8 * i);
  }
  return out;
}

namespace {

// A 3 x 3 blur of premultiplied channels, mixed into the picture by `amount`.
void Blur(std::vector<uint32_t>& px, int w, int h, float amount) {
  if (amount <= 0) return;
  std::vector<float> pre(px.size() * 4);
  for (size_t i = 0; i < px.size(); ++i) {
    const float a = float(px[i] >> 24) / 255.0f;
    pre[i * 4 + 0] = a;
    for (int c = 0; c < 3; ++c) pre[i * 4 + 1 + size_t(c)] = float((px[i] >> (16 - 8 * c)) & 255) * a;
  }
  static const float kWeight[3] = {1, 2, 1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum[4] = {0, 0, 0, 0}, norm = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
          const float k = kWeight[dx + 1] * kWeight[dy + 1];
          const float* q = &pre[(size_t(sy) * w + sx) * 4];
          for (int c = 0; c < 4; ++c) sum[c] += q[c] * k;
          norm += k;
        }
      const float* o = &pre[(size_t(y) * w + x) * 4];
      float v[4];
      for (int c = 0; c < 4; ++c) v[c] = o[c] + (sum[c] / norm - o[c]) * amount;
      uint32_t out = uint32_t(std::lround(Clamp01(v[0]) * 255)) << 24;
      for (int c = 0; c < 3; ++c)
        out |= uint32_t(std::lround(v[0] > 0 ? std::clamp(v[1 + c] / v[0], 0.0f, 255.0f) : 0)) << (16 - 8 * c);
      px[size_t(y) * w + x] = v[0] > 0 ? out : 0;
    }
}

}  // namespace

void Soften(std::vector<uint32_t>& pixels, int width, int height, float softness) {
  Blur(pixels, width, height, softness);
}

void ThroughTheLens(std::vector<uint32_t>& pixels, int width, int height, const FilmLook& look) {
  Blur(pixels, width, height, look.softness);
  if (look.fringe <= 0) return;
  // Red lands a little further out than green, blue a little further in.
  const std::vector<uint32_t> src = pixels;
  const float cx = width / 2.0f, cy = height / 2.0f, reach = std::sqrt(cx * cx + cy * cy);
  auto sample = [&](float x, float y, int shift) {
    const int x0 = std::clamp(int(std::floor(x)), 0, width - 1), y0 = std::clamp(int(std::floor(y)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float fx = Clamp01(x - float(x0)), fy = Clamp01(y - float(y0));
    auto at = [&](int xx, int yy) { return float((src[size_t(yy) * width + xx] >> shift) & 255); };
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
  };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float dx = (x - cx) / reach, dy = (y - cy) / reach;
      const float r2 = dx * dx + dy * dy;
      const float ox = dx * r2 * look.fringe, oy = dy * r2 * look.fringe;
      uint32_t& p = pixels[size_t(y) * width + x];
      const auto r = uint32_t(std::lround(sample(x + ox, y + oy, 16)));
      const auto b = uint32_t(std::lround(sample(x - ox, y - oy, 0)));
      p = (p & 0xFF00FF00u) | (r << 16) | b;
    }
}

void Print(std::vector<uint32_t>& pixels, int width, const FilmLook& look) {
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Print(pixels[i], int(i % size_t(width)), int(i / size_t(width)), look);
}

}  // namespace plink::art
