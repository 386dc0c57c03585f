// A sound cut short mid-wave clicks: the sound that a new one cuts off fades out instead,
// over a few milliseconds, while the new one starts. The mixer runs the fade on its own
// thread, on the samples of the channel it is registered with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plink {

/// How long a cut sound takes to fade out: short enough that the cut is still a cut, long
/// enough that the step of the cut becomes a slope below the pitch of a click.
inline constexpr int kFadeMilliseconds = 5;

/// Fades the samples it is handed from full to nothing over `frames` frames of interleaved
/// 16-bit samples, then silences the rest. Set up with Begin before the mixer sees it;
/// from then on only the mixer's thread touches it.
class FadeOut {
 public:
  void Begin(int frames, int channels);
  /// The next `count` samples of the channel, in place.
  void Apply(int16_t* samples, size_t count);
  /// The mixer's effect callback (SDL_mixer's Mix_EffectFunc_t): `fade` is this object.
  static void Effect(int channel, void* stream, int bytes, void* fade);

 private:
  int frames_ = 1;
  int channels_ = 1;
  int done_ = 0;    ///< frames faded so far
  int sample_ = 0;  ///< samples of the current frame already scaled
};

}  // namespace plink
