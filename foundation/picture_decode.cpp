#include "foundation/picture_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <utility>

#include "foundation/gif_decode.h"

namespace plink {

namespace {

std::string TooLarge(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than any picture the game shows";
}

/// Keep palette pictures as they are (a quarter of the memory); their transparent colour
/// is already a colour key. Anything else is blended through its alpha channel.
void SetBlending(SDL_Surface* decoded) {
  if (decoded->format->BitsPerPixel != 8) SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
}

}  // namespace

PictureHeader CheckPictureHeader(std::string_view bytes, const std::string& file) {
  const std::string cannot = "Cannot load the picture " + file + ": ";
  std::string why;
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes, why);
  if (!header) throw PictureError(cannot + why);
  if (header->width > kLargestPicture || header->height > kLargestPicture) {
    throw PictureError(cannot + TooLarge(header->width, header->height));
  }
  if (header->width < 1 || header->height < 1) throw PictureError(cannot + "a picture without pixels");
  return *header;
}

CheckedPicture CheckPicture(std::string bytes, const std::string& file) {
  const PictureHeader header = CheckPictureHeader(bytes, file);
  return CheckedPicture{header, std::move(bytes)};
}

SDL_Surface* DecodePicture(const CheckedPicture& c, const std::string& file) {
  const std::string cannot = "Cannot load the picture " + file + ": ";
  SDL_Surface* decoded = nullptr;
  if (c.header.kind == PictureHeader::Kind::Gif) {
    // SDL_image's GIF decoder trusts the pixel data it is given, and some damaged data
    // makes it write outside its tables: giflib checks every code as it goes.
    std::string why;
    decoded = DecodeGif(c.bytes, GifSize{c.header.width, c.header.height}, why);
    if (decoded == nullptr) throw PictureError(cannot + why);
  } else {
    SDL_RWops* bytes = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
    if (bytes == nullptr) throw PictureError(cannot + SDL_GetError());
    decoded = IMG_LoadPNG_RW(bytes);
    SDL_RWclose(bytes);
    if (decoded == nullptr) throw PictureError(cannot + IMG_GetError());
  }
  if (decoded->w != c.header.width || decoded->h != c.header.height) {
    const std::string why = "it decodes to " + std::to_string(decoded->w) + " x " + std::to_string(decoded->h) +
                            " pixels, not the size its header says";
    SDL_FreeSurface(decoded);
    throw PictureError(cannot + why);
  }
  SetBlending(decoded);
  return decoded;
}

}  // namespace plink
