// What a GIF picture says in front of its pixels: the blocks up to its first image, the
// image's descriptor and colour table, and the code size its pixel data starts with. The
// pixels themselves are walked only by the decoder (gif_decode.h), which refuses damaged ones.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plink {

struct GifSize {
  int width = 0;
  int height = 0;
};

/// The size of the picture a GIF decodes to: that of its first image (the decoder makes a
/// picture of the first image's size, whatever the logical screen says), read from the
/// start of its bytes as far as the code size in front of the image's pixel data. Nothing,
/// with the reason in `why`, when the bytes are not a GIF, a block in front of the image is
/// not a GIF block (the decoder would refuse it), the image's code size cannot be decoded,
/// or the bytes end before that code size ("the picture is cut short in ...").
std::optional<GifSize> ReadGifHeader(std::string_view bytes, std::string& why);

/// The same for an image descriptor that starts at `at` (just past its ','): its size, read
/// through its colour table to the code size. The decoder checks each image it meets here
/// before it makes anything of it.
std::optional<GifSize> ReadGifImageStart(std::string_view bytes, size_t at, std::string& why);

/// The reasons for a picture cut short, e.g. "the picture is cut short in its image data".
std::string CutShort(const char* where);

}  // namespace plink
