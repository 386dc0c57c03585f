// The floor for the live window's figures: the least an SDL program can do with a 794 x 538
// window that is redrawn on a timer, in either of the two ways the game could draw.
//   minimal_window renderer|surface SECONDS [INTERVAL_MS]
// "renderer": SDL's default accelerated renderer (OpenGL; a software rasteriser without a
// GPU) with a streaming texture, linear filtering. "surface": the window's own surface,
// updated by rectangles, with no OpenGL behind it. scripts/measure_live.sh runs it beside
// the game and reads its memory and CPU from outside.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: minimal_window renderer|surface SECONDS [INTERVAL_MS]\n");
    return 2;
  }
  const std::string way = argv[1];
  const Uint64 seconds = std::strtoull(argv[2], nullptr, 10);
  const int interval = argc > 3 ? std::atoi(argv[3]) : 537;  // 1.86 redraws a second, as a game
  if (way == "surface") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 794, 538, 0);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 794, 538, 32, SDL_PIXELFORMAT_RGB888);
  if (way == "renderer") {
    renderer = SDL_CreateRenderer(window, -1, 0);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 794, 538);
    SDL_RenderSetLogicalSize(renderer, 794, 538);
  }
  const Uint64 end = SDL_GetTicks64() + seconds * 1000;
  Uint32 colour = 0;
  while (SDL_GetTicks64() < end) {
    SDL_Rect spot{static_cast<int>(colour % 700), 200, 90, 120};  // a guy's worth of change
    SDL_FillRect(frame, &spot, colour += 0x010203);
    if (renderer != nullptr) {
      SDL_UpdateTexture(texture, nullptr, frame->pixels, frame->pitch);
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
      SDL_RenderPresent(renderer);
    } else {
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      SDL_BlitSurface(frame, &spot, surface, &spot);
      SDL_UpdateWindowSurfaceRects(window, &spot, 1);
    }
    SDL_Event ev;
    const Uint64 wake = SDL_GetTicks64() + static_cast<Uint64>(interval);
    while (SDL_GetTicks64() < wake) {
      if (SDL_WaitEventTimeout(&ev, static_cast<int>(wake - SDL_GetTicks64())) != 0 && ev.type == SDL_QUIT) {
        SDL_Quit();
        return 0;
      }
    }
  }
  SDL_FreeSurface(frame);
  SDL_Quit();
  return 0;
}
