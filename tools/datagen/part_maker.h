// Turns a person standing at a spot of a place into the four frame pictures of a scene
// part and its hit areas: the person is drawn, placed in the photograph's depth, the
// cover in front of him is copied into his frames, and each area is fitted to the pixels
// of what it names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/scene_part_file.h"
#include "tools/datagen/figure.h"
#include "tools/datagen/place.h"

namespace plink::art {

/// A place rendered and developed, ready for people to be placed in it.
struct DevelopedPlace {
  Place place;
  Render render;
  std::vector<uint32_t> pixels;  ///< the finished background, 0xAARRGGBB
};

/// Renders a place and paints its overlay.
DevelopedPlace DevelopPlace(int number);

/// What one scene part is made of.
struct PartPlan {
  int background = 1, part = 1;
  int spot = 0;
  bool hostage = false;
  bool chainsaw = false;
  uint64_t seed = 1;
  bool fixed_origin = false;  ///< place the frame's corner at (fixed_x, fixed_y)
  int fixed_x = 0, fixed_y = 0;
  bool standing_frame = false;  ///< also write frame 0: standing still before the game
};

/// The outfit of a part's person: drawn by the part's seed, or the chainsaw attacker's.
Outfit PartOutfit(const PartPlan& plan);

/// The light on a person standing at `feet`, from the place's own lamps and what they
/// light around him, with the side it comes from.
FigureLight LightOn(const Scene& scene, Vec3 feet);

/// One frame picture: 0xAARRGGBB pixels, transparent where the background shows.
struct FramePicture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
};

struct MadePart {
  ScenePart file;
  std::vector<FramePicture> pictures;
};

/// Draws the part; throws std::runtime_error when the person does not fit the rules
/// (a frame larger than 163 x 249 or outside the scene).
MadePart MakePart(const DevelopedPlace& place, const PartPlan& plan);

/// Fits a rectangle inside the set pixels of a mask: starts from their bounding box and
/// drops the emptiest edge row or column until `fill` of the rectangle is set. Empty when
/// fewer than `min_pixels` are set.
Area InnerRect(const std::vector<uint8_t>& mask, int width, int height, float fill, int min_pixels);

}  // namespace plink::art
