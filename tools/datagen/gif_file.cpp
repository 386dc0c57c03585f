/*
 * Writes and reads single-image GIFs with giflib, using libimagequant to turn straight-alpha ARGB
 * pixels into at most 256 palette entries. WriteGif reduces alpha to on or off, quantises, remaps
 * with dithering and picks a transparent entry, then hands the indices and palette to
 * WriteIndexedGif. WriteIndexedGif checks its input, pads the colour table and writes the header,
 * an optional transparency block, the image descriptor and the rows. ReadGif decodes the first
 * image onto an ARGB canvas the size of the logical screen. Each library handle is held by a
 * unique_ptr with a small deleter, so the handles open when Fail throws are released, and every
 * error is a std::runtime_error starting with the path.
 */
#include "tools/datagen/gif_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include <memory>
#include <stdexcept>

namespace plink {
namespace {

// Closes the encoder on any early exit; the close error code is read into a local and dropped,
// since the function is already throwing.
struct GifWriterCloser {
  void operator()(GifFileType* f) const {
    int err = 0;
    EGifCloseFile(f, &err);
  }
};
struct GifReaderCloser {
  void operator()(GifFileType* f) const {
    int err = 0;
    DGifCloseFile(f, &err);
  }
};
struct MapDeleter {
  void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};
struct LiqAttrDeleter {
  void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct LiqImageDeleter {
  void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct LiqResultDeleter {
  void operator()(liq_result* r) const { liq_result_destroy(r); }
};

// Every failure here is reported as "path: what", so the caller sees which file went wrong.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw std::runtime_error(path + ": " + what);
}

}  // namespace

void WriteIndexedGif(const std::string& path, int width, int height, const std::vector<uint8_t>& indices,
                     const std::vector<PaletteColor>& palette, int transparent_index) {
  // The pixel count is multiplied in size_t so that large sizes cannot overflow int before the
  // comparison.
  if (width <= 0 || height <= 0 || indices.size() != size_t(width) * size_t(height))
    Fail(path, "picture size and pixel count disagree");
  if (palette.empty() || palette.size() > 256) Fail(path, "palette must hold 1 to 256 colours");
  // GIF colour tables come in powers of two.
  int table_size = 2;
  while (table_size < int(palette.size())) table_size *= 2;
  // Indices are checked against the real palette rather than the padded table: with 5 colours the
  // table grows 2, 4, 8, but index 6 is still rejected.
  for (uint8_t i : indices)
    if (i >= palette.size()) Fail(path, "pixel index outside the palette");

  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(table_size, nullptr));
  if (!map) Fail(path, "out of memory");
  for (int i = 0; i < table_size; ++i) {
    // Table entries past the palette are filled with the default PaletteColor, all zero.
    PaletteColor c = i < int(palette.size()) ? palette[i] : PaletteColor{};
    map->Colors[i] = GifColorType{c.r, c.g, c.b};
  }

  int err = 0;
  // Opened here rather than by giflib, which would make the file readable by its owner only.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(path, "cannot create the file");
  std::unique_ptr<GifFileType, GifWriterCloser> gif(EGifOpenFileHandle(fd, &err));
  // When no encoder comes back the descriptor is not held by any GifFileType, so it is closed here
  // before throwing.
  if (!gif) {
    ::close(fd);
    Fail(path, "cannot create the file");
  }
  // Marks the file as GIF89, the version that has the graphics control extension used for
  // transparency below.
  EGifSetGifVersion(gif.get(), true);
  // The padded map becomes the global colour table; 8 is the colour resolution and 0 the
  // background index.
  if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()) == GIF_ERROR)
    Fail(path, "cannot write the screen descriptor");
  // A negative index writes no control block at all, so the file has no transparent colour.
  if (transparent_index >= 0) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = transparent_index;
    GifByteType ext[4];
    size_t len = EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_ERROR)
      Fail(path, "cannot write the transparency block");
  }
  // A single frame covering the whole screen, not interlaced, with no local map, so the global
  // table set above applies.
  if (EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
    Fail(path, "cannot write the image descriptor");
  // Each row is copied into a buffer of its own because EGifPutLine takes a non-const pixel
  // pointer.
  std::vector<GifPixelType> line(width);
  for (int y = 0; y < height; ++y) {
    std::copy(indices.begin() + size_t(y) * width, indices.begin() + size_t(y + 1) * width, line.begin());
    if (EGifPutLine(gif.get(), line.data(), width) == GIF_ERROR) Fail(path, "cannot write pixels");
  }
  // The handle is released before the explicit close so that the deleter cannot close it a second
  // time, and so the close result can be checked.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &err) == GIF_ERROR) Fail(path, "cannot finish the file");
}

void WriteGif(const std::string& path, int width, int height, const uint32_t* argb_pixels) {
  // The quantiser's parallel loops would make the palette depend on thread timing;
  // callers run their own workers, so one thread here keeps the output byte-stable.
  omp_set_num_threads(1);
  // argb_pixels must point to at least width*height pixels; nothing here checks it.
  const size_t count = size_t(width) * size_t(height);
  std::vector<uint8_t> rgba(count * 4);
  bool any_transparent = false;
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = argb_pixels[i];
    // Alpha 127 counts as clear and 128 as opaque. Clear pixels become all-zero RGBA so they fall
    // into one palette entry, and partial alpha is dropped: 0x80FF0000 stays red, 0x7FFF0000
    // becomes 0,0,0,0.
    bool clear = (p >> 24) < 128;
    any_transparent |= clear;
    rgba[i * 4 + 0] = clear ? 0 : uint8_t(p >> 16);
    rgba[i * 4 + 1] = clear ? 0 : uint8_t(p >> 8);
    rgba[i * 4 + 2] = clear ? 0 : uint8_t(p);
    rgba[i * 4 + 3] = clear ? 0 : 255;
  }
  std::unique_ptr<liq_attr, LiqAttrDeleter> attr(liq_attr_create());
  if (!attr) Fail(path, "cannot start the quantiser");
  // Speed 6 is a middle setting on libimagequant's 1 to 10 scale.
  liq_set_max_colors(attr.get(), 256);
  liq_set_speed(attr.get(), 6);
  // The image refers to rgba, which is declared earlier and so is destroyed after the image. Gamma
  // 0 asks for the library default.
  std::unique_ptr<liq_image, LiqImageDeleter> image(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
  if (!image) Fail(path, "cannot hand the picture to the quantiser");
  liq_result* raw_result = nullptr;
  // The raw result is owned by the unique_ptr only after quantising succeeds.
  if (liq_image_quantize(image.get(), attr.get(), &raw_result) != LIQ_OK) Fail(path, "quantising failed");
  std::unique_ptr<liq_result, LiqResultDeleter> result(raw_result);
  // Dithering level runs from 0 (none) to 1 (full); 0.6 is partial.
  liq_set_dithering_level(result.get(), 0.6f);
  std::vector<uint8_t> indices(count);
  if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK)
    Fail(path, "remapping failed");
  // The palette belongs to the result and is copied out below while the result is still alive.
  const liq_palette* pal = liq_get_palette(result.get());
  std::vector<PaletteColor> palette(pal->count);
  int transparent = -1;
  // When no pixel was clear, transparent stays -1 and WriteIndexedGif writes no transparency
  // block. Otherwise the first entry with the lowest alpha wins.
  for (unsigned i = 0; i < pal->count; ++i) {
    palette[i] = PaletteColor{pal->entries[i].r, pal->entries[i].g, pal->entries[i].b};
    // The quantiser keeps the cleared pixels in their own entry, the least opaque one.
    if (any_transparent && (transparent < 0 || pal->entries[i].a < pal->entries[transparent].a)) transparent = int(i);
  }
  WriteIndexedGif(path, width, height, indices, palette, transparent);
}

// Only the first image is decoded, even if DGifSlurp finds several.
GifPicture ReadGif(const std::string& path) {
  int err = 0;
  std::unique_ptr<GifFileType, GifReaderCloser> gif(DGifOpenFileName(path.c_str(), &err));
  if (!gif) Fail(path, "cannot open the GIF");
  if (DGifSlurp(gif.get()) == GIF_ERROR || gif->ImageCount < 1) Fail(path, "damaged GIF");
  const SavedImage& img = gif->SavedImages[0];
  // The image's own colour map takes precedence over the screen's global map.
  const ColorMapObject* map = img.ImageDesc.ColorMap ? img.ImageDesc.ColorMap : gif->SColorMap;
  if (!map) Fail(path, "GIF without colours");
  GraphicsControlBlock gcb{};
  // Preset to none, so the result of the extension lookup can be ignored: a file without a control
  // block reads as fully opaque.
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  DGifSavedExtensionToGCB(gif.get(), 0, &gcb);
  GifPicture pic;
  pic.width = gif->SWidth;
  pic.height = gif->SHeight;
  // The canvas starts all zero, so pixels outside the image rectangle, pixels with the transparent
  // index and indices past the map all stay 0x00000000.
  pic.argb.assign(size_t(pic.width) * pic.height, 0);
  const GifImageDesc& d = img.ImageDesc;
  for (int y = 0; y < d.Height; ++y) {
    for (int x = 0; x < d.Width; ++x) {
      int px = d.Left + x, py = d.Top + y;
      if (px >= pic.width || py >= pic.height) continue;
      int idx = img.RasterBits[size_t(y) * d.Width + x];
      if (idx == gcb.TransparentColor || idx >= map->ColorCount) continue;
      const GifColorType& c = map->Colors[idx];
      pic.argb[size_t(py) * pic.width + px] = 0xFF000000u | (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
    }
  }
  return pic;
}

}  // namespace plink
