// Explosions: the shock front arrives first (a pressure jump in one sample, a Friedlander
// wave), the air mass behind it thumps at a few tens of hertz, the fireball roars and
// rumbles away through the streets, and then the debris comes down: stones, glass and
// sheet metal, each landing on its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen/sound_makers.h"
#include "tools/datagen/sound_room.h"

namespace plink::art {
namespace {

struct Blast {
  double shock_ms;                ///< positive phase of the shock
  double thump_from, thump_to;    ///< Hz, the thump falling in pitch as the blast spreads
  double thump_decay;             ///< per second
  double rumble_decay;            ///< per second
  double distance;                ///< metres to the listener
  int debris;                     ///< pieces landing after it
  double debris_from, debris_to;  ///< seconds
  double length;                  ///< seconds
  uint64_t seed;
};

/// A square of tall buildings: the blast rolls around it for seconds.
Room Square() { return Room{220, 140, 40, 0.75, true, 1.8, 31000}; }

Signal Blow(const Blast& b, Rng& rng) {
  Signal s = Silence(b.length);
  const size_t lead = 20;
  const double shock = b.shock_ms / 1000;
  Biquad rumble_lp = Biquad::LowPass(220, 0.8), roar_bp = Biquad::BandPass(700, 0.6);
  double phase = 0;
  for (size_t i = 0; lead + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = t < 6 * shock ? 1.5 * (1 - t / shock) * std::exp(-1.2 * t / shock) : 0;
    const double hz = b.thump_to + (b.thump_from - b.thump_to) * std::exp(-t / 0.2);
    phase += kTau * hz / kSampleRate;
    v += 0.5 * std::sin(phase) * std::exp(-b.thump_decay * t);
    v += 0.6 * rumble_lp.Step(Gauss(rng)) * (1 - std::exp(-t / 0.02)) * std::exp(-b.rumble_decay * t);
    v += 0.2 * roar_bp.Step(Gauss(rng)) * (1 - std::exp(-t / 0.003)) * std::exp(-9 * t);
    s[lead + i] = v;
  }
  return s;
}

/// Debris landing: each piece rings with a few inharmonic modes (stone dull and short,
/// metal bright and longer), fewer and quieter as the fall goes on.
Signal Debris(const Blast& b, Rng& rng) {
  Signal s = Silence(b.length);
  std::vector<double> times;
  for (int i = 0; i < b.debris; ++i) {
    // Most pieces come down early; the square keeps raining a while.
    const double u = rng.Uniform();
    times.push_back(b.debris_from + (b.debris_to - b.debris_from) * u * u);
  }
  std::sort(times.begin(), times.end());
  for (size_t i = 1; i < times.size(); ++i) times[i] = std::max(times[i], times[i - 1] + 0.022);
  for (double t : times) {
    if (t > b.length - 0.1) break;
    const bool metal = rng.Uniform() < 0.3;
    const double base = metal ? rng.Range(900, 2400) : rng.Range(500, 1600);
    const double decay = metal ? rng.Range(60, 120) : rng.Range(180, 420);
    const double gain = rng.Range(0.25f, 1.0f) * std::exp(-(t - b.debris_from) * 0.6);
    std::vector<Mode> modes;
    for (double ratio : {1.0, 1.0 + rng.Range(0.4f, 0.9f), 2.0 + rng.Range(0.3f, 1.4f), 3.4 + rng.Range(0.2f, 1.8f)})
      modes.push_back({base * ratio, gain / ratio, decay * std::sqrt(ratio)});
    const auto at = static_cast<size_t>(t * kSampleRate);
    Strike(s, at, modes, rng);
    Biquad crack = Biquad::HighPass(1500, 0.7);
    for (size_t i = 0; i < 40 && at + i < s.size(); ++i)
      s[at + i] += gain * crack.Step(Gauss(rng)) * (1 - static_cast<double>(i) / 40);
  }
  s.resize(static_cast<size_t>(b.length * kSampleRate));
  return s;
}

Signal Explosion(const Blast& b, double debris_gain) {
  Rng rng(b.seed);
  const Room square = Square();
  const Point3 listener{110, 70, 1.6};
  Signal s = Convolve(Blow(b, rng), ImpulseResponse(square, {110 + b.distance, 70, 2}, listener, b.seed + 1));
  // The debris lands nearer, around the listener.
  const Signal debris = Convolve(Debris(b, rng), ImpulseResponse(square, {104, 64, 0.5}, listener, b.seed + 2));
  MixInto(s, debris, 0, debris_gain);
  s.resize(static_cast<size_t>(b.length * kSampleRate));
  Finish(s, 0.9);
  return s;
}

}  // namespace

Signal BigExplosion() { return Explosion({6, 58, 36, 8, 2.6, 30, 34, 0.3, 1.8, 2.2, 21}, 0.12); }

Signal Nuke() { return Explosion({14, 50, 30, 6.5, 1.3, 30, 48, 0.35, 2.9, 3.4, 22}, 0.10); }

}  // namespace plink::art
