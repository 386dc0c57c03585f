/*
 * Draws flat things onto walls in a rendered picture with cairo, placing them through the camera's
 * Project. WallSign draws a plate and text that face the camera, sized by depth and lens zoom.
 * WallDecal maps a unit square onto a wall patch, clips to it and lets a callback draw there.
 * Graffiti is such a callback: it fills the unit square with outlined text.
 */
#include "tools/datagen/sign.h"

#include <algorithm>

#include "tools/datagen/draw2d.h"

namespace plink::art {

void WallSign(cairo_t* cr, const Camera& cam, Vec3 center, float w, float h, const std::string& text, uint32_t plate,
              uint32_t ink, double plate_alpha, const char* font, bool glow) {
  Projected c = Project(cam, center);
  if (c.depth <= 0.1f) return;
  // Pixels per metre at that depth, scaled by the distortion zoom. For example, focal 560 at 4 m
  // with zoom 1 gives 140 px per metre, so a 1 m × 0.3 m sign becomes 140 × 42 px.
  double k = cam.focal / c.depth * c.zoom;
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
  // Text wider than 90% of the plate is scaled down so that its width is exactly 90% of the plate.
  if (e.width > pw * 0.9) Font(cr, font, ph * 0.62 * pw * 0.9 / e.width, true);
  OutlinedText(cr, text, c.x, c.y, ink, 0, 0, glow ? ph * 0.15 : 0);
  cairo_restore(cr);
}

}  // namespace plink::art

namespace plink::art {

void WallDecal(cairo_t* cr, const Camera& cam, Vec3 top_left, Vec3 across, Vec3 down,
               const std::function<void(cairo_t*)>& draw) {
  // Over a small patch perspective is close to an affine map, fixed by three corners.
  Projected o = Project(cam, top_left), a = Project(cam, top_left + across), d = Project(cam, top_left + down);
  // Each of the three corners must be at least 0.2 m in front of the camera, or nothing is drawn.
  if (o.depth < 0.2f || a.depth < 0.2f || d.depth < 0.2f) return;
  cairo_save(cr);
  cairo_matrix_t m;
  // Sends (0,0) to top_left, (1,0) to the across corner and (0,1) to the down corner, so the
  // callback draws in the unit square.
  cairo_matrix_init(&m, a.x - o.x, a.y - o.y, d.x - o.x, d.y - o.y, o.x, o.y);
  cairo_transform(cr, &m);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_clip(cr);
  draw(cr);
  cairo_restore(cr);
}

void Graffiti(cairo_t* cr, const std::string& text, uint32_t rgb) {
  Font(cr, "Bebas Neue", 1.0);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  // Fits the text's ink box to 0.9 × 0.8 of the square, centred using the bearings. The path
  // survives cairo_restore, so the 0.06 line width below is measured in unit-square scale.
  cairo_scale(cr, 0.9 / e.width, 0.8 / e.height);
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 0.06);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.75);
  // The dark outline is stroked and the path kept, then the colour is filled over it.
  cairo_stroke_preserve(cr);
  Rgb(cr, rgb, 0.8);
  cairo_fill(cr);
}

}  // namespace plink::art
