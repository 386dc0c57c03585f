// Small shared pieces of the content generator: colours, a seeded random generator,
// value noise and RAII holders for cairo.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plink::art {

/// A linear RGB colour; components are usually 0..1 but lighting may exceed 1.
struct Color {
  float r = 0, g = 0, b = 0;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b}; }
  Color operator*(float k) const { return {r * k, g * k, b * k}; }
  Color& operator+=(Color o) {
    r += o.r;
    g += o.g;
    b += o.b;
    return *this;
  }
};
/// Where a piece of a picture lies in the whole picture: its top left corner and the
/// whole's size (0 for a picture that is whole). Pixels that depend on where they are
/// (grain, vignette, the lens's fringes) come out the same in the piece as in the whole.
struct Window {
  int x0 = 0, y0 = 0, full_width = 0, full_height = 0;
  int Width(int piece_width) const { return full_width > 0 ? full_width : piece_width; }
  int Height(int piece_height) const { return full_height > 0 ? full_height : piece_height; }
};

/// A colour from 0..255 sRGB components, turned linear.
Color Srgb(int r, int g, int b);
/// A colour from 0xRRGGBB (sRGB).
Color Hex(uint32_t rgb);
inline Color Mix(Color a, Color b, float t) { return a * (1 - t) + b * t; }
inline float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
/// Linear to sRGB-encoded 0..1.
float ToSrgb(float linear);

/// Deterministic generator (splitmix64); every picture owns one made from a fixed seed.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// Uniform in [0, 1).
  float Uniform() { return float(Next() >> 40) / float(1ull << 24); }
  float Range(float a, float b) { return a + (b - a) * Uniform(); }
  int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }

 private:
  uint64_t state_;
};

/// Hash of integer coordinates to [0, 1).
float Hash(int x, int y, uint32_t seed);
/// Smooth value noise in [0, 1).
float Noise(float x, float y, uint32_t seed);
/// Fractal sum of noise octaves, about [0, 1).
float Fbm(float x, float y, uint32_t seed, int octaves = 4);

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

/// A new transparent ARGB32 surface.
Surface NewSurface(int width, int height);
inline Context NewContext(const Surface& s) { return Context(cairo_create(s.get())); }

/// Sets the cairo source to a linear colour.
void SetColor(cairo_t* cr, Color c, float alpha = 1.0f);
/// Adds a colour stop given as a linear colour.
void AddStop(cairo_pattern_t* p, double offset, Color c, float alpha = 1.0f);

/// A surface holding opaque 0xAARRGGBB pixels (such as a developed render).
Surface SurfaceFromPixels(const std::vector<uint32_t>& argb, int width, int height);
/// Writes a cairo surface (premultiplied ARGB32) as a quantised GIF.
void SaveSurfaceGif(const Surface& s, const std::string& path);
/// Straight-alpha 0xAARRGGBB pixels of a surface.
std::vector<uint32_t> SurfacePixels(const Surface& s);

}  // namespace plink::art
