#include "foundation/gif_decode.h"

#include <SDL.h>
#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace plink {

namespace {

/// The bytes giflib reads from.
struct Source {
  std::string_view bytes;
  size_t at = 0;
};

int ReadFromSource(GifFileType* gif, GifByteType* into, int count) {
  auto* source = static_cast<Source*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), source->bytes.size() - source->at);
  std::memcpy(into, source->bytes.data() + source->at, n);
  source->at += n;
  return static_cast<int>(n);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::string Damaged(int error) {
  const char* what = GifErrorString(error);
  return std::string("giflib cannot decode it (") + (what != nullptr ? what : "error " + std::to_string(error)) + ")";
}

/// Reads the blocks in front of the first image, where only a graphic control extension
/// matters: `transparent` becomes the index it names (-1 for none). False, with the
/// reason in `why`, when giflib fails or no image comes.
bool ReadToImage(GifFileType* gif, int& transparent, std::string& why) {
  transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
      why = Damaged(gif->Error);
      return false;
    }
    if (type == IMAGE_DESC_RECORD_TYPE) break;
    if (type != EXTENSION_RECORD_TYPE) {
      why = "the picture holds no image";
      return false;
    }
    int label = 0;
    GifByteType* block = nullptr;  // giflib's: its length, then its bytes
    if (DGifGetExtension(gif, &label, &block) == GIF_ERROR) {
      why = Damaged(gif->Error);
      return false;
    }
    // Flags (bit 0: a transparent colour), the delay, the transparent index.
    if (label == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4 && (block[1] & 0x01) != 0) {
      transparent = block[4];
    }
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
        why = Damaged(gif->Error);
        return false;
      }
    }
  }
  return true;
}

/// Reads the image's rows into `surface`; false, with the reason in `why`, when giflib fails.
bool ReadRows(GifFileType* gif, const GifImageDesc& image, SDL_Surface* surface, std::string& why) {
  // An interlaced image comes in four passes: every eighth row from row 0, every eighth
  // from row 4, every fourth from row 2, every second from row 1.
  constexpr std::array<int, 4> kFirstRow{0, 4, 2, 1}, kRowStep{8, 8, 4, 2};
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  const int passes = image.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const int first = image.Interlace ? kFirstRow[static_cast<size_t>(pass)] : 0;
    const int step = image.Interlace ? kRowStep[static_cast<size_t>(pass)] : 1;
    for (int y = first; y < image.Height; y += step) {
      if (DGifGetLine(gif, pixels + static_cast<ptrdiff_t>(y) * surface->pitch, image.Width) == GIF_ERROR) {
        why = Damaged(gif->Error);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

SDL_Surface* DecodeGif(std::string_view bytes, std::string& why) {
  Source source{bytes};
  int error = 0;
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadFromSource, &error));
  if (gif == nullptr) {
    why = Damaged(error);
    return nullptr;
  }
  int transparent = -1;
  if (!ReadToImage(gif.get(), transparent, why)) return nullptr;
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
    why = Damaged(gif->Error);
    return nullptr;
  }
  const GifImageDesc& image = gif->Image;
  if (image.Width < 1 || image.Height < 1) {
    why = "a picture without pixels";
    return nullptr;
  }
  const ColorMapObject* colours = image.ColorMap != nullptr ? image.ColorMap : gif->SColorMap;
  if (colours == nullptr) {
    why = "a GIF picture without a colour table, so its pixels have no colours";
    return nullptr;
  }

  std::unique_ptr<SDL_Surface, SurfaceFreer> surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.Width, image.Height, 8, SDL_PIXELFORMAT_INDEX8));
  if (surface == nullptr) {
    why = SDL_GetError();
    return nullptr;
  }
  std::array<SDL_Color, 256> palette{};
  const int count = std::min(colours->ColorCount, 256);
  for (int i = 0; i < count; ++i) {
    const GifColorType& c = colours->Colors[i];
    palette[static_cast<size_t>(i)] = SDL_Color{c.Red, c.Green, c.Blue, SDL_ALPHA_OPAQUE};
  }
  SDL_SetPaletteColors(surface->format->palette, palette.data(), 0, count);

  if (!ReadRows(gif.get(), image, surface.get(), why)) return nullptr;
  if (transparent >= 0) SDL_SetColorKey(surface.get(), SDL_TRUE, static_cast<Uint32>(transparent));
  return surface.release();
}

}  // namespace plink
