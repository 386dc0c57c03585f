#include "foundation/bundled_fonts.h"

namespace plink {

namespace {

/// Where the page's files put the fonts (scripts/web.sh copies them there).
constexpr const char* kFontFolder = "/fonts/";

}  // namespace

BundledFont FindBundledFont(const std::string& family, bool bold, bool italic) {
  // Bebas Neue has no italic cut: fontconfig gives the upright one and the renderer slants it.
  if (family == "Bebas Neue") {
    return {std::string(kFontFolder) + (bold ? "BebasNeue-Bold.otf" : "BebasNeue-Book.otf"), bold, false};
  }
  const char* cut = bold ? (italic ? "BoldItalic" : "Bold") : (italic ? "Italic" : "Regular");
  return {std::string(kFontFolder) + "LiberationSans-" + cut + ".ttf", bold, italic};
}

}  // namespace plink
