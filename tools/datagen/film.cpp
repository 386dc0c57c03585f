#include "tools/datagen/film.h"

namespace plink::art {

uint32_t Print(uint32_t argb, int x, int y, const FilmLook& look) {
  float c[3] = {((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f};
  const float luma = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
  const Color tint = Mix(look.shadows, look.highlights, Smooth(0.05f, 0.85f, luma));
  const float tints[3] = {tint.r, tint.g, tint.b};
  // Grain clumps over a couple of pixels and shows most in the mid tones, as on film.
  const float clump = Hash(x, y, look.seed) * 0.5f + (Hash(x + 1, y, look.seed) + Hash(x, y + 1, look.seed)) * 0.25f;
  const float amount = look.grain * (0.35f + 2.6f * luma * (1 - luma));
  uint32_t out = argb & 0xFF000000u;
  for (int i = 0; i < 3; ++i) {
    float v = luma + (c[i] - luma) * look.saturation;
    v = 0.45f + (v - 0.45f) * look.contrast;
    v *= tints[i];
    v += (clump - 0.5f) * amount + (Hash(x, y, look.seed + 11 + uint32_t(i)) - 0.5f) * amount * 0.25f;
    out |= uint32_t(std::lround(Clamp01(v) * 255)) << (16 - 8 * i);
  }
  return out;
}

void Print(std::vector<uint32_t>& pixels, int width, const FilmLook& look) {
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Print(pixels[i], int(i % size_t(width)), int(i / size_t(width)), look);
}

}  // namespace plink::art
