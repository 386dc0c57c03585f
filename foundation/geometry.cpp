/*
 * Formats a colour as the #RRGGBB text used in layouts and dumps.
 */
#include "foundation/geometry.h"

#include <cstdio>

namespace plink {

std::string Color::ToHex() const {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
  return text;
}

}  // namespace plink
