#include "app/sdl_platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/sound_file.h"

namespace plink {

namespace {

/// Sends standard error to nowhere for as long as it lives: the sound libraries that SDL
/// tries one after another write their complaints there when there is no device.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

template <typename Function>
bool Find(void* library, const char* name, Function& into) {
  into = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return into != nullptr;
}

/// How long after a sound's last sample is mixed the device stays open: what the device and
/// the sound server hold (tens of milliseconds) is heard, with room to spare. Longer costs
/// the sound server its stream for longer (half a second doubled its share in a game).
constexpr Uint64 kHeardAfter = 200;
/// How often a sound waiting for the last device to be let go looks again (milliseconds).
constexpr int64_t kPendingLook = 5;

}  // namespace

bool MixerLibrary::Open() {
#ifdef __EMSCRIPTEN__
  // The page links SDL_mixer in: there is nothing to load.
  OpenAudio = &Mix_OpenAudio;
  CloseAudio = &Mix_CloseAudio;
  LoadWAV_RW = &Mix_LoadWAV_RW;
  FreeChunk = &Mix_FreeChunk;
  PlayChannel = &Mix_PlayChannel;
  HaltChannel = &Mix_HaltChannel;
  Playing = &Mix_Playing;
  AllocateChannels = &Mix_AllocateChannels;
  QuerySpec = &Mix_QuerySpec;
  RegisterEffect = &Mix_RegisterEffect;
  UnregisterAllEffects = &Mix_UnregisterAllEffects;
  ExpireChannel = &Mix_ExpireChannel;
  Quit = &Mix_Quit;
  return true;
#endif
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"}) {
    if ((handle = SDL_LoadObject(name)) != nullptr) break;
  }
  if (handle == nullptr) return false;
  if (Find(handle, "Mix_OpenAudio", OpenAudio) && Find(handle, "Mix_CloseAudio", CloseAudio) &&
      Find(handle, "Mix_LoadWAV_RW", LoadWAV_RW) && Find(handle, "Mix_FreeChunk", FreeChunk) &&
      Find(handle, "Mix_PlayChannel", PlayChannel) && Find(handle, "Mix_HaltChannel", HaltChannel) &&
      Find(handle, "Mix_Playing", Playing) && Find(handle, "Mix_AllocateChannels", AllocateChannels) &&
      Find(handle, "Mix_QuerySpec", QuerySpec) && Find(handle, "Mix_RegisterEffect", RegisterEffect) &&
      Find(handle, "Mix_UnregisterAllEffects", UnregisterAllEffects) &&
      Find(handle, "Mix_ExpireChannel", ExpireChannel) && Find(handle, "Mix_Quit", Quit)) {
    return true;
  }
  Close();
  return false;
}

void MixerLibrary::Close() {
  if (handle != nullptr) SDL_UnloadObject(handle);
  handle = nullptr;
}

SdlPlatform::SdlPlatform() = default;

void SdlPlatform::PrepareAudio() {
  if (prepared_) return;
  prepared_ = true;
  QuietStandardError quiet;
  mixerLoaded_ = mixer_.Open();
  // SDL's audio up now, so that the first sound only opens the device; not without a device
  // to open, where SDL would look for a sound card every second (the first sound tries again).
  audioInit_ = mixerLoaded_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audioInit_ && SDL_GetNumAudioDevices(0) <= 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInit_ = false;
  }
}

bool SdlPlatform::OpenDevice() {
  if (deviceOpen_) return true;
  if (closing_.joinable()) closing_.join();  // the mixer is the closing thread's until then
  PrepareAudio();
  {
    QuietStandardError quiet;  // the sound libraries SDL tries complain there
    if (!audioInit_) audioInit_ = mixerLoaded_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    deviceOpen_ = audioInit_ && mixer_.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  if (deviceOpen_) {
    mixer_.AllocateChannels(kChannels);
    fading_.fill(false);
    // The fade counts frames of what the device plays: its rate and channels may differ
    // from those asked for (the format does not: 16-bit samples).
    Uint16 format = 0;
    if (mixer_.QuerySpec(&deviceRate_, &format, &deviceChannels_) == 0) {
      deviceRate_ = 44100;
      deviceChannels_ = 2;
    }
    return true;
  }
  // Left running, SDL would look for a sound card every second for as long as the game runs.
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioInit_ = false;
  // No sound device is no reason not to play: the game stays silent, says so once, and
  // tries again at the next sound (a sound server may have started since). Each device
  // SDL opens has its own connection to the server, so a server that went and came back
  // is found again.
  if (!toldSilent_) std::fputs("plinkerton: no sound device was found, so the game plays silently\n", stderr);
  toldSilent_ = true;
  return false;
}

void SdlPlatform::CloseDevice() {
  if (!deviceOpen_) return;
  deviceOpen_ = false;
  idleAt_ = 0;
  // SDL waits for the server to play what it holds before it lets the device go: up to a
  // second with PulseAudio. The event loop does not wait with it.
#ifdef __EMSCRIPTEN__
  mixer_.HaltChannel(-1);  // a page has no thread to close it on
  mixer_.CloseAudio();
#else
  closed_ = false;
  closing_ = std::thread([this] {
    mixer_.HaltChannel(-1);
    mixer_.CloseAudio();
    closed_ = true;
  });
#endif
}

int64_t SdlPlatform::AudioIdleIn() const {
#ifdef __EMSCRIPTEN__
  return -1;  // the page keeps its device and stops the browser's sound itself (app/web_main.cpp)
#endif
  if (!pending_.empty()) return kPendingLook;
  if (!deviceOpen_) return -1;
  const Uint64 now = SDL_GetTicks64();
  return idleAt_ > now ? static_cast<int64_t>(idleAt_ - now) : 0;
}

void SdlPlatform::SettleAudio() {
#ifdef __EMSCRIPTEN__
  return;  // as above: and a page has no thread to close a device on
#endif
  if (!pending_.empty() && !Closing()) {
    const std::string path = std::move(pending_);
    pending_.clear();
    Play(path);
  }
  if (!deviceOpen_ || SDL_GetTicks64() < idleAt_) return;
  // The sound's length said it is over; a device that started late gets a little longer.
  if (mixer_.Playing(-1) > 0) {
    idleAt_ = SDL_GetTicks64() + kHeardAfter;
    return;
  }
  CloseDevice();
}

void SdlPlatform::StopSound() {
  if (stopped_) return;
  stopped_ = prepared_ = true;
  pending_.clear();
  if (closing_.joinable()) closing_.join();
  if (deviceOpen_) mixer_.HaltChannel(-1);
  sounds_.clear();
  if (deviceOpen_) mixer_.CloseAudio();
  deviceOpen_ = false;
  if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioInit_ = false;
  if (mixerLoaded_) mixer_.Quit();
  mixerLoaded_ = false;
  // The library stays loaded until the program ends: unloading it takes along libraries
  // it brought (OpenMP's) whose own allocations would then look lost to LeakSanitizer.
}

SdlPlatform::~SdlPlatform() { StopSound(); }

void SdlPlatform::ShowMessage(const std::string& text) {
  ++effects_;
  if (replaying_) {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    return;
  }
  const Uint64 start = SDL_GetTicks64();
  const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                    0, "OK"};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, "Plinkerton", text.c_str(), 1, &ok, nullptr};
  int pressed = 0;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) std::fprintf(stderr, "message: %s\n", text.c_str());
  if (onModal) onModal(static_cast<int64_t>(SDL_GetTicks64() - start));
}

Mix_Chunk* SdlPlatform::LoadChunk(const std::string& path) const {
  // The file is checked and read here, so the mixer only ever decodes bytes in memory.
  std::string why;
  const std::optional<std::string> bytes = ReadSoundFile(path, MixerFormat{}, why);
  if (!bytes) {
    std::fprintf(stderr, "plinkerton: Cannot play the sound %s\n", why.c_str());
    return nullptr;
  }
  Mix_Chunk* chunk = mixer_.LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (chunk == nullptr) {
    std::fprintf(stderr, "plinkerton: Cannot play the sound %s: %s\n", path.c_str(), SDL_GetError());
  }
  return chunk;
}

void SdlPlatform::PlaySound(const std::string& path) {
  ++effects_;
  if (stopped_) return;
  // The last device is still being let go: the sound starts as soon as it is, and the game
  // goes on meanwhile (a later sound takes its place, as a sound cuts the last one short).
  if (Closing()) {
    pending_ = path;
    return;
  }
  pending_.clear();
  Play(path);
}

void SdlPlatform::Play(const std::string& path) {
  if (!OpenDevice()) return;
  auto found = sounds_.find(path);
  if (found == sounds_.end()) {
    Mix_Chunk* chunk = LoadChunk(path);
    found = sounds_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk, {mixer_.FreeChunk})).first;
  }
  Mix_Chunk* chunk = found->second.get();
  int channel = -1;
  if (chunk != nullptr) {
    channel = FreeChannel();
    if (channel < 0) {
      mixer_.HaltChannel(-1);  // every channel still fading: cut them all (sounds 12 ms apart)
      channel = 0;
    }
    // A fade asked for just as the last sound on this channel ended by itself stays behind.
    mixer_.UnregisterAllEffects(channel);
    fading_[static_cast<size_t>(channel)] = false;
    if (mixer_.PlayChannel(channel, chunk, 0) != channel) channel = -1;
  }
  // The sounds playing give way to the new one: they fade out as it starts. After it has
  // started, so that the mixer never plays the one without the other in between.
  for (int c = 0; c < kChannels; ++c) {
    if (c != channel) FadeOutChannel(c);
  }
  if (channel >= 0) {
    // Played through when the device has mixed it and the server has played what it holds.
    idleAt_ = SDL_GetTicks64() + chunk->alen * Uint64{1000} / (44100 * 4) + kHeardAfter;
  } else if (mixer_.Playing(-1) == 0) {
    CloseDevice();  // nothing to play: the device goes again
  }
}

int SdlPlatform::FreeChannel() const {
  for (int c = 0; c < kChannels; ++c) {
    if (mixer_.Playing(c) == 0) return c;
  }
  return -1;
}

void SdlPlatform::FadeOutChannel(int channel) {
  const auto c = static_cast<size_t>(channel);
  if (fading_[c] || mixer_.Playing(channel) == 0) return;
  fading_[c] = true;
  fades_[c].Begin(deviceRate_ * kFadeMilliseconds / 1000, deviceChannels_);
  mixer_.RegisterEffect(channel, &FadeOut::Effect, nullptr, &fades_[c]);
  // Silent once faded; the channel is free again once the mixer has surely run the fade
  // (it mixes about every 23 ms).
  mixer_.ExpireChannel(channel, kFadeMilliseconds + 95);
}

Point SdlPlatform::ScreenSize() const {
  SDL_DisplayMode mode;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {1024, 768};
  return {mode.w, mode.h};
}

}  // namespace plink
