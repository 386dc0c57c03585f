#include "tools/datagen/sound_room.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace plink::art {
namespace {

constexpr double kSpeedOfSound = 343;  // m/s

double Distance(Point3 a, Point3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

/// Where the image of `p` lies after `n` reflections along one side of the box, and how
/// many of them were off its far wall (the top, for the height).
double Image(int n, double size, double p, int& far_walls) {
  far_walls = n > 0 ? (n + 1) / 2 : -n / 2;
  const double even = 2.0 * std::ceil(n / 2.0) * size;
  return n % 2 == 0 ? even + p : even - p;
}

/// A reflection off a façade: windows, sills and balconies scatter it, so it comes back
/// as a short burst of its own (longer after each bounce) rather than a copy of the
/// sound; its energy is that of the mirror image.
void AddTap(Signal& ir, double seconds, double gain, int order, Rng& rng) {
  const auto at = static_cast<size_t>(seconds * kSampleRate);
  const auto length = static_cast<size_t>((0.4 + 0.9 * order) / 1000 * kSampleRate);
  std::vector<double> burst(length);
  double energy = 0;
  for (size_t k = 0; k < length; ++k) {
    burst[k] = Gauss(rng) * std::exp(-3.0 * static_cast<double>(k) / static_cast<double>(length));
    energy += burst[k] * burst[k];
  }
  const double scale = gain / std::sqrt(energy + 1e-30);
  for (size_t k = 0; k < length && at + k < ir.size(); ++k) ir[at + k] += scale * burst[k];
}

}  // namespace

Signal ImpulseResponse(const Room& room, Point3 source, Point3 listener, uint64_t seed) {
  Rng rng(seed);
  const double direct = Distance(source, listener);
  Signal ir = Silence(room.rt60 * 1.1 + 0.1);
  ir[0] = 1;
  // Early reflections: the mirror images of the source in the walls, up to three bounces.
  for (int nx = -3; nx <= 3; ++nx) {
    for (int ny = -3; ny <= 3; ++ny) {
      for (int nz = -3; nz <= 3; ++nz) {
        const int order = std::abs(nx) + std::abs(ny) + std::abs(nz);
        if (order == 0 || order > 3) continue;
        int unused = 0, tops = 0;
        const Point3 image{Image(nx, room.length, source.x, unused), Image(ny, room.width, source.y, unused),
                           Image(nz, room.height, source.z, tops)};
        if (room.open_top && tops > 0) continue;
        const double r = Distance(image, listener);
        AddTap(ir, (r - direct) / kSpeedOfSound, direct / r * std::pow(room.reflection, order), order, rng);
      }
    }
  }
  // The diffuse tail: noise dying away, low frequencies slowest, fading in as the
  // reflections thicken.
  Signal noise(ir.size());
  for (double& v : noise) v = Gauss(rng);
  const Signal low = Biquad::LowPass(400, 0.707).Run(noise), high = Biquad::HighPass(3000, 0.707).Run(noise);
  Signal tail(ir.size());
  double energy = 0;
  for (size_t i = 0; i < ir.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double onset = t < 0.004 ? 0.0 : t > 0.03 ? 1.0 : 0.5 - 0.5 * std::cos(kTau / 2 * (t - 0.004) / 0.026);
    const double mid = noise[i] - low[i] - high[i];
    tail[i] = onset * (low[i] * std::exp(-6.91 * t / (1.3 * room.rt60)) + mid * std::exp(-6.91 * t / room.rt60) +
                       high[i] * std::exp(-6.91 * t / (0.45 * room.rt60)));
    energy += tail[i] * tail[i];
  }
  // Sabine: the diffuse energy against the direct sound's grows with the distance squared.
  const double wanted = 16 * kTau / 2 * direct * direct / room.absorption_area;
  const double gain = std::sqrt(wanted / (energy + 1e-30));
  for (size_t i = 0; i < ir.size(); ++i) ir[i] += gain * tail[i];
  return ir;
}

}  // namespace plink::art
