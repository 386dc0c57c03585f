// What a picture file is and how large it decodes, read from its header before anything
// decodes it: the decoders make the whole picture at once, whatever size it claims.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plink {

/// The largest picture file the game reads (its own are well under 1 MB; a 2048 x 2048
/// picture stored without compression is 16 MB).
inline constexpr size_t kLargestPictureFile = size_t{32} << 20;

struct PictureHeader {
  enum class Kind { Gif, Png };
  Kind kind = Kind::Gif;
  int width = 0;
  int height = 0;
};

/// The kind and size of a picture, from the start of its bytes: a GIF (its blocks up to its
/// first image's pixel data, see ReadGifHeader) or a PNG (its IHDR chunk). Nothing, with the
/// reason in `why`, for any other kind of file and for a header that cannot be read.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes, std::string& why);

}  // namespace plink
