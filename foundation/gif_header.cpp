#include "foundation/gif_header.h"

#include <cstdint>
#include <string>

namespace plink {

namespace {

/// Where the reading has got to in a picture's bytes, and why it stopped.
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
    why = plink::CutShort(where);
    return std::nullopt;
  }
  bool CutShort(const char* where) {
    Cut(where);
    return false;
  }
  uint8_t Byte(size_t i) const { return static_cast<uint8_t>(bytes[i]); }
  int LittleEndian(size_t i) const { return Byte(i) | (Byte(i + 1) << 8); }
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
};

size_t ColourTable(uint8_t flags) { return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0; }

}  // namespace

std::string CutShort(const char* where) { return std::string("the picture is cut short in ") + where; }

std::optional<GifSize> ReadGifImageStart(std::string_view bytes, size_t at, std::string& why) {
  GifScan scan{bytes, at, why};
  // Left, top, width, height, flags.
  if (at > bytes.size() || !scan.Take(9)) return scan.Cut("its image descriptor");
  const GifSize size{scan.LittleEndian(at + 4), scan.LittleEndian(at + 6)};
  if (!scan.Take(ColourTable(scan.Byte(at + 8)))) return scan.Cut("its image's colour table");
  if (!scan.Take(1)) return scan.Cut("its image data");
  // The code table starts with 2^n colours: 2 to 8 bits a colour make sense.
  const int codeSize = scan.Byte(scan.at - 1);
  if (codeSize < 2 || codeSize > 8) {
    why = "its pixel data starts with a code size of " + std::to_string(codeSize);
    return std::nullopt;
  }
  return size;
}

std::optional<GifSize> ReadGifHeader(std::string_view bytes, std::string& why) {
  GifScan scan{bytes, 0, why};
  if (bytes.size() < 13 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) {
    why = "not a GIF picture";
    return std::nullopt;
  }
  // "GIF87a" or "GIF89a", then the logical screen: width, height, flags, background, aspect.
  scan.at = 13;
  if (!scan.Take(ColourTable(scan.Byte(10)))) return scan.Cut("its colour table");
  if (!scan.SkipToImage()) return std::nullopt;
  return ReadGifImageStart(bytes, scan.at, why);
}

}  // namespace plink
