/*
 * Tells a GIF from a PNG by their first bytes and reads the size each claims without decoding it:
 * a GIF through ReadGifHeader, a PNG from its IHDR chunk. Anything else gives nothing, with the
 * reason in why.
 */
#include "foundation/picture_file.h"

#include <cstdint>

#include "foundation/gif_header.h"

namespace plink {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

uint32_t BigEndian32(std::string_view b, size_t at) {
  uint32_t v = 0;
  // Four bytes, most significant first: 00 00 00 0D gives 13. The caller checks that the bytes are
  // there.
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string& why) {
  if (bytes.substr(0, 3) == "GIF") {
    const std::optional<GifSize> size = ReadGifHeader(bytes, why);
    if (!size) return std::nullopt;
    return PictureHeader{PictureHeader::Kind::Gif, size->width, size->height};
  }
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    // The first chunk is IHDR, 13 bytes: width and height first, each below 2^31.
    if (bytes.size() < 33 || BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
      why = "a PNG picture without its header, so its size cannot be read";
      return std::nullopt;
    }
    // IHDR's data starts at 16: the 8-byte signature, then a 4-byte length and a 4-byte type.
    const uint32_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
    if (width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
      why = "a PNG picture whose header makes no sense";
      return std::nullopt;
    }
    return PictureHeader{PictureHeader::Kind::Png, static_cast<int>(width), static_cast<int>(height)};
  }
  why = "not a GIF or PNG picture";
  return std::nullopt;
}

}  // namespace plink
