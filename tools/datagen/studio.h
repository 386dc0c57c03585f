// A person photographed on his own against a backdrop (the instructor's portraits, the
// design-mode stand-ins): a wall, a key lamp and a fill, and the same path tracer and
// film as the places.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/person.h"

namespace plink::art {

/// What the camera takes of him.
struct StudioShot {
  int width = 0, height = 0;
  float top = 1.95f;             ///< the height, metres, at the picture's top row
  float bottom = 0.0f;           ///< the height at its bottom row
  float distance = 2.5f;         ///< from the camera to him, metres
  uint32_t backdrop = 0x303840;  ///< the wall behind him (0xRRGGBB); none when `wall` is false
  bool wall = true;
  uint32_t seed = 1;
};

/// A photograph of the person: straight 0xAARRGGBB pixels, and a mask of where he is.
struct StudioPicture {
  std::vector<uint32_t> argb;
  std::vector<uint8_t> him;
};

StudioPicture Photograph(const People& people, const Outfit& outfit, const FigurePose& pose, const StudioShot& shot);

}  // namespace plink::art
