/*
 * Implements the generator's colour, noise and surface helpers. Colours stay linear in code and
 * are sRGB-encoded only when handed to cairo through SetColor and AddStop. Hash gives a value per
 * lattice point, Noise blends four of them smoothly, and Fbm sums Noise over octaves.
 * SurfacePixels turns cairo's premultiplied pixels into straight ones, which SaveSurfaceGif hands
 * to WriteGif.
 */
#include "tools/datagen/art_common.h"

#include <vector>

#include "tools/datagen/gif_file.h"

namespace plink::art {

// The sRGB decoding curve; for example 128/255 ≈ 0.502 decodes to about 0.216 linear.
static float FromSrgb(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

Color Srgb(int r, int g, int b) { return {FromSrgb(r / 255.0f), FromSrgb(g / 255.0f), FromSrgb(b / 255.0f)}; }
Color Hex(uint32_t rgb) { return Srgb(int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255); }

float ToSrgb(float c) {
  // Clamping first keeps lit colours above 1 from encoding past 1.
  c = Clamp01(c);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

float Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Only the low 24 bits are kept, so the result is a multiple of 1/2^24 and always below 1.
  return float(h & 0xFFFFFF) / float(0x1000000);
}

float Noise(float x, float y, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  // Smoothstep weights give the blend of the four corner hashes no crease at cell edges.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  float c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
  // Each octave weighs half the one before, and dividing by the weights' sum keeps the result in
  // noise's range: four octaves sum 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375. The seed step and
  // coordinate offsets keep the octaves' lattices from lining up.
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * Noise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 9.7f;
    amp *= 0.5f;
  }
  return sum / norm;
}

Surface NewSurface(int width, int height) {
  return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void SetColor(cairo_t* cr, Color c, float alpha) {
  cairo_set_source_rgba(cr, ToSrgb(c.r), ToSrgb(c.g), ToSrgb(c.b), alpha);
}

void AddStop(cairo_pattern_t* p, double offset, Color c, float alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, ToSrgb(c.r), ToSrgb(c.g), ToSrgb(c.b), alpha);
}

Surface SurfaceFromPixels(const std::vector<uint32_t>& argb, int width, int height) {
  Surface s = NewSurface(width, height);
  // Cairo needs a flush before its data is written directly and mark_dirty afterwards, or it may
  // keep stale pixels.
  cairo_surface_flush(s.get());
  auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s.get()));
  std::copy(argb.begin(), argb.end(), d);
  cairo_surface_mark_dirty(s.get());
  return s;
}

std::vector<uint32_t> SurfacePixels(const Surface& s) {
  cairo_surface_flush(s.get());
  int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  // Rows are read one at a time by stride, which may be wider than the width in pixels.
  std::vector<uint32_t> out(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      // A clear pixel becomes 0, so nothing is divided by a zero alpha; for the others the min
      // keeps rounding from pushing a component past 255.
      if (a == 0) {
        out[size_t(y) * w + x] = 0;
        continue;
      }
      // Cairo keeps colours premultiplied; the GIF writer wants them straight.
      uint32_t r = std::min(255u, ((p >> 16) & 255) * 255 / a);
      uint32_t g = std::min(255u, ((p >> 8) & 255) * 255 / a);
      uint32_t b = std::min(255u, (p & 255) * 255 / a);
      out[size_t(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  return out;
}

void SaveSurfaceGif(const Surface& s, const std::string& path) {
  std::vector<uint32_t> px = SurfacePixels(s);
  WriteGif(path, cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), px.data());
}

}  // namespace plink::art
