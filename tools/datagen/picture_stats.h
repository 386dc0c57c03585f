// Figures that say whether a picture reads as a night photograph: how bright it is, how
// much of it is black or blown out, and whether its grain clumps as film grain does. The
// measuring tool prints them for the Data folder; the generator's tests use them too.
#pragma once

#include <vector>

#include "foundation/scene_part_file.h"
#include "tools/datagen/gif_file.h"

namespace plink::art {

struct PictureStats {
  double median = 0;        ///< median brightness, 0..255
  double dark_share = 0;    ///< share of pixels at 12 or below
  double bright_share = 0;  ///< share of pixels at 250 or above
  /// Correlation of the fine grain between neighbouring pixels in flat regions, or 0
  /// when the picture has no flat region.
  double grain_correlation = 0;
  int flat_pixels = 0;  ///< pixels the correlation was measured on
};

/// Brightness (Rec. 601 luma, 0..255) of every pixel, row by row.
std::vector<float> LumaOf(const GifPicture& picture);
PictureStats MeasurePicture(const GifPicture& picture);

/// Where a firing bad guy holds his gun: the horizontal distance of the gun area's centre
/// outside the body area, in body widths (0 when it lies within the body's width).
/// Negative when either area is empty.
double GunOutsideBody(const FrameAreas& areas);

/// Mean red / green and blue / green of the opaque pixels of a picture.
struct Cast {
  double red = 1, blue = 1;
};
Cast CastOf(const GifPicture& picture);

}  // namespace plink::art
