// Lettering on walls that face the camera, drawn over the developed photograph.
#pragma once

#include <functional>
#include <string>

#include "tools/datagen/render3d.h"

namespace plink::art {

/// A sign of world size w x h metres centred on `center` (on a wall facing the camera):
/// a plate in `plate` (sRGB, alpha) with `text` in `ink`. plate_alpha 0 draws only text.
void WallSign(cairo_t* cr, const Camera& cam, Vec3 center, float w, float h, const std::string& text, uint32_t plate,
              uint32_t ink, double plate_alpha = 1.0, const char* font = "Liberation Sans", bool glow = false);

}  // namespace plink::art

namespace plink::art {

/// Paints on any wall, seen in perspective: `draw` paints the unit square (0,0)-(1,1),
/// y down, which is laid from `top_left` along `across` and `down` (world vectors).
/// Good for small things such as graffiti and posters.
void WallDecal(cairo_t* cr, const Camera& cam, Vec3 top_left, Vec3 across, Vec3 down,
               const std::function<void(cairo_t*)>& draw);

/// Sprayed lettering for WallDecal: `text` in `rgb` with a dark outline, filling the square.
void Graffiti(cairo_t* cr, const std::string& text, uint32_t rgb);

}  // namespace plink::art
