// The signal pieces the sounds are built from and measured with: a Fourier transform, a
// convolution, second-order filters and decaying modes.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

#include "tools/datagen/art_common.h"

namespace plink::art {

/// Every sound of the game is made at this rate (CD quality: a crack needs the top octave).
constexpr int kSampleRate = 44100;
constexpr double kTau = 6.283185307179586;

using Signal = std::vector<double>;

/// The smallest power of two at least `n`.
size_t PowerOfTwoAtLeast(size_t n);
/// In-place discrete Fourier transform of a power-of-two length; `inverse` scales by 1/n.
void Fourier(std::vector<std::complex<double>>& a, bool inverse);
/// The linear convolution of two signals (through the transform: a room is a second long).
Signal Convolve(const Signal& a, const Signal& b);

/// A second-order filter in the form of the audio EQ cookbook (R. Bristow-Johnson).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  /// Unit gain at `hz`.
  static Biquad BandPass(double hz, double q);
  double Step(double x);
  /// The whole signal through a fresh copy of this filter.
  Signal Run(const Signal& s) const;

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A decaying sine: one mode of a struck body.
struct Mode {
  double hz;
  double amplitude;
  double decay;  ///< per second, of the amplitude
};

/// Adds the modes, struck at sample `at` with the given phases' generator, into `s`; they
/// ring until they are 80 dB down.
void Strike(Signal& s, size_t at, const std::vector<Mode>& modes, Rng& rng);

/// Adds `add` times `gain` into `s` from sample `at` on (growing `s` when needed).
void MixInto(Signal& s, const Signal& add, size_t at, double gain);
/// Scales the signal so that its loudest sample is `peak`.
void Normalise(Signal& s, double peak);
/// Silence of the given length.
Signal Silence(double seconds);
/// Gaussian noise (the sum of four uniforms is close enough for sound).
double Gauss(Rng& rng);

}  // namespace plink::art
