/*
 * Supplies the pieces that build and shape sound signals: a radix-2 Fourier transform with
 * convolution built on it, second-order filters, decaying modes, mixing, scaling and noise.
 * Convolve zero-pads both inputs to one power-of-two length, transforms them, multiplies them and
 * transforms back. Each Biquad factory sets only the coefficients; Step carries two past inputs
 * and outputs between calls. Strike and MixInto grow the target signal when the added sound runs
 * past its end.
 */
#include "tools/datagen/sound_dsp.h"

#include <algorithm>
#include <cmath>

namespace plink::art {

size_t PowerOfTwoAtLeast(size_t n) {
  size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

void Fourier(std::vector<std::complex<double>>& a, bool inverse) {
  const size_t n = a.size();
  // Bit-reversal reordering: j holds i with its bits reversed, stepped by a reversed increment,
  // and swapping only when i < j exchanges each pair once; n must be a power of two.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Butterfly passes of doubling span; w advances by one twiddle step for each k within a block.
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = (inverse ? kTau : -kTau) / static_cast<double>(len);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= step;
      }
    }
  }
  if (inverse) {
    for (auto& v : a) v /= static_cast<double>(n);
  }
}

Signal Convolve(const Signal& a, const Signal& b) {
  if (a.empty() || b.empty()) return {};
  // The output needs a.size() + b.size() - 1 samples so the circular product does not wrap; sizes
  // 3 and 4 give out 6 and a transform of length 8.
  const size_t out = a.size() + b.size() - 1, n = PowerOfTwoAtLeast(out);
  std::vector<std::complex<double>> fa(n), fb(n);
  std::copy(a.begin(), a.end(), fa.begin());
  std::copy(b.begin(), b.end(), fb.begin());
  Fourier(fa, false);
  Fourier(fb, false);
  for (size_t i = 0; i < n; ++i) fa[i] *= fb[i];
  Fourier(fa, true);
  Signal s(out);
  // The imaginary parts are only rounding residue and are dropped.
  for (size_t i = 0; i < out; ++i) s[i] = fa[i].real();
  return s;
}

namespace {

double Omega(double hz) { return kTau * hz / kSampleRate; }

}  // namespace

Biquad Biquad::LowPass(double hz, double q) {
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  // Every coefficient is divided by a0, so Step needs no normalising.
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  const double w = Omega(hz), alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const double a0 = 1 + alpha;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

double Biquad::Step(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

Signal Biquad::Run(const Signal& s) const {
  // Runs on a copy, so this filter's own history is left unchanged.
  Biquad f = *this;
  Signal out(s.size());
  for (size_t i = 0; i < s.size(); ++i) out[i] = f.Step(s[i]);
  return out;
}

void Strike(Signal& s, size_t at, const std::vector<Mode>& modes, Rng& rng) {
  for (const Mode& m : modes) {
    // 80 dB down: ln(10^4) / decay seconds.
    const auto length = static_cast<size_t>(9.21 / m.decay * kSampleRate) + 1;
    if (s.size() < at + length) s.resize(at + length, 0.0);
    // A strike starts a mode near the top of its swing of velocity: a sine from zero.
    const double phase = rng.Range(-0.3f, 0.3f);
    for (size_t i = 0; i < length; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      s[at + i] += m.amplitude * std::exp(-m.decay * t) * std::sin(kTau * m.hz * t + phase);
    }
  }
}

void MixInto(Signal& s, const Signal& add, size_t at, double gain) {
  if (s.size() < at + add.size()) s.resize(at + add.size(), 0.0);
  for (size_t i = 0; i < add.size(); ++i) s[at + i] += gain * add[i];
}

void Normalise(Signal& s, double peak) {
  // The floor keeps a silent or empty signal from dividing by zero.
  double m = 1e-12;
  for (double v : s) m = std::max(m, std::fabs(v));
  for (double& v : s) v *= peak / m;
}

Signal Silence(double seconds) { return Signal(static_cast<size_t>(seconds * kSampleRate), 0.0); }

// If Uniform draws from [0, 1), the sum has mean 2 and variance 1/3, so subtracting 2 and scaling
// by the square root of 3 gives unit variance.
double Gauss(Rng& rng) { return (rng.Uniform() + rng.Uniform() + rng.Uniform() + rng.Uniform() - 2.0) * 1.7320508; }

}  // namespace plink::art
