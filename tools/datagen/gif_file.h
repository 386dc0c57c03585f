// Reading and writing GIF pictures: the game's pictures are all GIFs with at most 256
// colours and one optional transparent colour. Free of any drawing library so that
// tests can write small fixture pictures with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plink {

/// One palette entry.
struct PaletteColor {
  uint8_t r = 0, g = 0, b = 0;
};

/// Writes a palette picture; `indices` holds width*height palette indices, row by row.
/// `transparent_index` is the palette index shown as transparent, or -1 for none.
/// Throws std::runtime_error when the file cannot be written or the input is malformed.
void WriteIndexedGif(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                     const std::vector<PaletteColor>& palette, int transparent_index);

/// Quantises 0xAARRGGBB pixels (straight alpha) to 256 colours with libimagequant and
/// writes them; pixels with alpha below 128 become the transparent colour. Deterministic.
void WriteGif(const std::string& path, int width, int height, const uint32_t* argb_pixels);

/// A decoded GIF: the first image on its logical screen, as 0xAARRGGBB pixels.
struct GifPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  ///< fully transparent pixels are 0x00000000
  /// True when the pixel at (x, y) is inside the picture and not transparent.
  bool Opaque(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && (argb[y * width + x] >> 24) != 0;
  }
};

/// Reads a GIF file; throws std::runtime_error when it is missing or damaged.
GifPicture ReadGif(const std::string& path);

}  // namespace plink
