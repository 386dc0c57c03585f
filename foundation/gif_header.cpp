#include "foundation/gif_header.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace plink {

namespace {

bool Read(std::istream& in, uint8_t* into, std::streamsize count) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(into), count));
}

int LittleEndian(const uint8_t* p) { return p[0] | (p[1] << 8); }

/// Walks a GIF image's compressed pixels as a decoder would, without making them, up to
/// `pixels` pixels: every code must name an entry the table has (or the one being made).
/// The decoder trusts its codes, and a damaged stream makes it write outside its tables
/// (and crash). A stream that ends early is left to the decoder, which draws what it has.
bool CheckLzw(std::string_view data, int minimumCodeSize, uint64_t pixels, std::string& why) {
  constexpr int kLargestCode = 4096;
  if (minimumCodeSize < 2 || minimumCodeSize > 8) {
    why = "its pixel data starts with a code size of " + std::to_string(minimumCodeSize);
    return false;
  }
  const int clear = 1 << minimumCodeSize, end = clear + 1;
  std::array<uint32_t, kLargestCode> length{};  // how many pixels each table entry makes
  int next = clear + 2, codeSize = minimumCodeSize + 1, previous = -1;
  uint64_t made = 0;
  size_t bit = 0;
  const size_t bits = data.size() * 8;
  while (bit + static_cast<size_t>(codeSize) <= bits && made < pixels) {
    int code = 0;
    for (int i = 0; i < codeSize; ++i, ++bit) code |= ((static_cast<uint8_t>(data[bit / 8]) >> (bit % 8)) & 1) << i;
    if (code == clear) {
      next = clear + 2;
      codeSize = minimumCodeSize + 1;
      previous = -1;
      continue;
    }
    if (code == end) break;
    if (previous < 0) {
      if (code > clear) {
        why = "its pixel data is damaged (a code before any table)";
        return false;
      }
      made += 1;
      previous = code;
      continue;
    }
    if (code > next || (code == next && next >= kLargestCode)) {
      why = "its pixel data is damaged (code " + std::to_string(code) + " of a table of " + std::to_string(next) + ")";
      return false;
    }
    const uint32_t previousLength = previous < clear ? 1 : length[static_cast<size_t>(previous)];
    made += code == next ? previousLength + 1 : (code < clear ? 1 : length[static_cast<size_t>(code)]);
    if (next < kLargestCode) {
      length[static_cast<size_t>(next)] = previousLength + 1;
      ++next;
      if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    previous = code;
  }
  return true;
}

/// Where CheckGif has got to in a picture's bytes, and why it stopped.
struct GifScan {
  std::string_view bytes;
  size_t at;
  std::string& why;

  bool Take(size_t count) {
    if (bytes.size() - at < count) return false;
    at += count;
    return true;
  }
  std::nullopt_t Cut(const char* where) {
    why = std::string("the picture is cut short in ") + where;
    return std::nullopt;
  }
  bool CutShort(const char* where) {
    Cut(where);
    return false;
  }
  uint8_t Byte(size_t i) const { return static_cast<uint8_t>(bytes[i]); }
  // Sub-blocks, each led by its length, ended by a zero.
  bool SkipSubBlocks() {
    for (;;) {
      if (at >= bytes.size()) return false;
      const size_t length = Byte(at++);
      if (length == 0) return true;
      if (!Take(length)) return false;
    }
  }
  /// Past the extensions in front of the image, to its descriptor.
  bool SkipToImage() {
    for (;;) {
      if (at >= bytes.size()) return CutShort("front of its image");
      const uint8_t block = Byte(at++);
      if (block == 0x2C) return true;
      if (block == 0x3B) {
        why = "the picture holds no image";
        return false;
      }
      if (block != 0x21) {
        why = "a stray byte where a GIF block should start, so its size cannot be read";
        return false;
      }
      if (!Take(1) || !SkipSubBlocks()) return CutShort("an extension block");
    }
  }
  /// The image's LZW data, its sub-blocks joined.
  bool ImageData(std::string& data) {
    for (;;) {
      if (at >= bytes.size()) return CutShort("its image data");
      const size_t length = Byte(at++);
      if (length == 0) return true;
      if (bytes.size() - at < length) return CutShort("its image data");
      data.append(bytes.substr(at, length));
      at += length;
    }
  }
  /// Then only extensions and the trailer. The decoder reads on through every further image
  /// (and takes any stray ',' for the start of one), unchecked: a second image is refused.
  bool SkipToTrailer() {
    for (;;) {
      if (at >= bytes.size()) return CutShort("front of its trailer");
      const uint8_t block = Byte(at++);
      if (block == 0x3B) return true;
      if (block == 0x2C) {
        why = "the picture holds more than one image";
        return false;
      }
      if (block != 0x21) {
        why = "a stray byte after its image";
        return false;
      }
      if (!Take(1) || !SkipSubBlocks()) return CutShort("an extension block");
    }
  }
};

size_t ColourTable(uint8_t flags) { return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0; }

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

std::optional<GifSize> CheckGif(std::string_view bytes, std::string& why) {
  GifScan scan{bytes, 0, why};
  if (bytes.size() < 13 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) {
    why = "not a GIF picture";
    return std::nullopt;
  }
  scan.at = 13;
  if (!scan.Take(ColourTable(scan.Byte(10)))) return scan.Cut("its colour table");
  if (!scan.SkipToImage()) return std::nullopt;
  const size_t descriptor = scan.at;
  if (!scan.Take(9)) return scan.Cut("its image descriptor");
  const GifSize size{LittleEndian(reinterpret_cast<const uint8_t*>(bytes.data()) + descriptor + 4),
                     LittleEndian(reinterpret_cast<const uint8_t*>(bytes.data()) + descriptor + 6)};
  if (!scan.Take(ColourTable(scan.Byte(descriptor + 8)))) return scan.Cut("its image's colour table");
  if (!scan.Take(1)) return scan.Cut("its image data");
  const int codeSize = scan.Byte(scan.at - 1);
  std::string data;
  if (!scan.ImageData(data)) return std::nullopt;
  if (!CheckLzw(data, codeSize, static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height), why)) {
    return std::nullopt;
  }
  if (!scan.SkipToTrailer()) return std::nullopt;
  return size;
}

}  // namespace plink
