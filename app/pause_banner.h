// The banner over a paused game: the whole window dimmed, "PAUSED" and how to go on.
#pragma once

#include "foundation/geometry.h"

struct SDL_Surface;

namespace plink {

class FontBook;

/// The banner's place in the client area; a click on it continues the game.
inline constexpr Rect kPauseBanner{197, 199, 400, 140};

/// Dims the picture of the window and draws the banner over it. On a touch screen (a phone
/// in the page) there is no P key to name: the banner says to tap instead.
void DrawPauseBanner(FontBook& fonts, SDL_Surface* frame, bool touchScreen = false);

}  // namespace plink
