// From a picture file's bytes to the pixels the renderer draws: the check of what their
// header claims, then the decoder of the kind they are (the game's own for a GIF, SDL_image's
// for a PNG), which checks the rest as it decodes. The picture store and the fuzzing of the
// decoders go through the same two steps.
#pragma once

#include <string>
#include <string_view>

#include "foundation/picture.h"
#include "foundation/picture_file.h"

struct SDL_Surface;

namespace plink {

/// A picture file's bytes and what its header says they decode to.
struct CheckedPicture {
  PictureHeader header;
  std::string bytes;
};

/// Checks what the start of a picture's bytes claims: PictureError, naming `file`, when they
/// are no GIF or PNG, are damaged in front of their pixels, or claim no pixels or more than
/// kLargestPicture either way. A GIF's pixels are not looked at: its decoding checks them.
PictureHeader CheckPictureHeader(std::string_view bytes, const std::string& file);

/// The same, keeping the bytes for DecodePicture.
CheckedPicture CheckPicture(std::string bytes, const std::string& file);

/// Decodes checked bytes with the decoder of the kind their header names, so no other
/// decoder guesses at them; PictureError when they do not make the picture promised (a
/// GIF is refused before anything of another size is made). The caller frees the surface.
SDL_Surface* DecodePicture(const CheckedPicture& checked, const std::string& file);

}  // namespace plink
