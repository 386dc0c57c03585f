// The platform of the real window: native message boxes, WAV sound through SDL_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/environment.h"

namespace plink {

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void ShowMessage(const std::string& text) override;
  void PlaySound(const std::string& path) override;
  Point ScreenSize() const override;

  /// The window message boxes belong to.
  void SetWindow(SDL_Window* window) { window_ = window; }
  /// How many sounds were started and messages shown so far.
  uint64_t Effects() const { return effects_; }
  /// While a replay feeds the input, messages go to standard error instead of a box.
  void SetReplaying(bool replaying) { replaying_ = replaying; }
  /// Told how long a message box kept the player (real milliseconds), so that the game's
  /// clock can leave that time out.
  std::function<void(int64_t)> onModal;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
  };

  SDL_Window* window_ = nullptr;
  bool replaying_ = false;
  bool audio_ = false;
  uint64_t effects_ = 0;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> sounds_;
};

}  // namespace plink
