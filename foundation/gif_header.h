// The size of a GIF picture, read from the blocks in front of its first image, without
// decoding it.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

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

/// The size of the picture a whole GIF file decodes to, checked as far as the end of its
/// first image's data: nothing, with the reason in `why`, when the blocks in front of the
/// image are not all GIF blocks (the decoder would skip stray bytes and find an image the
/// header check never saw) or the file ends before the image's last sub-block.
std::optional<GifSize> CheckGif(std::string_view bytes, std::string& why);

}  // namespace plink
