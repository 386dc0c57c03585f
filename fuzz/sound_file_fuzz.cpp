// Sound files come from the Data folder: the WAV check must end on any bytes, and what it
// takes must decode, in SDL's own WAV reader, to no more sound than the check counted, so
// that the cap on the converted size cannot be got round.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/sound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto format = plink::ReadWavFormat(bytes, why);
  if (!format) {
    if (why.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const uint64_t decoded = plink::DecodedSize(*format, plink::MixerFormat{});
  if (format->frames > bytes.size() || format->rate < 1) std::abort();
  // Slowed down to the mixer's rate a sound grows, never beyond what the rates say.
  if (decoded / 4 > format->frames * 44100 / static_cast<uint64_t>(format->rate) + 1) std::abort();
  SDL_AudioSpec wave;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wave, &samples, &length) ==
      nullptr) {
    return 0;  // refused by SDL as well: nothing to convert
  }
  const uint64_t frameBytes = static_cast<uint64_t>(wave.channels) * (SDL_AUDIO_BITSIZE(wave.format) / 8);
  if (frameBytes == 0 || wave.freq != format->rate || length / frameBytes > format->frames) std::abort();
  SDL_FreeWAV(samples);
  return 0;
}
