// How the photographs of a place are printed: a colour grade that sets the mood of the
// place, and film grain over everything, the people included, so that a person drawn over
// a background sits in it like part of the same photograph.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/art_common.h"

namespace plink::art {

struct FilmLook {
  Color shadows{1, 1, 1};     ///< tint of the dark tones (1 = none)
  Color highlights{1, 1, 1};  ///< tint of the bright tones
  float saturation = 0.88f;
  float contrast = 1.06f;  ///< S-curve of the print: 1 none, 2 strong
  float grain = 0.055f;    ///< strength of the grain in the mid tones
  float softness = 0.55f;  ///< how much the lens blurs fine detail, 0..1
  float fringe = 0.9f;     ///< colour fringing at the corners, pixels
  float lift = 0.02f;      ///< how grey the blacks of the print are
  uint32_t seed = 1;
};

/// The lens: slightly soft, with red and blue drifting apart towards the corners, as
/// through a cheap camera's glass. `pixels` is a whole scene picture.
void ThroughTheLens(std::vector<uint32_t>& pixels, int width, int height, const FilmLook& look,
                    const Window& window = {});
/// The softness of the lens alone, for a picture drawn apart from the scene (a person):
/// straight 0xAARRGGBB pixels, alpha included.
void Soften(std::vector<uint32_t>& pixels, int width, int height, float softness);

/// Grades and grains one straight 0xAARRGGBB pixel shown at scene position (x, y); the
/// alpha is kept. The same pixel at the same place always prints the same.
uint32_t Print(uint32_t argb, int x, int y, const FilmLook& look);
/// Prints a whole picture that covers the scene from its top left corner.
void Print(std::vector<uint32_t>& pixels, int width, const FilmLook& look, const Window& window = {});

}  // namespace plink::art
