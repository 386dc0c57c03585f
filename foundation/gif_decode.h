// Decoding a GIF picture the game's own way, with giflib: the first image only, into the
// palette picture the renderer draws, checked as it is read.
#pragma once

#include <string>
#include <string_view>

#include "foundation/gif_header.h"

struct SDL_Surface;

namespace plink {

/// Decodes the first image of a GIF into an 8-bit palette surface of that image's size
/// (not the logical screen's; its offset on the screen is not used), rows in their places
/// when it is interlaced (all of them: SDL_image 2.6.3 left every row but the first at 0
/// in an interlaced image of 2 to 4 rows). Its palette is the image's own colour table,
/// else the global one, the rest of the 256 entries left as SDL makes them (white); a
/// graphic control extension in front of the image that names a transparent index makes
/// it the colour key (the last such one wins).
///
/// The bytes are walked once, and checked as they are: nothing, with the reason in `why`,
/// for a stray byte in front of the image; an image of another size than `expected`, or a
/// code size out of range (both found before anything of the image's size is made);
/// anything giflib reports as an error (damaged pixel data, pixel data that ends before
/// the last pixel); a GIF without any colour table, whose pixels have no colours; and
/// anything but extensions and the trailer after the image (a second image included).
/// The caller frees the surface.
SDL_Surface* DecodeGif(std::string_view bytes, const GifSize& expected, std::string& why);

}  // namespace plink
