// The size of a GIF picture, read from the blocks in front of its first image, without
// decoding it.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace plink {

struct GifSize {
  int width = 0;
  int height = 0;
};

/// The size of the picture a GIF decodes to: that of its first image (the decoder makes a
/// picture of the first image's size, whatever the logical screen says). Reads the header,
/// the colour table and any extension blocks up to the first image descriptor. Nothing
/// when the bytes are not a GIF or end before that descriptor.
std::optional<GifSize> ReadGifSize(std::istream& in);
/// The same for a file; nothing when it cannot be opened.
std::optional<GifSize> ReadGifSize(const std::string& path);

}  // namespace plink
