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
  size_t at = 0;
  auto take = [&](size_t count) {
    if (bytes.size() - at < count) return false;
    at += count;
    return true;
  };
  auto cut = [&why](const char* where) {
    why = std::string("the picture is cut short in ") + where;
    return std::nullopt;
  };
  auto byte = [&bytes](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  // Sub-blocks, each led by its length, ended by a zero.
  auto skipSubBlocks = [&]() {
    for (;;) {
      if (at >= bytes.size()) return false;
      const size_t length = byte(at++);
      if (length == 0) return true;
      if (!take(length)) return false;
    }
  };
  auto colourTable = [](uint8_t flags) -> size_t { return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0; };

  if (bytes.size() < 13 || (bytes.substr(0, 6) != "GIF87a" && bytes.substr(0, 6) != "GIF89a")) {
    why = "not a GIF picture";
    return std::nullopt;
  }
  at = 13;
  if (!take(colourTable(byte(10)))) return cut("its colour table");
  for (;;) {
    if (at >= bytes.size()) return cut("front of its image");
    const uint8_t block = byte(at++);
    if (block == 0x2C) break;
    if (block == 0x3B) {
      why = "the picture holds no image";
      return std::nullopt;
    }
    if (block != 0x21) {
      why = "a stray byte where a GIF block should start, so its size cannot be read";
      return std::nullopt;
    }
    if (!take(1) || !skipSubBlocks()) return cut("an extension block");
  }
  const size_t descriptor = at;
  if (!take(9)) return cut("its image descriptor");
  const GifSize size{LittleEndian(reinterpret_cast<const uint8_t*>(bytes.data()) + descriptor + 4),
                     LittleEndian(reinterpret_cast<const uint8_t*>(bytes.data()) + descriptor + 6)};
  if (!take(colourTable(byte(descriptor + 8)))) return cut("its image's colour table");
  if (!take(1)) return cut("its image data");
  const int codeSize = byte(at - 1);
  std::string data;
  for (;;) {
    if (at >= bytes.size()) return cut("its image data");
    const size_t length = byte(at++);
    if (length == 0) break;
    if (bytes.size() - at < length) return cut("its image data");
    data.append(bytes.substr(at, length));
    at += length;
  }
  if (!CheckLzw(data, codeSize, static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height), why)) {
    return std::nullopt;
  }
  // Then only extensions and the trailer. The decoder reads on through every further image
  // (and takes any stray ',' for the start of one), unchecked: a second image is refused.
  for (;;) {
    if (at >= bytes.size()) return cut("front of its trailer");
    const uint8_t block = byte(at++);
    if (block == 0x3B) break;
    if (block == 0x2C) {
      why = "the picture holds more than one image";
      return std::nullopt;
    }
    if (block != 0x21) {
      why = "a stray byte after its image";
      return std::nullopt;
    }
    if (!take(1) || !skipSubBlocks()) return cut("an extension block");
  }
  return size;
}

}  // namespace plink
