#include "tools/datagen/sign.h"

#include <algorithm>

#include "tools/datagen/draw2d.h"

namespace plink::art {

void WallSign(cairo_t* cr, const Camera& cam, Vec3 center, float w, float h, const std::string& text, uint32_t plate,
              uint32_t ink, double plate_alpha, const char* font, bool glow) {
  Projected c = Project(cam, center);
  if (c.depth <= 0.1f) return;
  double k = cam.focal / c.depth;
  double pw = w * k, ph = h * k;
  cairo_save(cr);
  if (plate_alpha > 0) {
    RoundRect(cr, c.x - pw / 2, c.y - ph / 2, pw, ph, std::min(pw, ph) * 0.08);
    Rgb(cr, plate, plate_alpha);
    cairo_fill(cr);
  }
  Font(cr, font, ph * 0.62, true);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  if (e.width > pw * 0.9) Font(cr, font, ph * 0.62 * pw * 0.9 / e.width, true);
  OutlinedText(cr, text, c.x, c.y, ink, 0, 0, glow ? ph * 0.15 : 0);
  cairo_restore(cr);
}

}  // namespace plink::art
