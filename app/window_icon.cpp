/*
 * Loads a window icon with its other sizes, then hands them to the window. A picture refused with
 * a PictureError is said on standard error and left out. SetWindowIcons gives SDL the size nearest
 * 32 pixels wide, and on X11 with two or more sizes also sets all of them as _NET_WM_ICON.
 */
#include "app/window_icon.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "formats/data_names.h"
#include "foundation/layout.h"
#include "foundation/picture.h"

namespace plink {

SurfacePtr LoadCheckedPicture(const std::string& path) {
  try {
    return SurfacePtr(LoadPictureFile(path));
  } catch (const PictureError& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    return nullptr;
  }
}

std::vector<SurfacePtr> LoadIconSizes(const std::string& folder, std::string_view icon) {
  std::vector<SurfacePtr> sizes;
  // "icon32.png": the name without its size and extension is the family's.
  const size_t dot = icon.rfind('.');
  // Steps back over the digits before the extension: for "icon32.png", dot is 6 and digits stops
  // at 4, giving stem "icon" and extension ".png".
  size_t digits = dot == std::string_view::npos ? icon.size() : dot;
  while (digits > 0 && icon[digits - 1] >= '0' && icon[digits - 1] <= '9') --digits;
  if (dot != std::string_view::npos && digits < dot) {
    const std::string stem(icon.substr(0, digits)), extension(icon.substr(dot));
    for (const int size : data_names::kIconSizes) {
      const std::string file = folder + stem + std::to_string(size) + extension;
      if (std::error_code error; !std::filesystem::exists(file, error)) continue;  // a size not made
      if (SurfacePtr s = LoadCheckedPicture(file)) sizes.push_back(std::move(s));
    }
  }
  // Also reached when the name has no digits before its extension, or no size of its family
  // loaded.
  if (sizes.empty()) {
    if (SurfacePtr s = LoadCheckedPicture(folder + std::string(icon))) sizes.push_back(std::move(s));
  }
  return sizes;
}

void SetWindowIcons(SDL_Window* window, const std::vector<SurfacePtr>& sizes) {
  if (sizes.empty()) return;
  const SurfacePtr* nearest = &sizes.front();
  for (const SurfacePtr& s : sizes) {
    // The comparison is strict, so of two sizes equally far from 32 (16 and 48) the earlier one in
    // the list stays.
    if (std::abs(s->w - 32) < std::abs((*nearest)->w - 32)) nearest = &s;
  }
  SDL_SetWindowIcon(window, nearest->get());
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // A single size is already on the window through SDL, so the property is only worth setting for
  // two or more.
  if (sizes.size() < 2 || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // _NET_WM_ICON: width, height and the ARGB pixels of each size, one "long" per value.
  std::vector<unsigned long> data;
  for (const SurfacePtr& size : sizes) {
    // Converted so that each pixel is one 32-bit ARGB value; rows are read by pitch, and a size
    // that fails to convert is left out.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(size.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) continue;
    data.push_back(static_cast<unsigned long>(argb->w));
    data.push_back(static_cast<unsigned long>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      data.insert(data.end(), row, row + argb->w);
    }
  }
  Display* display = info.info.x11.display;
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, info.info.x11.window, icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  XFlush(display);
#endif
}

}  // namespace plink
