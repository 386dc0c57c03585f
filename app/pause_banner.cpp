/*
 * Draws the pause overlay straight into the window's frame surface. The whole picture is dimmed
 * first, then the framed banner is drawn over it with two centred lines of text.
 */
#include "app/pause_banner.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "foundation/element.h"
#include "foundation/render.h"

namespace plink {

namespace {

void FillRect(SDL_Surface* frame, Rect r, Uint32 pixel) {
  const SDL_Rect box{r.x, r.y, r.w, r.h};
  SDL_FillRect(frame, &box, pixel);
}

/// One line of text centred across the banner, its top at `y`.
void CentredLine(FontBook& fonts, SDL_Surface* frame, const TextStyle& style, const char* text, SDL_Color ink, int y) {
  // If the text cannot be rendered, the line is skipped and the rest of the banner is still drawn.
  SDL_Surface* line = TTF_RenderUTF8_Blended(fonts.Get(style), text, ink);
  if (line == nullptr) return;
  // The line is centred by offsetting half the spare width. For example, a 100-pixel-wide line on
  // the 400-pixel banner starts 150 pixels in.
  SDL_Rect at{kPauseBanner.x + (kPauseBanner.w - line->w) / 2, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, frame, &at);
  SDL_FreeSurface(line);
}

}  // namespace

void DrawPauseBanner(FontBook& fonts, SDL_Surface* frame, bool touchScreen) {
  // A clip rectangle left over from earlier drawing would cut off the fills and blits below.
  SDL_SetClipRect(frame, nullptr);
  // Half the brightness everywhere: the game is still there, but it is not going on.
  SDL_LockSurface(frame);
  for (int y = 0; y < frame->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
    // Shifting right by one halves every channel at once. It also moves each channel's lowest bit
    // into the top of the channel below, and the mask clears those stray bits.
    for (int x = 0; x < frame->w; ++x) row[x] = (row[x] >> 1) & 0x7F7F7F;
  }
  SDL_UnlockSurface(frame);

  const Rect r = kPauseBanner;
  FillRect(frame, r, SDL_MapRGB(frame->format, 0xFF, 0xFF, 0xFF));
  // The dark fill is inset 3 pixels inside the white fill, leaving a 3-pixel white border.
  FillRect(frame, {r.x + 3, r.y + 3, r.w - 6, r.h - 6}, SDL_MapRGB(frame->format, 0x10, 0x18, 0x40));
  CentredLine(fonts, frame, TextStyle{"Impact", 44, true, false}, "PAUSED", SDL_Color{0xFF, 0xD0, 0x20, 0xFF},
              r.y + 14);
  CentredLine(fonts, frame, TextStyle{"Arial", 14, true, false},
              touchScreen ? "Tap to continue" : "Press P to continue", SDL_Color{0xFF, 0xFF, 0xFF, 0xFF}, r.y + 96);
}

}  // namespace plink
