// Generates the whole Data folder and the built-in pictures.
#pragma once

#include <string>

namespace plink::art {

/// Writes root/Data (pictures, scene part files, sounds) and root/assets, using up to
/// `threads` workers. Never touches the save file. Throws on any failure.
void GenerateAll(const std::string& root, int threads);

}  // namespace plink::art
