// The platform of the real window: native message boxes, WAV sound through SDL_mixer, on a
// sound device that is open only while a sound plays.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/sound_fade.h"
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
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_RegisterEffect) RegisterEffect = nullptr;
  decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
  decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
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

  /// Readies the sound system (SDL_mixer, and SDL's audio when it finds a device), once,
  /// without opening the device. The live window does it once its first frame
  /// is on the screen, so that the player does not wait for it to see the window.
  void PrepareAudio();
  /// Real milliseconds until the sound device should be closed (0: now), or until a sound
  /// that waits for the last device to be let go is looked at again; -1 while it is closed
  /// and nothing waits: the event loop wakes for it.
  int64_t AudioIdleIn() const;
  /// Closes the sound device when the last sound has been heard. An open device costs the
  /// game and the sound server a stream of silence every few milliseconds; a closed one
  /// nothing, and opening it again for the next sound takes a few milliseconds.
  void SettleAudio();
  /// Stops the sound for good: the device closed, its closing thread joined, SDL's audio
  /// and SDL_mixer let go. Before SDL is shut down: SDL_Quit closing a device that the
  /// closing thread is closing too waits for ever, and an audio thread still running may
  /// wake a window that is gone. Sounds asked for after it are not played.
  void StopSound();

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
  Mix_Chunk* LoadChunk(const std::string& path) const;

  SDL_Window* window_ = nullptr;
  bool replaying_ = false;
  MixerLibrary mixer_;
  /// Opens the device for a sound; false (said once per run) when there is none.
  bool OpenDevice();
  void CloseDevice();
  /// The device is still being let go on its thread.
  bool Closing() const { return closing_.joinable() && !closed_; }
  void Play(const std::string& path);
  /// A mixer channel with nothing playing on it, or -1.
  int FreeChannel() const;
  /// Lets the sound on `channel` fade out (kFadeMilliseconds) and then ends it.
  void FadeOutChannel(int channel);

  bool prepared_ = false;
  bool stopped_ = false;  ///< StopSound was called
  bool mixerLoaded_ = false;
  bool audioInit_ = false;  ///< SDL's audio is up (kept between sounds: it costs nothing idle)
  bool deviceOpen_ = false;
  bool toldSilent_ = false;         ///< the one line on standard error was written
  Uint64 idleAt_ = 0;               ///< real time when the sound playing has been heard
  std::thread closing_;             ///< lets the device go; joined before the mixer is used again
  std::atomic<bool> closed_{true};  ///< the closing thread is done
  /// A sound asked for while the device was being let go: played once it is, so that the
  /// game never waits for the close (up to a second with PulseAudio).
  std::string pending_;
  uint64_t effects_ = 0;
  /// Each sound file once: nullptr for one that is missing or refused (silent).
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> sounds_;
  /// Mixer channels: the new sound on a free one while those it cuts fade out, a few at
  /// most at once (each is free again 100 ms later).
  static constexpr int kChannels = 8;
  std::array<FadeOut, kChannels> fades_;
  std::array<bool, kChannels> fading_{};
  int deviceRate_ = 44100;
  int deviceChannels_ = 2;
};

}  // namespace plink
