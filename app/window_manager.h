// Whether a window manager looks after the game's window. Without one (a bare X server, a
// kiosk) nobody acts on a request for full screen, and SDL believes it was granted.
#pragma once

#include <SDL.h>

namespace plink {

/// True when a window manager runs for the window's display, or when the system is not X11
/// (every other desktop manages its windows).
bool HasWindowManager(SDL_Window* window);

}  // namespace plink
