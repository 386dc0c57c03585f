/*
 * Scales a channel's interleaved 16-bit samples along half a cosine, frame by frame, then holds
 * them at zero. Begin resets the counters.
 */
#include "app/sound_fade.h"

#include <algorithm>
#include <cmath>

namespace plink {

void FadeOut::Begin(int frames, int channels) {
  // The floor of 1 keeps Apply from dividing by zero and lets the frame counter advance.
  frames_ = std::max(1, frames);
  channels_ = std::max(1, channels);
  done_ = 0;
  sample_ = 0;
}

void FadeOut::Apply(int16_t* samples, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Half a cosine: no corner where the fade starts or ends.
    const double gain =
        done_ >= frames_ ? 0.0 : 0.5 + 0.5 * std::cos(3.14159265358979 * done_ / static_cast<double>(frames_));
    samples[i] = static_cast<int16_t>(std::lround(samples[i] * gain));
    // done_ advances once per whole frame, so every channel of a frame gets the same gain.
    if (++sample_ == channels_) {
      sample_ = 0;
      done_ = std::min(done_ + 1, frames_);
    }
  }
}

void FadeOut::Effect(int /*channel*/, void* stream, int bytes, void* fade) {
  static_cast<FadeOut*>(fade)->Apply(static_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

}  // namespace plink
