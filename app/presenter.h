// Puts the drawn frames on the live window without OpenGL, on the window's own surface.
// At 1:1 the game draws straight into the window's pixels and only the areas drawn are
// sent to the display. In a window of another size (full screen, resized, high-DPI) the
// frame is scaled to fit with linear filtering, centred between black bars, and only what
// changed is scaled again.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/render.h"

namespace plink {

/// Where the client area stands in a window surface of the given size: as large as fits
/// with its shape kept, centred.
struct Viewport {
  Rect area;           ///< in window pixels
  double scale = 1.0;  ///< window pixels per client pixel
};
Viewport FitClientArea(int width, int height);

class Presenter {
 public:
  explicit Presenter(SDL_Window* window);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  /// Shows a frame of the client area, which differs from the last one only within `drawn`.
  /// `whole` sends every pixel again (the window was exposed). Throws std::runtime_error
  /// when the window has no surface to draw on.
  void Show(SDL_Surface* frame, bool whole, const std::vector<Rect>& drawn = {{0, 0, kClientWidth, kClientHeight}});
  /// The window's own pixels, to draw into directly, when the window shows the client
  /// area at 1:1 in the frame's format (else nullptr). `fresh` tells that they are new (the
  /// window was shown or resized): nothing has been drawn into them yet.
  SDL_Surface* DirectTarget(bool& fresh);
  /// Puts the areas drawn into the direct target on the screen; `whole` sends every pixel.
  void ShowDirect(bool whole, const std::vector<Rect>& drawn);
  /// A point in window coordinates (the pointer) in client pixels.
  Point ToClient(int x, int y) const;
  /// A point in client pixels in window coordinates (the middle of its pixel on screen):
  /// where to put the mouse to point there.
  Point FromClient(Point p) const;

 private:
  /// The window's surface; `fresh` when it may not be the one shown on last (nothing drawn
  /// in it yet), whose size and viewport are then taken.
  SDL_Surface* WindowSurface(bool& fresh);
  /// Told of every event as it is sent: counts the window system's word that the window's
  /// surface may have been made anew.
  static int Watch(void* presenter, SDL_Event* event);
  /// The client areas to send: all of them, or those drawn, kept inside the client area.
  static std::vector<Rect> Areas(bool whole, const std::vector<Rect>& drawn);
  /// Scales the frame into the viewport (the window is not 794 x 538): all of it when
  /// `whole`, else only the window pixels the changed areas reach.
  void ShowScaled(SDL_Surface* frame, SDL_Surface* surface, const std::vector<Rect>& changed, bool whole);

  SDL_Window* window_;
  Uint32 windowId_;
  /// Counts the window events after which SDL may hand out a new surface (size changed,
  /// shown, restored, moved to another display). A new surface can sit at the address of
  /// the old one, so the pointer alone cannot tell.
  std::atomic<uint64_t> generation_{1};
  uint64_t shownGeneration_ = 0;    ///< the generation the surface drawn into belongs to
  SDL_Surface* surface_ = nullptr;  ///< the window surface it was shown on (compared, never read)
  Point surfaceSize_;               ///< and its size
  SurfacePtr converted_;            ///< the frame in the window's pixel format, when that differs
  Viewport viewport_;
};

}  // namespace plink
