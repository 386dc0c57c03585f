/*
 * Builds the Data folder's file names by plain concatenation of fixed text and decimal numbers:
 * Background(3) is "l1bg3.gif", and PartFrame(2, 5, 1) is "l1bg2pt5fr1.gif".
 */
#include "formats/data_names.h"

namespace plink::data_names {

std::string Graphic(std::string_view picture) { return std::string(kGraphics) + std::string(picture); }

// Only the separator differs from Graphic: "graphics\x.gif" instead of "graphics/x.gif".
std::string GraphicAsPicturePath(std::string_view picture) { return "graphics\\" + std::string(picture); }

std::string Background(int background) { return "l1bg" + std::to_string(background) + ".gif"; }

std::string PartName(int background, int part) {
  return "l1bg" + std::to_string(background) + "pt" + std::to_string(part);
}

std::string PartFile(int background, int part) { return PartName(background, part) + ".dat"; }

std::string PartFrame(int background, int part, int frame) {
  return PartName(background, part) + "fr" + std::to_string(frame) + ".gif";
}

std::string TimeLeftTarget(int seconds) { return "targetno" + std::to_string(seconds) + ".gif"; }

std::string ModeSelectFrame(int frame) { return "modeselect" + std::to_string(frame) + ".gif"; }

}  // namespace plink::data_names
