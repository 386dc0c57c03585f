/*
 * Small cairo helpers for the flat art. Colours arrive as 0xRRGGBB and are split into channels of
 * 0..1. RoundRect and Star only build a path and leave painting to the caller, while OutlinedText,
 * MetalFill and Texture2D paint. MatteAgainst edits an image surface's pixels directly, flushing
 * it before and marking it dirty after, so cairo sees the change.
 */
#include "tools/datagen/draw2d.h"

#include <cmath>

namespace plink::art {

void Font(cairo_t* cr, const char* family, double size, bool bold, bool italic) {
  cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void Rgb(cairo_t* cr, uint32_t rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, uint32_t fill, uint32_t outline,
                  double outline_width, double glow) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The ink box is centred, not the advance: subtracting the bearings moves the origin so the
  // middle of the visible glyphs lands on (cx, cy).
  double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (glow > 0) {
    // Four strokes run from widest to narrowest, each at 12% alpha, so overlaps make the glow
    // densest near the letters. With outline 2 and glow 4 the widths are 10, 8, 6 and 4.
    for (int i = 4; i >= 1; --i) {
      Rgb(cr, fill, 0.12);
      cairo_set_line_width(cr, outline_width + glow * i / 2);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // stroke_preserve keeps the text path, so the later outline and fill reuse it.
      cairo_stroke_preserve(cr);
    }
  }
  if (outline_width > 0) {
    Rgb(cr, outline);
    cairo_set_line_width(cr, outline_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  Rgb(cr, fill);
  cairo_fill(cr);
}

void MetalFill(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom) {
  Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
  auto stop = [&](double at, uint32_t c, double k) {
    cairo_pattern_add_color_stop_rgb(p.get(), at, std::min(1.0, ((c >> 16) & 255) / 255.0 * k),
                                     std::min(1.0, ((c >> 8) & 255) / 255.0 * k), std::min(1.0, (c & 255) / 255.0 * k));
  };
  stop(0, top, 1.0);
  // The top colour is brightened 1.25 just before halfway and the bottom darkened 0.85 just after,
  // a hard edge that reads as a polished band. Scaled channels clamp at 1.
  stop(0.45, top, 1.25);
  stop(0.5, bottom, 0.85);
  stop(1, bottom, 1.0);
  cairo_set_source(cr, p.get());
  // fill_preserve leaves the path for the caller to stroke as a rim.
  cairo_fill_preserve(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_path(cr);
  // The corners are traced clockwise from the top right; r larger than half of w or h makes the
  // arcs cross.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate the outer and inner radius, starting straight up: 5 points gives 10
    // vertices, 36 degrees apart.
    double a = -M_PI / 2 + i * M_PI / points;
    double r = i % 2 ? inner : outer;
    if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Texture2D(cairo_t* cr, int x0, int y0, int w, int h, uint32_t seed, double strength) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, w, h);
  cairo_clip(cr);
  for (int y = y0; y < y0 + h; ++y) {
    // Each row gets one noise value along y, mapped to -1..1. Positive rows are washed with white
    // and negative ones with black, at alpha |streak| * strength * 0.5.
    double streak = (Fbm(0.0f, y * 0.15f, seed, 3) - 0.5) * 2;
    cairo_rectangle(cr, x0, y, w, 1);
    cairo_set_source_rgba(cr, streak > 0 ? 1 : 0, streak > 0 ? 1 : 0, streak > 0 ? 1 : 0,
                          std::fabs(streak) * strength * 0.5);
    cairo_fill(cr);
  }
  // Then one hashed 2 x 2 speck per block, lightening or darkening by up to half the strength.
  for (int y = y0; y < y0 + h; y += 2)
    for (int x = x0; x < x0 + w; x += 2) {
      float v = Hash(x, y, seed) - 0.5f;
      cairo_rectangle(cr, x, y, 2, 2);
      cairo_set_source_rgba(cr, v > 0 ? 1 : 0, v > 0 ? 1 : 0, v > 0 ? 1 : 0, std::fabs(v) * strength);
      cairo_fill(cr);
    }
  // Restoring drops the clip.
  cairo_restore(cr);
}

void MatteAgainst(Surface& s, uint32_t rgb) {
  cairo_surface_flush(s.get());
  int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the stride, which can exceed w * 4.
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x], a = p >> 24;
      // Alpha under 100 becomes fully transparent; the rest becomes fully opaque below.
      if (a < 100) {
        row[x] = 0;
        continue;
      }
      if (a == 255) continue;
      // Premultiplied: adding the backdrop's share finishes the blend.
      auto ch = [&](int sh) { return std::min(255u, ((p >> sh) & 255) + ((rgb >> sh) & 255) * (255 - a) / 255); };
      row[x] = 0xFF000000u | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(s.get());
}

void SaveGif(const Surface& s, const std::string& path) { SaveSurfaceGif(s, path); }

}  // namespace plink::art
