#include "foundation/gif_header.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace plink {

namespace {

bool Read(std::istream& in, uint8_t* into, std::streamsize count) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(into), count));
}

int LittleEndian(const uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace

std::optional<GifSize> ReadGifSize(std::istream& in) {
  // "GIF87a" or "GIF89a", then the logical screen: width, height, flags, background, aspect.
  std::array<uint8_t, 13> header{};
  if (!Read(in, header.data(), header.size())) return std::nullopt;
  if (header[0] != 'G' || header[1] != 'I' || header[2] != 'F') return std::nullopt;
  if ((header[10] & 0x80) != 0) in.ignore(3 << ((header[10] & 0x07) + 1));  // the global colour table

  for (;;) {
    uint8_t block = 0;
    if (!Read(in, &block, 1)) return std::nullopt;
    if (block == 0x2C) {  // image descriptor: left, top, width, height, flags
      std::array<uint8_t, 9> image{};
      if (!Read(in, image.data(), image.size())) return std::nullopt;
      return GifSize{LittleEndian(&image[4]), LittleEndian(&image[6])};
    }
    if (block != 0x21) return std::nullopt;  // the trailer, or not a GIF block at all
    uint8_t label = 0;
    if (!Read(in, &label, 1)) return std::nullopt;
    // An extension is a chain of sub-blocks, each led by its length, ended by a zero.
    for (uint8_t length = 1; length != 0;) {
      if (!Read(in, &length, 1)) return std::nullopt;
      in.ignore(length);
    }
  }
}

std::optional<GifSize> ReadGifSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return ReadGifSize(in);
}

}  // namespace plink
