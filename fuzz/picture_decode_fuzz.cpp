// Whenever the picture check takes a picture, the decoder must make a picture of exactly
// that size (or refuse it), so that no decoder is ever asked for more than the check
// allowed. This target runs the system's SDL_image on the pictures the check lets through,
// and finds faults of that library's GIF decoder that the check does not yet keep out (see
// the README): scripts/test.sh's few seconds of fuzzing leave it out.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto header = plink::ReadPictureHeader(bytes, why);
  if (!header) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (header->width < 0 || header->height < 0) std::abort();
  // Decoding a large picture only costs time here; the game refuses those by their size.
  if (header->width == 0 || header->height == 0 || int64_t{header->width} * header->height > 512 * 512) return 0;
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = header->kind == plink::PictureHeader::Kind::Gif ? IMG_LoadGIF_RW(in) : IMG_LoadPNG_RW(in);
  SDL_RWclose(in);
  if (decoded == nullptr) return 0;
  if (decoded->w != header->width || decoded->h != header->height) std::abort();
  SDL_FreeSurface(decoded);
  return 0;
}
