// A revolver reloaded: each part that knocks into another rings with a few modes of its
// own (steel parts and brass casings are not strings: their overtones are inharmonic),
// dies within a few milliseconds and bounces once, a little weaker.
#include <cmath>
#include <vector>

#include "tools/datagen/sound_makers.h"

namespace plink::art {
namespace {

struct Knock {
  double at;                   ///< seconds
  double base_hz;              ///< lowest mode
  std::vector<double> ratios;  ///< the overtones against it, before a little scatter
  double decay;                ///< per second
  double gain;
  double bounce_ms, bounce_gain;
};

void AddKnock(Signal& s, const Knock& k, Rng& rng) {
  std::vector<Mode> modes;
  for (size_t m = 0; m < k.ratios.size(); ++m) {
    const double hz = k.base_hz * k.ratios[m] * rng.Range(0.97f, 1.03f);
    if (hz > 18000) continue;
    // Higher modes are weaker and die sooner.
    modes.push_back({hz, k.gain / (1.0 + 0.6 * static_cast<double>(m)), k.decay * (1 + 0.35 * static_cast<double>(m))});
  }
  const auto at = static_cast<size_t>(k.at * kSampleRate);
  Strike(s, at, modes, rng);
  // The contact itself: a scrape of noise shorter than a millisecond.
  Biquad bright = Biquad::HighPass(2500, 0.7);
  for (size_t i = 0; i < 30; ++i)
    s[at + i] += 0.5 * k.gain * bright.Step(Gauss(rng)) * (1 - static_cast<double>(i) / 30);
  for (Mode& m : modes) m.amplitude *= k.bounce_gain;
  Strike(s, at + static_cast<size_t>(k.bounce_ms / 1000 * kSampleRate), modes, rng);
}

}  // namespace

Signal RevolverReload() {
  Rng rng(31);
  const std::vector<double> steel{1, 1.71, 2.93}, crane{1, 2.32, 3.87, 5.1}, rod{1, 1.93, 3.41};
  const std::vector<double> tube{1, 2.76, 4.1}, chamber{1, 2.1, 3.3}, frame{1, 2.57, 4.02, 6.3};
  const std::vector<Knock> knocks{
      {0.001, 2900, steel, 380, 0.55, 3, 0.3},     // the latch pushed forward
      {0.075, 1350, crane, 300, 1.0, 5, 0.45},     // the cylinder swung out against its stop
      {0.160, 2200, rod, 350, 0.7, 4, 0.35},       // the ejector rod slapped home
      {0.235, 3600, tube, 260, 0.5, 7, 0.3},       // the casings hitting the ground,
      {0.272, 4300, tube, 260, 0.4, 6, 0.35},      // one by one
      {0.318, 3100, tube, 240, 0.45, 8, 0.3},      //
      {0.420, 1700, chamber, 420, 0.6, 3, 0.25},   // cartridges into their chambers
      {0.490, 1950, chamber, 420, 0.55, 3, 0.25},  //
      {0.555, 1550, chamber, 400, 0.6, 3, 0.25},   //
      {0.680, 1100, frame, 280, 1.1, 4, 0.5},      // the cylinder snapped shut
  };
  Signal s = Silence(0.8);
  for (const Knock& k : knocks) AddKnock(s, k, rng);
  // The swing of the cylinder: a soft swish of air and oil before it stops.
  Biquad swish = Biquad::BandPass(3000, 0.7);
  const auto from = static_cast<size_t>(0.03 * kSampleRate), to = static_cast<size_t>(0.075 * kSampleRate);
  for (size_t i = from; i < to; ++i) {
    const double u = (static_cast<double>(i) / kSampleRate - 0.03) / 0.045;
    s[i] += 0.04 * u * u * swish.Step(Gauss(rng));
  }
  Finish(s, 0.8);
  return s;
}

}  // namespace plink::art
