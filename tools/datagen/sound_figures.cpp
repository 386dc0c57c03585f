/*
 * Measures figures of a mono signal: how fast it strikes and dies around its loudest moment, where
 * its energy sits in the spectrum, where separate clicks start and how alike and how sustained
 * they are, and the period and steadiness of an engine. The helpers feed the public figures.
 * Power's 1 ms mean square gives the peak that DropDb20 and TailCorrelation measure from,
 * PowerSpectrum serves the spectral shares, and BlockLevels of a doubly high-passed copy gives the
 * millisecond levels that Transients searches and LeastDropWithin25Ms reads again, so both must
 * get the same cutoff. No figure keeps state between calls.
 */
#include "tools/datagen/sound_figures.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace plink::art {
namespace {

constexpr size_t kMs = kSampleRate / 1000;  // samples in a millisecond (44; near enough)

// Truncates to whole samples from the exact rate, so Samples(20) is not simply 20 * kMs when the
// rate is not a whole number of kilohertz.
size_t Samples(double ms) { return static_cast<size_t>(ms * kSampleRate / 1000.0); }

// The comparison is strict, so ties keep the earliest sample; an empty signal gives index 0.
size_t LoudestSample(const Signal& s) {
  size_t at = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::fabs(s[i]) > std::fabs(s[at])) at = i;
  }
  return at;
}

/// Mean square over a window of `width` samples centred on each sample.
Signal Power(const Signal& s, size_t width) {
  // Prefix sums of squares: sum[i] is the energy of the first i samples, so every window's energy
  // is one subtraction and the whole pass is linear in the signal's length.
  std::vector<double> sum(s.size() + 1, 0.0);
  for (size_t i = 0; i < s.size(); ++i) sum[i + 1] = sum[i] + s[i] * s[i];
  Signal p(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    // The window is clipped at both ends and divided by its actual length. With width 44, a middle
    // sample averages 45 samples (22 either side), while sample 0 averages only samples 0 to 22.
    const size_t a = i >= width / 2 ? i - width / 2 : 0, b = std::min(s.size(), i + width / 2 + 1);
    p[i] = (sum[b] - sum[a]) / static_cast<double>(b - a);
  }
  return p;
}

// The 1e-20 floor keeps silence finite: zero power reads as -200 dB, not minus infinity.
double Db(double power) { return 10.0 * std::log10(power + 1e-20); }

/// Power spectrum of samples [from, to), zero-padded: bin k is k * rate / size.
std::vector<double> PowerSpectrum(const Signal& s, size_t from, size_t to, size_t& size) {
  to = std::min(to, s.size());
  from = std::min(from, to);
  // Samples past `to` stay zero in the padded buffer; 1000 samples pad to 1024, so bin k stands
  // for k * rate / 1024 Hz.
  size = PowerOfTwoAtLeast(std::max<size_t>(to - from, 2));
  std::vector<std::complex<double>> a(size);
  for (size_t i = from; i < to; ++i) a[i - from] = s[i];
  Fourier(a, false);
  std::vector<double> p(size / 2 + 1);
  // Only bins 0 to size/2 are kept, since a real input's spectrum mirrors them above; std::norm is
  // the squared magnitude, so these are powers.
  for (size_t k = 0; k < p.size(); ++k) p[k] = std::norm(a[k]);
  return p;
}

/// Linear-prediction coefficients of order `order` (Levinson-Durbin), a[0] = 1.
std::vector<double> Prediction(const Signal& y, size_t order) {
  // Autocorrelation at lags 0 to order, neither windowed nor normalised; each larger lag sums
  // fewer products.
  std::vector<double> r(order + 1, 0.0);
  for (size_t k = 0; k <= order; ++k) {
    for (size_t i = k; i < y.size(); ++i) r[k] += y[i] * y[i - k];
  }
  std::vector<double> a(order + 1, 0.0);
  a[0] = 1;
  // The small lift of r[0] and the absolute floor keep the divisions finite on a silent or almost
  // perfectly predictable input.
  double error = r[0] * (1 + 1e-9) + 1e-20;
  for (size_t m = 1; m <= order; ++m) {
    double acc = r[m];
    for (size_t k = 1; k < m; ++k) acc += a[k] * r[m - k];
    // Each order m adds one coefficient. The reflection cancels what the current predictor leaves
    // of r[m], and the older coefficients are updated from a copy so that a[m - k] is read before
    // it changes. The prediction error then shrinks by 1 - reflection².
    const double reflection = -acc / error;
    std::vector<double> next = a;
    for (size_t k = 1; k < m; ++k) next[k] = a[k] + reflection * a[m - k];
    next[m] = reflection;
    a = next;
    error *= 1 - reflection * reflection;
  }
  return a;
}

std::vector<double> HighPassed(const Signal& s, double hz) {
  // Two sections: 24 dB an octave keeps an explosion's rumble out of the clicks on top of it.
  return Biquad::HighPass(hz, 0.707).Run(Biquad::HighPass(hz, 0.707).Run(s));
}

/// Level in dB of each millisecond of the sound.
std::vector<double> BlockLevels(const Signal& s) {
  std::vector<double> levels;
  // Blocks are whole kMs spans starting at sample 0, so block b starts at b * kMs; a trailing part
  // shorter than kMs is dropped.
  for (size_t b = 0; b + kMs <= s.size(); b += kMs) {
    double e = 0;
    for (size_t i = b; i < b + kMs; ++i) e += s[i] * s[i];
    levels.push_back(Db(e / kMs));
  }
  return levels;
}

// Pearson correlation in -1..1, indexing b by a's length, so b must be at least as long. The 1e-30
// makes a flat vector give 0.
double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= static_cast<double>(a.size());
  mb /= static_cast<double>(b.size());
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(aa * bb + 1e-30);
}

}  // namespace

double RiseMs(const Signal& s) {
  const size_t peak = LoudestSample(s);
  const double threshold = 0.1 * std::fabs(s[peak]);
  size_t onset = 0;
  while (onset < peak && std::fabs(s[onset]) < threshold) ++onset;
  return static_cast<double>(peak - onset) * 1000.0 / kSampleRate;
}

double DropDb20(const Signal& s) {
  const Signal p = Power(s, kMs);
  // The peak is taken on the 1 ms smoothed power, so a single-sample spike does not set it.
  const size_t peak = static_cast<size_t>(std::max_element(p.begin(), p.end()) - p.begin());
  const size_t later = peak + Samples(20);
  // A peak within 20 ms of the end reports 120 dB, as if the sound had fully died away.
  if (later >= p.size()) return 120;
  return Db(p[peak]) - Db(p[later]);
}

double TailCorrelation(const Signal& s) {
  const Signal p = Power(s, kMs);
  const size_t peak = static_cast<size_t>(std::max_element(p.begin(), p.end()) - p.begin());
  // The tail is cut into 10 ms stretches, starting 20 ms after the smoothed peak.
  const size_t start = peak + Samples(20), block = Samples(10);
  // The tail ends 40 dB below where it starts (80 dB below the peak at most): further down
  // is the quiet of the file, not the room.
  std::vector<double> levels;
  double first = 0;
  for (size_t b = start; b + block <= s.size(); b += block) {
    double e = 0;
    for (size_t i = b; i < b + block; ++i) e += s[i] * s[i];
    e /= static_cast<double>(block);
    if (levels.empty()) first = e;
    if (e < first * 1e-4 || e < p[peak] * 1e-8) break;
    // Stretch levels are kept as RMS amplitudes, because samples are later divided by them.
    levels.push_back(std::sqrt(e));
  }
  if (levels.size() < 10) return 0;  // no tail to speak of
  // Evened out: each sample over the level of its stretch, taken between stretch centres.
  Signal y(levels.size() * block);
  for (size_t i = 0; i < y.size(); ++i) {
    // `at` counts stretches from the first stretch's centre. With a 400-sample block, i = 600
    // gives at = 1.0 (levels[1] alone) and i = 800 gives 1.5 (halfway to levels[2]). Before the
    // first centre and after the last, the end level is held.
    const double at = (static_cast<double>(i) - static_cast<double>(block) / 2) / static_cast<double>(block);
    const auto k = static_cast<size_t>(std::clamp(at, 0.0, static_cast<double>(levels.size() - 1)));
    const size_t k1 = std::min(k + 1, levels.size() - 1);
    const double f = std::clamp(at - static_cast<double>(k), 0.0, 1.0);
    y[i] = s[start + i] / ((1 - f) * levels[k] + f * levels[k1]);
  }
  // Whitened: what linear prediction over the last half millisecond cannot foresee.
  constexpr size_t kOrder = 24;
  const std::vector<double> a = Prediction(y, kOrder);
  // The error filter starts at kOrder, where all 24 past samples exist, so e is 24 samples shorter
  // than y.
  Signal e(y.size() - kOrder);
  for (size_t n = kOrder; n < y.size(); ++n) {
    double v = 0;
    for (size_t k = 0; k <= kOrder; ++k) v += a[k] * y[n - k];
    e[n - kOrder] = v;
  }
  // The autocorrelation of e comes from its spectrum: padding to at least 2n keeps the circular
  // transform from folding long lags back onto short ones.
  const size_t n = e.size(), size = PowerOfTwoAtLeast(2 * n);
  std::vector<std::complex<double>> f(size);
  std::copy(e.begin(), e.end(), f.begin());
  Fourier(f, false);
  for (auto& v : f) v = std::norm(v);
  Fourier(f, true);
  std::vector<double> sum(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + e[i] * e[i];
  double largest = 0;
  for (size_t lag = Samples(20); lag <= Samples(80) && lag + Samples(20) < n; ++lag) {
    // Each lag is divided by the energies of the two overlapping parts, e[0, n - lag) and e[lag,
    // n), making it a correlation coefficient. The search ends at 80 ms, or earlier so that more
    // than 20 ms of overlap remains.
    const double norm = std::sqrt((sum[n - lag] - sum[0]) * (sum[n] - sum[lag])) + 1e-30;
    largest = std::max(largest, std::fabs(f[lag].real()) / norm);
  }
  return largest;
}

double SpectralCentre(const Signal& s) {
  size_t size = 0;
  const std::vector<double> p = PowerSpectrum(s, 0, s.size(), size);
  double weighted = 0, total = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    // This is the power-weighted mean of the bin frequencies; silence gives 0 because of the
    // floor.
    weighted += p[k] * static_cast<double>(k) * kSampleRate / static_cast<double>(size);
    total += p[k];
  }
  return weighted / (total + 1e-30);
}

double EnergyShare(const Signal& s, size_t from, size_t to, double low_hz, double high_hz) {
  size_t size = 0;
  const std::vector<double> p = PowerSpectrum(s, from, to, size);
  double part = 0, total = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const double hz = static_cast<double>(k) * kSampleRate / static_cast<double>(size);
    // The band includes low_hz and excludes high_hz. The total runs up to half the rate, so a very
    // high upper limit means everything above low_hz.
    if (hz >= low_hz && hz < high_hz) part += p[k];
    total += p[k];
  }
  return part / (total + 1e-30);
}

std::vector<size_t> Transients(const Signal& s, double high_pass_hz) {
  const std::vector<double> level = BlockLevels(HighPassed(s, high_pass_hz));
  const double loudest = level.empty() ? 0 : *std::max_element(level.begin(), level.end());
  std::vector<size_t> starts;
  size_t last = 0;
  for (size_t b = 1; b < level.size(); ++b) {
    // Before is the quietest of up to five preceding milliseconds, so a click must rise 9 dB over
    // the recent floor. Example: levels -60, -58, -45 make block 2 a start (15 dB over -60) if the
    // loudest block is at most -(-45) + 50.
    const double before =
        *std::min_element(level.begin() + static_cast<long>(b >= 5 ? b - 5 : 0), level.begin() + static_cast<long>(b));
    // Blocks more than 50 dB below the loudest are ignored. The loop starts at block 1, so block 0
    // is never a start.
    if (level[b] < loudest - 50 || level[b] - before < 9) continue;
    if (!starts.empty() && b - last < 12) continue;
    starts.push_back(b * kMs);
    last = b;
  }
  return starts;
}

double LargestSpectralCorrelation(const Signal& s, const std::vector<size_t>& starts) {
  constexpr size_t kSize = 2048;
  std::vector<std::vector<double>> spectra;
  for (size_t start : starts) {
    // Each window starts 1 ms before the click (clamped at 0), runs 21 ms under a Hann taper and
    // is zero-padded to 2048 points.
    const size_t from = start >= kMs ? start - kMs : 0, length = Samples(21);
    std::vector<std::complex<double>> a(kSize);
    for (size_t i = 0; i < length && from + i < s.size(); ++i) {
      const double hann = 0.5 - 0.5 * std::cos(kTau * static_cast<double>(i) / static_cast<double>(length));
      a[i] = s[from + i] * hann;
    }
    Fourier(a, false);
    std::vector<double> magnitude;
    for (size_t k = 0; k <= kSize / 2; ++k) {
      const double hz = static_cast<double>(k) * kSampleRate / kSize;
      // Only magnitudes between 200 Hz and 16 kHz are compared, and every spectrum has the same
      // bins, as Correlation requires.
      if (hz >= 200 && hz <= 16000) magnitude.push_back(std::abs(a[k]));
    }
    spectra.push_back(magnitude);
  }
  double largest = 0;
  for (size_t i = 0; i < spectra.size(); ++i) {
    // Each pair is compared once; fewer than two clicks give 0.
    for (size_t j = i + 1; j < spectra.size(); ++j) largest = std::max(largest, Correlation(spectra[i], spectra[j]));
  }
  return largest;
}

double LeastDropWithin25Ms(const Signal& s, const std::vector<size_t>& starts, double high_pass_hz) {
  const std::vector<double> level = BlockLevels(HighPassed(s, high_pass_hz));
  double least = 120;
  for (size_t t = 0; t < starts.size(); ++t) {
    const size_t first = starts[t] / kMs;
    size_t end = std::min(level.size(), first + 25);
    // The window ends 25 blocks after the start, at the next start, or at the last level,
    // whichever comes first.
    if (t + 1 < starts.size()) end = std::min(end, starts[t + 1] / kMs);
    // A window of one block or less is skipped; with none left, the result stays 120.
    if (end <= first + 1) continue;
    // The reference is the loudest of the first 5 ms only, so a later swell does not replace the
    // click's own peak.
    const size_t loudest =
        static_cast<size_t>(std::max_element(level.begin() + static_cast<long>(first),
                                             level.begin() + static_cast<long>(std::min(end, first + 5))) -
                            level.begin());
    const double quietest =
        *std::min_element(level.begin() + static_cast<long>(loudest), level.begin() + static_cast<long>(end));
    least = std::min(least, level[loudest] - quietest);
  }
  return least;
}

Cycles EngineCycles(const Signal& s, double low_hz, double high_hz) {
  // These are periods in samples, truncated; the shortest period comes from the highest frequency.
  const auto shortest = static_cast<size_t>(kSampleRate / high_hz), longest = static_cast<size_t>(kSampleRate / low_hz);
  // Needs four of the longest periods; otherwise every field stays zero.
  if (s.size() < 4 * longest) return {};
  // The typical period: where the whole sound is most like itself.
  size_t period = shortest;
  double best = -1;
  // Unnormalised autocorrelation over the whole sound; the first lag with the largest sum wins.
  for (size_t lag = shortest; lag <= longest; ++lag) {
    double c = 0;
    for (size_t i = 0; i + lag < s.size(); ++i) c += s[i] * s[i + lag];
    if (c > best) {
      best = c;
      period = lag;
    }
  }
  // Then cycle by cycle: each one's length is where the next cycle matches it best.
  const size_t window = period, least = period * 8 / 10, most = period * 12 / 10;
  std::vector<double> lengths;
  // The first cycle starts at the loudest sample of the first period; each later one follows by
  // whole lags.
  size_t at = LoudestSample(Signal(s.begin(), s.begin() + static_cast<long>(period)));
  while (at + most + window + 1 < s.size()) {
    // Unmeasured entries stay at -2, below any correlation.
    std::vector<double> match(most + 2, -2);
    for (size_t lag = least - 1; lag <= most + 1; ++lag) {
      double ab = 0, aa = 0, bb = 0;
      for (size_t i = 0; i < window; ++i) {
        ab += s[at + i] * s[at + lag + i];
        aa += s[at + i] * s[at + i];
        bb += s[at + lag + i] * s[at + lag + i];
      }
      match[lag] = ab / std::sqrt(aa * bb + 1e-30);
    }
    size_t lag = least;
    for (size_t l = least; l <= most; ++l) {
      if (match[l] > match[lag]) lag = l;
    }
    // A parabola through the best match and its neighbours places it between samples.
    const double l = match[lag - 1], c = match[lag], r = match[lag + 1];
    const double curve = l - 2 * c + r;
    // Vertex of the parabola, used only when it opens downward, and clamped to half a sample.
    // Example: l 0.8, c 0.9, r 0.85 give curve -0.15 and offset 0.167, toward r.
    const double offset = curve < 0 ? std::clamp(0.5 * (l - r) / curve, -0.5, 0.5) : 0.0;
    lengths.push_back(static_cast<double>(lag) + offset);
    // Steps by the whole lag, so the fractional offsets do not move the position.
    at += lag;
  }
  Cycles c;
  c.count = lengths.size();
  // With fewer than three cycles, only count is set.
  if (lengths.size() < 3) return c;
  double mean = 0, change = 0;
  for (double l : lengths) mean += l;
  mean /= static_cast<double>(lengths.size());
  for (size_t i = 1; i < lengths.size(); ++i) change += (lengths[i] - lengths[i - 1]) * (lengths[i] - lengths[i - 1]);
  c.hz = kSampleRate / mean;
  // Example: lengths 200, 202, 198 give differences 2 and -4, an RMS of √(20 / 2) ≈ 3.16, and
  // jitter 0.0158.
  c.jitter = std::sqrt(change / static_cast<double>(lengths.size() - 1)) / mean;
  return c;
}

double EndLevelDb(const Signal& s) {
  // The last 50 ms, or the whole sound if it is shorter, against the mean power of the whole.
  const size_t tail = std::min(s.size(), Samples(50));
  double all = 0, last = 0;
  for (double v : s) all += v * v;
  for (size_t i = s.size() - tail; i < s.size(); ++i) last += s[i] * s[i];
  return Db(last / static_cast<double>(tail)) - Db(all / static_cast<double>(s.size()));
}

double LargestStep(const Signal& s) {
  double largest = 0;
  // With full scale 1, a step of 2 is a swing from one extreme to the other in a single sample.
  for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
  return largest;
}

}  // namespace plink::art
