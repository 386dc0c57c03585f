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

/// SDL_mixer's functions, from the library opened when the window opens: a headless run
/// never loads it, nor the dozens of codec libraries it brings along.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  void* handle = nullptr;

  /// False (with SDL's error) when the library or one of its functions is missing.
  bool Open();
  void Close();
};

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  /// Opens the sound device, once. The live window does it once its first frame is on the
  /// screen, so that the player does not wait for the sound system to see the window; a
  /// sound asked for before then opens it on the spot.
  void OpenAudio();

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
    decltype(&Mix_FreeChunk) free = nullptr;
    void operator()(Mix_Chunk* c) const { free(c); }
  };

  /// A sound file, checked and decoded; nullptr (said on standard error) when it cannot be.
  Mix_Chunk* LoadChunk(const std::string& path);

  SDL_Window* window_ = nullptr;
  bool replaying_ = false;
  MixerLibrary mixer_;
  bool audioTried_ = false;
  bool audio_ = false;
  uint64_t effects_ = 0;
  /// Each sound file once: nullptr for one that is missing or refused (silent).
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> sounds_;
};

}  // namespace plink
