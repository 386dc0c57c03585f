// Lettering on walls that face the camera, drawn over the developed photograph.
#pragma once

#include <string>

#include "tools/datagen/render3d.h"

namespace plink::art {

/// A sign of world size w x h metres centred on `center` (on a wall facing the camera):
/// a plate in `plate` (sRGB, alpha) with `text` in `ink`. plate_alpha 0 draws only text.
void WallSign(cairo_t* cr, const Camera& cam, Vec3 center, float w, float h, const std::string& text,
              uint32_t plate, uint32_t ink, double plate_alpha = 1.0, const char* font = "Liberation Sans",
              bool glow = false);

}  // namespace plink::art
