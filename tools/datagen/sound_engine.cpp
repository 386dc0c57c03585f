// A two-stroke chainsaw at speed: every turn of the crank fires once, and each firing
// pops out of the exhaust, where the muffler rings; the chain rattles over the bar; the
// speed wanders a little under load and no two turns are quite the same length.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen/sound_makers.h"

namespace plink::art {

Signal Chainsaw() {
  Rng rng(41);
  // Longer than the slowest guy tick (525 ms) that starts it again, so it never falls
  // silent between two ticks; it runs to its end at full speed.
  constexpr double kLength = 0.72, kFiring = 172;  // seconds, firings a second
  std::vector<double> firings;
  for (double t = 0.0005; t < kLength;) {
    firings.push_back(t);
    const double wander = 0.02 * std::sin(kTau * 2.3 * t) + 0.01 * std::sin(kTau * 5.1 * t + 1);
    t += (1 + wander + 0.012 * Gauss(rng)) / kFiring;
  }
  const double end = firings.back();  // stops where a turn starts: on the quiet before a pop
  Signal pops(static_cast<size_t>(end * kSampleRate) + 1, 0.0);
  for (double t : firings) {
    // Each firing a little stronger or weaker than the last: a short pressure pulse.
    const double strength = 1 + 0.12 * Gauss(rng);
    const auto at = static_cast<size_t>(t * kSampleRate);
    for (size_t i = 0; i < 12 && at + i < pops.size(); ++i)
      pops[at + i] += strength * (1 - static_cast<double>(i) / 6) * std::exp(-static_cast<double>(i) / 4);
  }
  // The muffler's resonances, the bang straight out of the port, the crankcase's thud.
  const Signal muffler1 = Biquad::BandPass(480, 3).Run(pops), muffler2 = Biquad::BandPass(1150, 4).Run(pops);
  const Signal muffler3 = Biquad::BandPass(2600, 5).Run(pops), port = Biquad::HighPass(1500, 0.7).Run(pops);
  const Signal body = Biquad::LowPass(260, 0.9).Run(pops);
  // The chain: a rattle of links over the bar, loudest as each firing pulls it on.
  Biquad rattle = Biquad::BandPass(3800, 0.8);
  Signal s(pops.size());
  double load = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    load = std::max(load * 0.9985, std::fabs(pops[i]) > 0.5 ? 1.0 : 0.0);
    // The file starts on zero: the rattle comes in over the half millisecond before the first pop.
    const double chain = rattle.Step(Gauss(rng)) * (0.55 + 0.45 * load) * std::min(1.0, static_cast<double>(i) / 22);
    const double v =
        2.2 * muffler1[i] + 1.6 * muffler2[i] + 0.6 * muffler3[i] + 0.2 * port[i] + 4.0 * body[i] + 0.12 * chain;
    s[i] = std::tanh(1.4 * v) / 1.4;  // the small engine's roughness
  }
  Finish(s, 0.85);
  return s;
}

}  // namespace plink::art
