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

}  // namespace

bool MixerLibrary::Open() {
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"}) {
    if ((handle = SDL_LoadObject(name)) != nullptr) break;
  }
  if (handle == nullptr) return false;
  if (Find(handle, "Mix_OpenAudio", OpenAudio) && Find(handle, "Mix_CloseAudio", CloseAudio) &&
      Find(handle, "Mix_LoadWAV_RW", LoadWAV_RW) && Find(handle, "Mix_FreeChunk", FreeChunk) &&
      Find(handle, "Mix_PlayChannel", PlayChannel) && Find(handle, "Mix_HaltChannel", HaltChannel)) {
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

void SdlPlatform::OpenAudio() {
  if (audioTried_) return;
  audioTried_ = true;
  // No sound device is no reason not to play: the game just stays silent, and says so once.
  {
    QuietStandardError quiet;
    audio_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && mixer_.Open() && mixer_.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  }
  if (!audio_) {
    std::fputs("plinkerton: no sound device was found, so the sound is off\n", stderr);
    // Left running, SDL would look for a sound card every second for as long as the game runs.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

SdlPlatform::~SdlPlatform() {
  if (audio_) {
    mixer_.HaltChannel(-1);
    sounds_.clear();
    mixer_.CloseAudio();
  }
  mixer_.Close();
}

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

Mix_Chunk* SdlPlatform::LoadChunk(const std::string& path) {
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
  OpenAudio();
  if (!audio_) return;
  auto found = sounds_.find(path);
  if (found == sounds_.end()) {
    Mix_Chunk* chunk = LoadChunk(path);
    found = sounds_.emplace(path, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk, {mixer_.FreeChunk})).first;
  }
  mixer_.HaltChannel(-1);
  if (found->second) mixer_.PlayChannel(0, found->second.get(), 0);
}

Point SdlPlatform::ScreenSize() const {
  SDL_DisplayMode mode;
  const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {1024, 768};
  return {mode.w, mode.h};
}

}  // namespace plink
