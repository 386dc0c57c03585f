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

/// The reason for giflib's `error` while it reads the part of the picture named by `part`
/// ("its image data"): bytes that end there are a picture cut short in it.
std::string Refusal(int error, const char* part) {
  switch (error) {
    case D_GIF_ERR_READ_FAILED: return CutShort(part);
    case D_GIF_ERR_IMAGE_DEFECT:
    case D_GIF_ERR_EOF_TOO_SOON:
    case D_GIF_ERR_DATA_TOO_BIG: return "its pixel data is damaged: " + Damaged(error);
    default: return Damaged(error);
  }
}

/// Reads one extension block to its end. A graphic control extension that names a
/// transparent colour sets `transparent` to its index. False, with the reason in `why`,
/// when giflib fails.
bool ReadExtension(GifFileType* gif, int& transparent, std::string& why) {
  int label = 0;
  GifByteType* block = nullptr;  // giflib's: its length, then its bytes
  if (DGifGetExtension(gif, &label, &block) == GIF_ERROR) {
    why = Refusal(gif->Error, "an extension block");
    return false;
  }
  // Flags (bit 0: a transparent colour), the delay, the transparent index.
  if (label == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4 && (block[1] & 0x01) != 0) {
    transparent = block[4];
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
      why = Refusal(gif->Error, "an extension block");
      return false;
    }
  }
  return true;
}

/// Reads the blocks in front of the first image, up to its ',', where only a graphic
/// control extension matters: `transparent` becomes the index it names (-1 for none).
/// False, with the reason in `why`, when giflib fails or no image comes.
bool ReadToImage(GifFileType* gif, int& transparent, std::string& why) {
  transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
      why = gif->Error == D_GIF_ERR_WRONG_RECORD
                ? "a stray byte where a GIF block should start, so its size cannot be read"
                : Refusal(gif->Error, "front of its image");
      return false;
    }
    if (type == IMAGE_DESC_RECORD_TYPE) return true;
    if (type != EXTENSION_RECORD_TYPE) {
      why = "the picture holds no image";
      return false;
    }
    if (!ReadExtension(gif, transparent, why)) return false;
  }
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
        why = Refusal(gif->Error, "its image data");
        return false;
      }
    }
  }
  return true;
}

/// After the image (giflib has read its data to the end): only extensions and the trailer.
/// giflib would read on into any further image, unchecked, so a second one is refused.
bool ReadToTrailer(GifFileType* gif, std::string& why) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
      why = gif->Error == D_GIF_ERR_WRONG_RECORD ? "a stray byte after its image"
                                                 : Refusal(gif->Error, "front of its trailer");
      return false;
    }
    if (type == TERMINATE_RECORD_TYPE) return true;
    if (type == IMAGE_DESC_RECORD_TYPE) {
      why = "the picture holds more than one image";
      return false;
    }
    int ignored = -1;
    if (!ReadExtension(gif, ignored, why)) return false;
  }
}

/// The image's descriptor, read as giflib will read it next: its size must be the one
/// expected and its code size one giflib decodes, before giflib or the surface makes
/// anything of that size.
bool CheckImage(const Source& source, const GifSize& expected, std::string& why) {
  const std::optional<GifSize> size = ReadGifImageStart(source.bytes, source.at, why);
  if (!size) return false;
  if (size->width < 1 || size->height < 1) {
    why = "a picture without pixels";
    return false;
  }
  if (size->width != expected.width || size->height != expected.height) {
    why = "its image is " + std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels, not " +
          std::to_string(expected.width) + " x " + std::to_string(expected.height) + " as its header said";
    return false;
  }
  return true;
}

}  // namespace

SDL_Surface* DecodeGif(std::string_view bytes, const GifSize& expected, std::string& why) {
  Source source{bytes};
  int error = 0;
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, ReadFromSource, &error));
  if (gif == nullptr) {
    why =
        error == D_GIF_ERR_NOT_GIF_FILE || bytes.size() < 13 ? "not a GIF picture" : Refusal(error, "its colour table");
    return nullptr;
  }
  int transparent = -1;
  if (!ReadToImage(gif.get(), transparent, why)) return nullptr;
  if (!CheckImage(source, expected, why)) return nullptr;
  if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
    why = Refusal(gif->Error, "its image descriptor");
    return nullptr;
  }
  const GifImageDesc& image = gif->Image;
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
  if (!ReadToTrailer(gif.get(), why)) return nullptr;
  if (transparent >= 0) SDL_SetColorKey(surface.get(), SDL_TRUE, static_cast<Uint32>(transparent));
  return surface.release();
}

}  // namespace plink
