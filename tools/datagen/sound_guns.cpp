// Gunshots: the shock of the muzzle blast (a crack shorter than a millisecond), the gas
// leaving the barrel (a blast of 10 to 30 ms whose body rings at a few hundred hertz, with
// turbulent hiss above it), heard through the street it is fired in.
#include <cmath>

#include "tools/datagen/sound_makers.h"
#include "tools/datagen/sound_room.h"

namespace plink::art {
namespace {

struct Gun {
  double crack_ms;    ///< positive phase of the shock
  double body_hz[2];  ///< where the gas pulse rings
  double blast_ms;    ///< how long the blast lasts (to 60 dB down)
  double hiss_hz;     ///< centre of the turbulent noise
  double hiss;        ///< its strength against the body
  uint64_t seed;
};

/// The shot as it leaves the gun, before the street: shock, then blast.
Signal DryShot(const Gun& gun) {
  Rng rng(gun.seed);
  Signal s = Silence(0.06);
  const size_t lead = 20;  // half a millisecond of quiet: the file starts on zero
  // The shock front: a Friedlander wave, its rise a single sample.
  const double crack_len = gun.crack_ms / 1000;
  for (size_t i = 0; i < static_cast<size_t>(5 * crack_len * kSampleRate); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    s[lead + i] += (1 - t / crack_len) * std::exp(-1.8 * t / crack_len);
  }
  // The blast: a pulse of gas noise, rung by the body resonances and hissing above them.
  const double decay = 6.91 / (gun.blast_ms / 1000);
  Biquad body1 = Biquad::BandPass(gun.body_hz[0], 2.2), body2 = Biquad::BandPass(gun.body_hz[1], 2.5);
  Biquad hiss = Biquad::BandPass(gun.hiss_hz, 0.9);
  for (size_t i = 0; lead + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double envelope = (1 - std::exp(-t / 0.0004)) * std::exp(-decay * t);
    const double n = Gauss(rng) * envelope;
    s[lead + i] += 2.6 * body1.Step(n) + 2.0 * body2.Step(n) + gun.hiss * hiss.Step(n);
  }
  return s;
}

/// A street between blocks of flats: brick walls either side, the sky above.
Room Street() { return Room{80, 14, 18, 0.8, true, 1.1, 1250}; }

Signal Shot(const Gun& gun, Point3 at, Point3 listener, double air_hz) {
  Signal dry = DryShot(gun);
  // The air takes the top off a shot from far away.
  if (air_hz > 0) dry = Biquad::LowPass(air_hz, 0.6).Run(dry);
  Signal s = Convolve(dry, ImpulseResponse(Street(), at, listener, gun.seed + 100));
  Finish(s, 0.89);
  return s;
}

}  // namespace

Signal PlayerShot() {
  // A .38 revolver: a sharp crack, the body high.
  const Gun revolver{0.25, {210, 380}, 22, 1600, 0.6, 11};
  return Shot(revolver, {40, 6, 1.5}, {40.3, 6.25, 1.6}, 0);
}

Signal EnemyShot() {
  // A 9 mm pistol, longer in the barrel and lower in the body, fired from across the street.
  const Gun pistol{0.3, {160, 290}, 16, 1400, 0.7, 12};
  return Shot(pistol, {44, 8, 1.4}, {40, 6, 1.6}, 4500);
}

}  // namespace plink::art
