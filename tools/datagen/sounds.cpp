/*
 * Builds the game's sound clips and writes each one to a 16-bit mono WAV file through libsndfile.
 * MakeClips pairs each data file name with its samples; most come from makers declared elsewhere,
 * and the two menu glides are made here. WriteSounds calls MakeClips and writes every clip to
 * data_dir followed directly by the clip's name, with nothing inserted between them. Finish is the
 * last step for a clip: it trims, tapers and normalises it.
 */
#include "tools/datagen/sounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "foundation/data_names.h"
#include "tools/datagen/sound_makers.h"

namespace plink::art {
namespace {

// Deleter for the unique_ptr, so the file is closed with sf_close whenever WriteSounds leaves the
// loop body, including when it throws.
struct SndCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

// Starting at 1e-12 keeps the trim threshold above zero; an all-zero signal is trimmed to nothing,
// and the taper then has no samples to work on.
void Finish(Signal& s, double peak) {
  double loudest = 1e-12;
  for (double v : s) loudest = std::max(loudest, std::fabs(v));
  // Past the last sample within 70 dB of the loudest there is nothing to hear.
  size_t end = s.size();
  while (end > 0 && std::fabs(s[end - 1]) < loudest * 3.2e-4) --end;
  s.resize(end);
  // The fade covers 3 ms of samples, or the whole signal if it is shorter; i = 0 is the last
  // sample, which is multiplied by 0 and so ends at silence.
  const auto taper = std::min(s.size(), static_cast<size_t>(0.003 * kSampleRate));
  for (size_t i = 0; i < taper; ++i)
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kTau / 2 * static_cast<double>(i) / static_cast<double>(taper));
  Normalise(s, peak);
}

// Exponential sweep: the instantaneous frequency is from_hz * (to_hz / from_hz)^u, summed into the
// phase one sample at a time. For 420 to 960 Hz, u = 0.5 gives about 635 Hz. from_hz must be
// non-zero.
Signal MenuGlide(double from_hz, double to_hz, double seconds) {
  Signal s = Silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(s.size());
    phase += kTau * from_hz * std::pow(to_hz / from_hz, u) / kSampleRate;
    // The envelope peaks at u ≈ 0.42 and reaches zero at u ≈ 0.83, where min() holds it; Finish
    // then trims that silent last sixth.
    const double envelope = std::sin(kTau / 2 * std::min(1.0, u * 1.2));
    s[i] = envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
  }
  Finish(s, 0.6);
  return s;
}

std::vector<Clip> MakeClips() {
  return {
      {data_names::kShootSound, PlayerShot()},
      {data_names::kIncomingFireSound, EnemyShot()},
      {data_names::kReloadSound, RevolverReload()},
      {data_names::kChainsawSound, Chainsaw()},
      {data_names::kBigExplosionSound, BigExplosion()},
      {data_names::kNukeSound, Nuke()},
      {data_names::kMenuUpSound, MenuGlide(420, 960, 0.11)},
      {data_names::kMenuDownSound, MenuGlide(900, 380, 0.11)},
  };
}

// sf_strerror(nullptr) reports why the last open failed. A write that returns fewer frames than
// the clip holds also throws, and the deleter still closes the file.
void WriteSounds(const std::string& data_dir) {
  for (const Clip& clip : MakeClips()) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::string path = data_dir + clip.name;
    std::unique_ptr<SNDFILE, SndCloser> f(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    if (sf_write_double(f.get(), clip.samples.data(), static_cast<sf_count_t>(clip.samples.size())) !=
        static_cast<sf_count_t>(clip.samples.size()))
      throw std::runtime_error(path + ": cannot write samples");
  }
}

}  // namespace plink::art
