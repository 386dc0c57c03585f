// Review sheets: every background with its people placed and their hit areas outlined,
// the boss area, and the title and HUD art, as PNG files.
#pragma once

#include <string>

namespace plink::art {

/// Reads the content from data_dir (the Data folder; the built-in pictures are looked for
/// in the "assets" folder beside it) and writes PNG sheets into sheet_dir.
void WriteContactSheets(const std::string& sheet_dir, const std::string& data_dir);

}  // namespace plink::art
