// Where generated files go and how they are written.
#pragma once

#include <string>

#include "tools/datagen/art_common.h"

namespace plink::art {

/// The three output folders under the generator's output folder.
struct OutputDirs {
  std::string data;      ///< .../Data/: scene part files and sounds
  std::string graphics;  ///< .../Data/graphics/: every picture the game loads by name
  std::string assets;    ///< .../assets/: the built-in pictures of the two windows
};

/// Creates the folders (keeping whatever is in them, such as a player's save file).
OutputDirs MakeOutputDirs(const std::string& root);

/// Writes bytes to a file, replacing it; throws std::runtime_error on failure.
void WriteFileBytes(const std::string& path, const std::string& bytes);

/// Writes straight 0xAARRGGBB pixels as a GIF.
void SavePixelsGif(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);

}  // namespace plink::art
