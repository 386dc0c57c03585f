// The floor for the game's sound: the least an SDL program can do to play a WAV now and
// then on the same device as the game (44100 Hz, 16 bits, stereo, buffers of 1024 frames).
//   minimal_sound open|pause|close SECONDS WAV [INTERVAL_MS]
// It plays WAV every INTERVAL_MS (0: never) for SECONDS. Between sounds the device is left
// "open" and fed with silence (as the game did), "pause"d with SDL_PauseAudioDevice, or
// "close"d and opened again for the next sound. scripts/measure_live.sh runs it beside the
// game and reads its CPU, and the sound server's, from outside.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

SDL_AudioDeviceID Open() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // queued: no callback
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: minimal_sound open|pause|close SECONDS WAV [INTERVAL_MS]\n");
    return 2;
  }
  const std::string way = argv[1];
  const Uint64 seconds = std::strtoull(argv[2], nullptr, 10);
  const int interval = argc > 4 ? std::atoi(argv[4]) : 0;
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;

  // The sound in the device's format.
  SDL_AudioSpec wave{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(argv[3], &wave, &data, &length) == nullptr) {
    std::fprintf(stderr, "minimal_sound: %s\n", SDL_GetError());
    return 1;
  }
  SDL_AudioCVT cvt;
  SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, 2, 44100);
  std::vector<Uint8> sound(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  SDL_memcpy(sound.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = sound.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed != 0) SDL_ConvertAudio(&cvt);
  sound.resize(static_cast<size_t>(cvt.len_cvt > 0 ? cvt.len_cvt : static_cast<int>(length)));
  const Uint64 soundMs = sound.size() * 1000 / (44100 * 4);

  // Left open, the device starts at once (the game opened it after its first frame).
  SDL_AudioDeviceID device = way == "close" ? 0 : Open();
  if (device == 0 && way != "close") return 1;
  if (device != 0) SDL_PauseAudioDevice(device, way == "pause" ? 1 : 0);
  const Uint64 end = SDL_GetTicks64() + seconds * 1000;
  Uint64 next = interval > 0 ? SDL_GetTicks64() + static_cast<Uint64>(interval) : end;
  Uint64 idleAt = 0;  // when the sound playing has been heard, 0 while none plays
  while (SDL_GetTicks64() < end) {
    const Uint64 now = SDL_GetTicks64();
    if (now >= next) {
      if (device == 0) device = Open();
      if (device != 0) {
        SDL_ClearQueuedAudio(device);
        SDL_QueueAudio(device, sound.data(), static_cast<Uint32>(sound.size()));
        SDL_PauseAudioDevice(device, 0);
      }
      idleAt = now + soundMs + 100;  // the device's and the server's buffers played too
      next += static_cast<Uint64>(interval);
    } else if (idleAt != 0 && now >= idleAt) {
      idleAt = 0;
      if (way == "pause") SDL_PauseAudioDevice(device, 1);
      if (way == "close") {
        SDL_CloseAudioDevice(device);
        device = 0;
      }
    }
    Uint64 wake = std::min(next, end);
    if (idleAt != 0) wake = std::min(wake, idleAt);
    // A plain sleep: without a window SDL's event wait would look every millisecond.
    const Uint64 at = SDL_GetTicks64();
    if (wake > at) SDL_Delay(static_cast<Uint32>(wake - at));
  }
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_Quit();
  return 0;
}
