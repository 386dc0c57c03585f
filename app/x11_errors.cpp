#include "app/x11_errors.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace plink {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// The handler that was there before (Xlib's). Xlib keeps one handler for the whole
/// process and calls it with no context, so the one it replaced can only live here.
XErrorHandler& Previous() {
  static XErrorHandler previous = nullptr;
  return previous;
}

int HandleXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return Previous() != nullptr ? Previous()(display, error) : 0;
}

}  // namespace

void InstallXErrorHandler() {
  if (Previous() != nullptr) return;
  Previous() = XSetErrorHandler(&HandleXError);
}
#else
void InstallXErrorHandler() {}
#endif

}  // namespace plink
