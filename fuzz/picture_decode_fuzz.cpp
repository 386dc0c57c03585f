// Whenever the picture check takes a picture's header, the game's decoding of it (giflib for
// a GIF, which checks the pixels as it goes; SDL_image for a PNG) must make a picture of
// exactly that size or refuse it with a reason: never crash, and never make more than the
// check allowed.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  plink::CheckedPicture checked;
  try {
    checked = plink::CheckPicture(std::move(bytes), "fuzz");
  } catch (const plink::PictureError&) {
    return 0;
  }
  if (checked.header.width < 1 || checked.header.height < 1) std::abort();
  // Decoding a large picture only costs time here; the game takes up to 2048 x 2048.
  if (int64_t{checked.header.width} * checked.header.height > 512 * 512) return 0;
  SDL_Surface* decoded = nullptr;
  try {
    decoded = plink::DecodePicture(checked, "fuzz");
  } catch (const plink::PictureError& e) {
    if (std::string(e.what()).size() <= std::string("Cannot load the picture fuzz: ").size()) std::abort();
    return 0;
  }
  if (decoded == nullptr || decoded->w != checked.header.width || decoded->h != checked.header.height) std::abort();
  SDL_FreeSurface(decoded);
  return 0;
}
