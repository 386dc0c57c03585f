#include "tools/datagen/sounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "foundation/data_names.h"
#include "tools/datagen/art_common.h"

namespace plink::art {
namespace {

constexpr float kPi = 3.14159265f;

struct SndCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

std::vector<float> Silence(float seconds) { return std::vector<float>(size_t(seconds * kSampleRate), 0.0f); }

// One-pole low-pass; a cutoff per sample lets sweeps darken a sound as it dies.
struct LowPass {
  float y = 0;
  float Step(float x, float cutoff_hz) {
    float a = 1 - std::exp(-2 * kPi * cutoff_hz / kSampleRate);
    y += a * (x - y);
    return y;
  }
};

// A few feedback delays: the room the shot is fired in.
void Reverb(std::vector<float>& s, float mix, float decay) {
  const int delays[] = {1116, 1188, 1277, 1356};
  std::vector<float> wet(s.size(), 0.0f);
  for (int d : delays) {
    std::vector<float> buf(s.size(), 0.0f);
    for (size_t i = 0; i < s.size(); ++i) {
      float fb = i >= size_t(d) ? buf[i - d] * decay : 0;
      buf[i] = s[i] + fb;
      wet[i] += buf[i] * 0.25f;
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1 - mix) + wet[i] * mix;
}

// Short fades at both ends so that no clip starts or stops with a click, then scales
// the loudest sample to `peak`.
void Finish(std::vector<float>& s, float peak) {
  const auto in = size_t(0.003f * kSampleRate), out = size_t(0.02f * kSampleRate);
  for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= float(i) / in;
  for (size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / out;
  float m = 1e-6f;
  for (float v : s) m = std::max(m, std::fabs(v));
  for (float& v : s) v *= peak / m;
}

std::vector<float> Gunshot(uint64_t seed, float length, float body_hz, float bright, float room) {
  Rng rng(seed);
  std::vector<float> s = Silence(length);
  LowPass lp, lp2;
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kSampleRate;
    float crack = (rng.Uniform() * 2 - 1) * std::exp(-t * 60);
    float blast = (rng.Uniform() * 2 - 1) * std::exp(-t * 9);
    float freq = body_hz * (1 + 2.5f * std::exp(-t * 40));
    phase += 2 * kPi * freq / kSampleRate;
    float thump = std::sin(phase) * std::exp(-t * 14);
    float noise = lp.Step(crack * 1.2f + blast * 0.7f, bright * std::exp(-t * 6) + 300);
    s[i] = noise * 1.4f + thump * 0.9f + lp2.Step(blast, 600) * 0.6f;
  }
  Reverb(s, room, 0.55f);
  Finish(s, 0.95f);
  return s;
}

std::vector<float> Reload() {
  Rng rng(31);
  std::vector<float> s = Silence(0.62f);
  // Magazine out, magazine in, slide racked: three metallic clicks.
  const float at[] = {0.02f, 0.2f, 0.38f, 0.45f};
  const float ring[] = {2400, 1800, 3100, 2600};
  const float loud[] = {0.6f, 1.0f, 0.8f, 0.9f};
  for (int c = 0; c < 4; ++c) {
    auto start = size_t(at[c] * kSampleRate);
    LowPass lp;
    for (size_t i = start; i < s.size(); ++i) {
      float t = float(i - start) / kSampleRate;
      float env = std::exp(-t * 70);
      if (env < 1e-4f) break;
      float n = lp.Step(rng.Uniform() * 2 - 1, 5000);
      s[i] += loud[c] * env * (0.6f * n + 0.5f * std::sin(2 * kPi * ring[c] * t) * std::exp(-t * 30));
    }
  }
  Reverb(s, 0.15f, 0.4f);
  Finish(s, 0.8f);
  return s;
}

std::vector<float> Chainsaw() {
  Rng rng(41);
  std::vector<float> s = Silence(0.5f);
  LowPass lp;
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kSampleRate;
    // A two-stroke engine near full throttle, its pitch wobbling under load.
    float f = 118 + 14 * std::sin(2 * kPi * 7 * t) + 6 * std::sin(2 * kPi * 13 * t);
    phase += f / kSampleRate;
    float saw = 2 * (phase - std::floor(phase)) - 1;
    float pulse = std::tanh(4 * saw + 0.3f * (rng.Uniform() * 2 - 1));
    float chain = lp.Step(rng.Uniform() * 2 - 1, 3500) * (0.5f + 0.5f * std::sin(2 * kPi * 55 * t));
    s[i] = 0.7f * pulse + 0.45f * chain;
  }
  LowPass tone;
  for (float& v : s) v = tone.Step(v, 2600);
  Finish(s, 0.85f);
  return s;
}

std::vector<float> Explosion(uint64_t seed, float length, float depth, bool whoosh) {
  Rng rng(seed);
  std::vector<float> s = Silence(length);
  LowPass lp1, lp2, crack_lp;
  float brown = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kSampleRate;
    float boom_t = whoosh ? std::max(0.0f, t - 0.6f) : t;
    float n = rng.Uniform() * 2 - 1;
    brown = std::clamp(brown + n * 0.08f, -1.0f, 1.0f) * 0.998f;
    float env = (whoosh && t < 0.6f) ? 0.0f : std::exp(-boom_t * depth) * (1 - std::exp(-boom_t * 80));
    float rumble = lp1.Step(brown, 180 + 600 * std::exp(-boom_t * 3)) * env * 3;
    float roar = lp2.Step(n, 900 * std::exp(-boom_t * 1.5f) + 120) * env;
    float crackle = 0;
    if (rng.Uniform() < 0.004f * env) crackle = (rng.Uniform() * 2 - 1) * 2;
    crackle = crack_lp.Step(crackle, 3000);
    float pre = 0;
    if (whoosh && t < 0.62f) pre = lp2.Step(n, 200 + 3000 * t) * (t / 0.62f) * 0.6f;
    s[i] = rumble + roar * 0.8f + crackle * env + pre;
  }
  Reverb(s, 0.3f, 0.6f);
  Finish(s, 0.95f);
  return s;
}

std::vector<float> Blip(float f0, float f1, float length) {
  std::vector<float> s = Silence(length);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kSampleRate, u = t / length;
    float f = f0 * std::pow(f1 / f0, u);
    phase += 2 * kPi * f / kSampleRate;
    float env = std::sin(kPi * std::min(1.0f, u * 1.2f));
    s[i] = env * (std::sin(phase) * 0.8f + 0.2f * std::sin(2 * phase));
  }
  Finish(s, 0.6f);
  return s;
}

}  // namespace

std::vector<Clip> MakeClips() {
  return {
      {data_names::kShootSound, Gunshot(11, 0.45f, 70, 6000, 0.25f)},
      {data_names::kIncomingFireSound, Gunshot(12, 0.6f, 55, 2800, 0.4f)},
      {data_names::kReloadSound, Reload()},
      {data_names::kChainsawSound, Chainsaw()},
      {data_names::kBigExplosionSound, Explosion(21, 2.2f, 2.2f, false)},
      {data_names::kNukeSound, Explosion(22, 3.4f, 1.1f, true)},
      {data_names::kMenuUpSound, Blip(420, 960, 0.11f)},
      {data_names::kMenuDownSound, Blip(900, 380, 0.11f)},
  };
}

void WriteSounds(const std::string& data_dir) {
  for (const Clip& clip : MakeClips()) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::string path = data_dir + clip.name;
    std::unique_ptr<SNDFILE, SndCloser> f(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    if (sf_write_float(f.get(), clip.samples.data(), sf_count_t(clip.samples.size())) !=
        sf_count_t(clip.samples.size()))
      throw std::runtime_error(path + ": cannot write samples");
  }
}

}  // namespace plink::art
