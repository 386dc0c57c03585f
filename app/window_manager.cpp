#include "app/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace plink {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

/// The window named by `check` on `window`, or None.
Window CheckedWindow(Display* display, Window window, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return named;
}

}  // namespace
#endif

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // A window manager that follows the desktop conventions names a window of its own on the
  // root window, and that window names itself; a name left behind by one that has gone
  // names a window that is no more (an X error, ignored here).
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  XSync(display, False);
  auto* const previous = XSetErrorHandler(&IgnoreError);
  const Window manager = CheckedWindow(display, DefaultRootWindow(display), check);
  const bool running = manager != None && CheckedWindow(display, manager, check) == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return running;
#else
  (void)window;
  return true;
#endif
}

}  // namespace plink
