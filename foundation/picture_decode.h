// From a picture file's bytes to the pixels the renderer draws: the check of what they
// claim, then the decoder of the kind they are (the game's own for a GIF, SDL_image's for
// a PNG). The picture store and the fuzzing of the decoders go through the same two steps.
#pragma once

#include <string>

#include "foundation/picture.h"
#include "foundation/picture_file.h"

struct SDL_Surface;

namespace plink {

/// A picture file's bytes and what its header says they decode to.
struct CheckedPicture {
  PictureHeader header;
  std::string bytes;
};

/// Checks a picture's bytes: PictureError, naming `file`, when they are no GIF or PNG, are
/// damaged in front of their pixels (a GIF to the end of its image data), or claim no
/// pixels or more than kLargestPicture either way.
CheckedPicture CheckPicture(std::string bytes, const std::string& file);

/// Decodes checked bytes with the decoder of the kind their header names, so no other
/// decoder guesses at them; PictureError when they do not make the picture promised. The
/// caller frees the surface.
SDL_Surface* DecodePicture(const CheckedPicture& checked, const std::string& file);

}  // namespace plink
