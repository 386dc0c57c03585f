#include "app/presenter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace plink {

Viewport FitClientArea(int width, int height) {
  Viewport v;
  if (width <= 0 || height <= 0) return v;
  // The same fit the renderer's logical size made before: bars above and below when the
  // window is taller than the picture, at the sides when it is wider.
  const double wide = static_cast<double>(kClientWidth) / kClientHeight;
  if (wide > static_cast<double>(width) / height) {
    v.scale = static_cast<double>(width) / kClientWidth;
    const int h = static_cast<int>(std::floor(kClientHeight * v.scale));
    v.area = {0, (height - h) / 2, width, h};
  } else {
    v.scale = static_cast<double>(height) / kClientHeight;
    const int w = static_cast<int>(std::floor(kClientWidth * v.scale));
    v.area = {(width - w) / 2, 0, w, height};
  }
  return v;
}

Presenter::Presenter(SDL_Window* window) : window_(window), windowId_(SDL_GetWindowID(window)) {
  SDL_AddEventWatch(&Presenter::Watch, this);
}

Presenter::~Presenter() { SDL_DelEventWatch(&Presenter::Watch, this); }

int Presenter::Watch(void* presenter, SDL_Event* event) {
  auto* self = static_cast<Presenter*>(presenter);
  if (event->type != SDL_WINDOWEVENT || event->window.windowID != self->windowId_) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: ++self->generation_; break;
    default:  // exposed: the pixels are still there, they are only sent again
      break;
  }
  return 0;
}

SDL_Surface* Presenter::WindowSurface(bool& fresh) {
  // Read before the surface is asked for: an event after this makes the next call fresh.
  const uint64_t generation = generation_.load();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  // A new surface (the window was resized, shown, restored) holds nothing yet.
  fresh = generation != shownGeneration_ || surface != surface_ || Point{surface->w, surface->h} != surfaceSize_;
  if (fresh) {
    shownGeneration_ = generation;
    surface_ = surface;
    surfaceSize_ = {surface->w, surface->h};
    viewport_ = FitClientArea(surface->w, surface->h);
  }
  return surface;
}

std::vector<Rect> Presenter::Areas(bool whole, const std::vector<Rect>& drawn) {
  if (whole) return {{0, 0, kClientWidth, kClientHeight}};
  std::vector<Rect> areas;
  for (const Rect& r : drawn) {
    if (const Rect inside = ClipToClient(r); inside.w > 0) areas.push_back(inside);
  }
  return areas;
}

void Presenter::Show(SDL_Surface* frame, bool whole, const std::vector<Rect>& drawn) {
  bool fresh = false;
  SDL_Surface* surface = WindowSurface(fresh);
  whole = whole || fresh;
  const std::vector<Rect> changed = Areas(whole, drawn);
  if (changed.empty()) return;

  if (surface->w != kClientWidth || surface->h != kClientHeight) {
    ShowScaled(frame, surface, changed, whole);
    return;
  }
  std::vector<SDL_Rect> boxes;
  for (const Rect& r : changed) {
    SDL_Rect box{r.x, r.y, r.w, r.h};
    SDL_BlitSurface(frame, &box, surface, &box);
    boxes.push_back(box);
  }
  SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
}

namespace {

/// Where one window pixel of a scaled row or column reads the frame: the two client pixels
/// around its centre and the weight (of 256) of the second.
struct Tap {
  int first = 0;
  int weight = 0;
};

Tap TapAt(int windowPixel, int windowSize, int clientSize) {
  // The window pixel's centre in client pixels, less half a pixel: between which two
  // client pixels' centres it lies.
  const int64_t fixed = ((int64_t{2} * windowPixel + 1) * clientSize * 256) / (int64_t{2} * windowSize) - 128;
  if (fixed <= 0) return {0, 0};
  if (fixed >= int64_t{clientSize - 1} * 256) return {clientSize - 1, 0};
  return {static_cast<int>(fixed / 256), static_cast<int>(fixed % 256)};
}

/// `a` and `b` mixed, `weight` (of 256) of `b`: two channels at a time, in 16-bit lanes.
inline Uint32 Mix(Uint32 a, Uint32 b, Uint32 weight) {
  const Uint32 rb = ((a & 0x00FF00FF) * (256 - weight) + (b & 0x00FF00FF) * weight) >> 8;
  const Uint32 ag = (((a >> 8) & 0x00FF00FF) * (256 - weight) + ((b >> 8) & 0x00FF00FF) * weight) >> 8;
  return (rb & 0x00FF00FF) | ((ag & 0x00FF00FF) << 8);
}

/// Scales `source` (the client area) into `area` of `target` with linear filtering, both
/// 32 bits a pixel in the same format, writing only the window pixels in `part`: each row of
/// the frame mixed with the next, then along the row. Each pixel depends on its own place
/// alone, so drawing a part gives the pixels drawing it all gives.
void ScaleLinear(const SDL_Surface* source, SDL_Surface* target, const Rect& area, const Rect& part) {
  std::vector<Tap> columns(static_cast<size_t>(part.w));
  for (int x = 0; x < part.w; ++x) columns[static_cast<size_t>(x)] = TapAt(part.x + x - area.x, area.w, source->w);
  const int from = columns.front().first;
  const int to = std::min(columns.back().first + 1, source->w - 1);
  std::vector<Uint32> mixed(static_cast<size_t>(to - from + 1));
  const auto* pixels = static_cast<const Uint8*>(source->pixels);
  for (int y = part.y; y < part.y + part.h; ++y) {
    const Tap row = TapAt(y - area.y, area.h, source->h);
    const auto* top = reinterpret_cast<const Uint32*>(pixels + row.first * source->pitch) + from;
    if (row.weight == 0) {
      std::copy(top, top + mixed.size(), mixed.begin());
    } else {
      const auto* bottom = reinterpret_cast<const Uint32*>(pixels + (row.first + 1) * source->pitch) + from;
      const auto weight = static_cast<Uint32>(row.weight);
      for (size_t c = 0; c < mixed.size(); ++c) mixed[c] = Mix(top[c], bottom[c], weight);
    }
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + part.x;
    for (const Tap& column : columns) {
      const auto at = static_cast<size_t>(column.first - from);
      *out++ = column.weight == 0 ? mixed[at] : Mix(mixed[at], mixed[at + 1], static_cast<Uint32>(column.weight));
    }
  }
}

}  // namespace

void Presenter::ShowScaled(SDL_Surface* frame, SDL_Surface* surface, const std::vector<Rect>& changed, bool whole) {
  SDL_Surface* source = frame;
  if (frame->format->format != surface->format->format) {
    if (!converted_ || converted_->format->format != surface->format->format) {
      converted_.reset(SDL_CreateRGBSurfaceWithFormat(0, kClientWidth, kClientHeight, 32, surface->format->format));
      if (!converted_) throw std::runtime_error(std::string("Cannot make a frame: ") + SDL_GetError());
      whole = true;  // nothing of the frame is in it yet
    }
    for (const Rect& r : whole ? std::vector<Rect>{{0, 0, kClientWidth, kClientHeight}} : changed) {
      SDL_Rect box{r.x, r.y, r.w, r.h};
      SDL_BlitSurface(frame, &box, converted_.get(), &box);
    }
    source = converted_.get();
  }
  const Rect& area = viewport_.area;
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) {
    // A surface of another depth gets the whole frame again, with the nearest pixel.
    SDL_Rect to{area.x, area.y, area.w, area.h};
    SDL_BlitScaled(source, nullptr, surface, &to);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  if (whole) {
    ScaleLinear(source, surface, area, area);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  // Only the window pixels that read the changed areas: those whose centres lie within a
  // client pixel of them, with a window pixel more for the rounding.
  const double scale = viewport_.scale;
  std::vector<SDL_Rect> boxes;
  for (const Rect& r : changed) {
    const int x0 = std::max(area.x, area.x + static_cast<int>(std::floor((r.x - 1) * scale)) - 1);
    const int y0 = std::max(area.y, area.y + static_cast<int>(std::floor((r.y - 1) * scale)) - 1);
    const int x1 = std::min(area.x + area.w, area.x + static_cast<int>(std::ceil((r.x + r.w + 1) * scale)) + 1);
    const int y1 = std::min(area.y + area.h, area.y + static_cast<int>(std::ceil((r.y + r.h + 1) * scale)) + 1);
    if (x1 <= x0 || y1 <= y0) continue;
    ScaleLinear(source, surface, area, {x0, y0, x1 - x0, y1 - y0});
    boxes.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
}

SDL_Surface* Presenter::DirectTarget(bool& fresh) {
  fresh = false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || surface->w != kClientWidth || surface->h != kClientHeight ||
      surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface)) {
    return nullptr;  // scaled (or without a surface, which Show reports): drawn into a frame first
  }
  return WindowSurface(fresh);
}

void Presenter::ShowDirect(bool whole, const std::vector<Rect>& drawn) {
  std::vector<SDL_Rect> boxes;
  for (const Rect& r : Areas(whole, drawn)) boxes.push_back({r.x, r.y, r.w, r.h});
  if (!boxes.empty()) SDL_UpdateWindowSurfaceRects(window_, boxes.data(), static_cast<int>(boxes.size()));
}

Point Presenter::ToClient(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (surface_ == nullptr || width <= 0 || height <= 0) return {x, y};
  // The pointer comes in window coordinates, which a high-DPI window counts in points.
  const double px = x * static_cast<double>(surfaceSize_.x) / width;
  const double py = y * static_cast<double>(surfaceSize_.y) / height;
  return {static_cast<int>(std::floor((px - viewport_.area.x) / viewport_.scale)),
          static_cast<int>(std::floor((py - viewport_.area.y) / viewport_.scale))};
}

Point Presenter::FromClient(Point p) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (surface_ == nullptr || width <= 0 || height <= 0 || surfaceSize_.x <= 0 || surfaceSize_.y <= 0) return p;
  // The first window coordinate that ToClient maps into the pixel; a step on where
  // rounding left it in the pixel before.
  const double px = (viewport_.area.x + p.x * viewport_.scale) * width / surfaceSize_.x;
  const double py = (viewport_.area.y + p.y * viewport_.scale) * height / surfaceSize_.y;
  Point at{static_cast<int>(std::ceil(px - 1e-9)), static_cast<int>(std::ceil(py - 1e-9))};
  const Point back = ToClient(at.x, at.y);
  if (back.x < p.x) ++at.x;
  if (back.y < p.y) ++at.y;
  return at;
}

}  // namespace plink
