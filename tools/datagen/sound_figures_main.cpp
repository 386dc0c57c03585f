// sound_figures WAV...   prints the figures of tools/datagen/sound_figures.h for each sound
//                        (scripts/measure_sounds.sh runs it over the Data folder)
// sound_figures --made   the same for the sounds the generator makes, without writing them
// Several channels are mixed to one; a sound at another rate is brought to the game's rate
// first.
#include <sndfile.h>

#include <complex>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "tools/datagen/sound_dsp.h"
#include "tools/datagen/sound_figures.h"
#include "tools/datagen/sounds.h"

namespace {

using plink::art::Signal;

// Lets the unique_ptr in Read close the file on every exit, including each throw.
struct SndCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

/// A band-limited change of rate, through the spectrum.
Signal Resample(const Signal& s, int rate) {
  // The whole sound is transformed at a power-of-two length, and its lowest bins are copied into a
  // buffer sized for the game's rate. Going down in rate drops the bins above the lower limit;
  // going up leaves zeros at the top. Example: 1000 samples at half the game's rate give n 1024
  // and m 2048.
  const size_t n = plink::art::PowerOfTwoAtLeast(s.size());
  const size_t m = n * plink::art::kSampleRate / static_cast<size_t>(rate);
  std::vector<std::complex<double>> a(n), b(plink::art::PowerOfTwoAtLeast(m));
  std::copy(s.begin(), s.end(), a.begin());
  plink::art::Fourier(a, false);
  const size_t half = std::min(n, b.size()) / 2;
  for (size_t k = 0; k < half; ++k) {
    // Positive frequencies sit at k and their mirrors at size - k, so the inverse stays real.
    b[k] = a[k];
    if (k > 0) b[b.size() - k] = a[n - k];
  }
  plink::art::Fourier(b, true);
  const double scale = static_cast<double>(b.size()) / static_cast<double>(n);
  // The length follows the input's own length, not the padded one, so the padding's tail is
  // dropped.
  Signal out(s.size() * plink::art::kSampleRate / static_cast<size_t>(rate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = b[i].real() * scale;
  return out;
}

Signal Read(const std::string& path, SF_INFO& info) {
  // sf_open fills info, which goes back to Print to report the file's own rate, channels and
  // length.
  std::unique_ptr<SNDFILE, SndCloser> f(sf_open(path.c_str(), SFM_READ, &info));
  if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
  std::vector<double> frames(static_cast<size_t>(info.frames * info.channels));
  if (sf_readf_double(f.get(), frames.data(), info.frames) != info.frames)
    throw std::runtime_error(path + ": cannot read its samples");
  Signal s(static_cast<size_t>(info.frames), 0.0);
  // Frames are interleaved, so value i belongs to frame i / channels; each channel adds its share,
  // averaging to mono (0.4 and 0.2 give 0.3).
  for (size_t i = 0; i < frames.size(); ++i) s[i / static_cast<size_t>(info.channels)] += frames[i] / info.channels;
  // Resamples only when the file's rate differs from the game's.
  return info.samplerate == plink::art::kSampleRate ? s : Resample(s, info.samplerate);
}

void Print(const std::string& name, const SF_INFO& info, const Signal& s) {
  using namespace plink::art;
  std::printf("%s: %d Hz, %d channel(s), %.3f s\n", name.c_str(), info.samplerate, info.channels,
              static_cast<double>(info.frames) / info.samplerate);
  std::printf("  rise %.2f ms; %.1f dB down 20 ms after the peak; tail correlation 20-80 ms %.3f\n", RiseMs(s),
              DropDb20(s), TailCorrelation(s));
  std::printf(
      "  centre of mass %.0f Hz; above 5 kHz %.1f%%, above 3 kHz %.1f%%; below 150 Hz in the first 0.5 s %.1f%%\n",
      SpectralCentre(s), 100 * EnergyShare(s, 0, s.size(), 5000, 1e9), 100 * EnergyShare(s, 0, s.size(), 3000, 1e9),
      100 * EnergyShare(s, 0, static_cast<size_t>(kSampleRate / 2), 0, 150));
  const std::vector<size_t> clicks = Transients(s, 500);
  std::printf("  transients (above 500 Hz) %zu, largest spectral correlation %.3f, least drop within 25 ms %.1f dB\n",
              clicks.size(), LargestSpectralCorrelation(s, clicks), LeastDropWithin25Ms(s, clicks, 500));
  size_t impacts = 0;
  // Counts the clicks above 1 kHz that start at or after 0.3 s.
  for (size_t at : Transients(s, 1000)) impacts += at >= static_cast<size_t>(0.3 * kSampleRate) ? 1 : 0;
  const Cycles engine = EngineCycles(s, 100, 300);
  std::printf("  impacts (above 1 kHz) after 0.3 s %zu; engine %.1f Hz over %zu cycles, jitter %.2f%%\n", impacts,
              engine.hz, engine.count, 100 * engine.jitter);
  std::printf("  last 50 ms %+.1f dB against the whole; largest step between samples %.3f\n", EndLevelDb(s),
              LargestStep(s));
}

}  // namespace

// Returns 2 without arguments, 1 when reading or measuring throws, and 0 otherwise; --made counts
// only as the first argument, and the rest are then ignored.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sound_figures WAV...\n");
    return 2;
  }
  try {
    if (std::string(argv[1]) == "--made") {
      for (const plink::art::Clip& clip : plink::art::MakeClips()) {
        // A made clip has no file, so its SF_INFO is filled in by hand with the fields Print
        // reads.
        SF_INFO info{};
        info.samplerate = plink::art::kSampleRate;
        info.channels = 1;
        info.frames = static_cast<sf_count_t>(clip.samples.size());
        Print(clip.name, info, clip.samples);
      }
      return 0;
    }
    for (int i = 1; i < argc; ++i) {
      const std::string path = argv[i];
      SF_INFO info{};
      const Signal s = Read(path, info);
      // With no '/' in the path, npos + 1 wraps to 0 and the whole path is printed.
      Print(path.substr(path.find_last_of('/') + 1), info, s);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_figures: %s\n", e.what());
    return 1;
  }
  return 0;
}
