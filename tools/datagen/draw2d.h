// 2D drawing helpers shared by the menu, HUD and boss art.
#pragma once

#include <string>

#include "tools/datagen/art_common.h"

namespace plink::art {

/// Sets a font: `family` is a fontconfig name such as "Bebas Neue" or "Liberation Sans".
void Font(cairo_t* cr, const char* family, double size, bool bold = false, bool italic = false);
/// Draws text centred on (cx, cy) with an outline and optional glow; colours are sRGB 0xRRGGBB.
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, uint32_t fill, uint32_t outline,
                  double outline_width, double glow = 0);
/// Fills the current path with a vertical metal gradient between two sRGB colours.
void MetalFill(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom);
/// A rounded rectangle path.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
/// A five-pointed star path.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);
/// Sets the source to an sRGB colour.
void Rgb(cairo_t* cr, uint32_t rgb, double alpha = 1);
/// Speckle and brushed streaks over a rectangle, for metal and paint.
void Texture2D(cairo_t* cr, int x, int y, int w, int h, uint32_t seed, double strength);
/// Composites semi-transparent pixels onto a solid sRGB colour, so a picture with hard
/// GIF transparency keeps smooth edges against what it is shown on.
void MatteAgainst(Surface& s, uint32_t rgb);
/// Saves as GIF (pixels with alpha under one half become transparent).
void SaveGif(const Surface& s, const std::string& path);

}  // namespace plink::art
