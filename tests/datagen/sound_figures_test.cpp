// The figures the sounds are judged by, on sounds whose answer is known, and the
// generator's sounds held to them.
#include "tools/datagen/sound_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "tools/datagen/sounds.h"

namespace plink::art {
namespace {

/// A click into a decaying diffuse tail (noise), as a room gives it.
Signal DiffuseTail(uint64_t seed) {
  Rng rng(seed);
  Signal s = Silence(0.8);
  s[10] = 1;
  for (size_t i = 12; i < s.size(); ++i)
    s[i] += 0.05 * Gauss(rng) * std::exp(-6.91 * static_cast<double>(i) / kSampleRate / 0.7);
  return s;
}

TEST(SoundFigures, EchoLoopsShowInTheTailAndADiffuseRoomDoesNot) {
  const Signal diffuse = DiffuseTail(1);
  EXPECT_LT(TailCorrelation(diffuse), 0.05);
  // The same tail fed back every 55 ms at half strength: a flutter.
  Signal loop = diffuse;
  const size_t delay = 55 * kSampleRate / 1000;
  for (size_t i = delay; i < loop.size(); ++i) loop[i] += 0.5 * loop[i - delay];
  EXPECT_GT(TailCorrelation(loop), 0.2);
}

TEST(SoundFigures, RiseAndFallOfAClick) {
  Signal s = Silence(0.2);
  for (size_t i = 0; i < 441; ++i) s[100 + i] = static_cast<double>(i) / 441;  // 10 ms ramp
  for (size_t i = 541; i < s.size(); ++i) s[i] = std::exp(-static_cast<double>(i - 541) / kSampleRate * 100);
  EXPECT_NEAR(RiseMs(s), 9.0, 0.1);  // from a tenth of the peak
  // 20 ms at 100 per second is 17.4 dB.
  EXPECT_NEAR(DropDb20(s), 17.4, 0.5);
}

TEST(SoundFigures, SpectrumSharesOfTones) {
  Signal s = Silence(0.5);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    s[i] = std::sin(kTau * 1000 * t) + std::sin(kTau * 6000 * t);
  }
  EXPECT_NEAR(SpectralCentre(s), 3500, 50);
  EXPECT_NEAR(EnergyShare(s, 0, s.size(), 5000, 1e9), 0.5, 0.01);
  EXPECT_NEAR(EnergyShare(s, 0, s.size() / 2, 0, 150), 0.0, 0.01);
}

TEST(SoundFigures, ClicksAreCountedOnceAndTheirLikenessMeasured) {
  Rng rng(5);
  Signal alike = Silence(0.5), unlike = Silence(0.5);
  for (int k = 0; k < 6; ++k) {
    const auto at = static_cast<size_t>((0.02 + 0.07 * k) * kSampleRate);
    Strike(alike, at, {{3000, 0.5, 300}, {7100, 0.3, 400}}, rng);
    Strike(alike, at + 150, {{3000, 0.2, 300}, {7100, 0.1, 400}}, rng);  // its bounce, not a click of its own
    Strike(unlike, at, {{1200.0 + 900 * k, 0.5, 300}, {2900.0 + 1700 * k, 0.3, 400}}, rng);
  }
  const std::vector<size_t> a = Transients(alike, 500), u = Transients(unlike, 500);
  EXPECT_EQ(a.size(), 6u);
  EXPECT_EQ(u.size(), 6u);
  EXPECT_GT(LargestSpectralCorrelation(alike, a), 0.95);
  EXPECT_LT(LargestSpectralCorrelation(unlike, u), 0.6);
  EXPECT_GT(LeastDropWithin25Ms(unlike, u, 500), 30);
}

TEST(SoundFigures, EngineCyclesAndTheirJitter) {
  // Pops at 170 a second, each period off by a known pattern: +-2% in turn, so that one
  // period differs from the next by 4%.
  Rng rng(9);
  Signal s = Silence(0.7);
  double t = 0.001;
  for (int k = 0; t < 0.69; ++k) {
    Strike(s, static_cast<size_t>(t * kSampleRate), {{700, 1, 900}, {1900, 0.5, 1200}}, rng);
    t += (k % 2 == 0 ? 1.02 : 0.98) / 170;
  }
  s.resize(static_cast<size_t>(0.7 * kSampleRate));
  const Cycles c = EngineCycles(s, 100, 300);
  EXPECT_NEAR(c.hz, 170, 2);
  EXPECT_NEAR(c.jitter, 0.04, 0.005);
  EXPECT_GT(c.count, 100u);
  EXPECT_NEAR(EndLevelDb(s), 0, 1);
}

/// The generator's sounds meet what a player believes (figures in sound_figures.h).
TEST(SoundFigures, TheGeneratedSoundsHoldToThem) {
  std::map<std::string, Signal> clip;
  for (Clip& c : MakeClips()) clip[c.name] = std::move(c.samples);
  const auto seconds = [](const Signal& s) { return static_cast<double>(s.size()) / kSampleRate; };
  const auto above = [](const Signal& s, double hz) { return EnergyShare(s, 0, s.size(), hz, 1e9); };
  for (const char* name : {"Shoot.wav", "Shoot2.wav"}) {
    SCOPED_TRACE(name);
    const Signal& s = clip.at(name);
    EXPECT_LE(RiseMs(s), 1.0);
    EXPECT_GE(DropDb20(s), 15);
    EXPECT_LE(TailCorrelation(s), 0.05);
    EXPECT_GE(SpectralCentre(s), 1000);
    EXPECT_LE(SpectralCentre(s), 2500);
    EXPECT_LE(above(s, 5000), 0.2);
  }
  EXPECT_LT(above(clip.at("Shoot2.wav"), 3000), above(clip.at("Shoot.wav"), 3000)) << "the enemy is farther away";

  const Signal& reload = clip.at("Reload.wav");
  const std::vector<size_t> clicks = Transients(reload, 500);
  EXPECT_GE(clicks.size(), 6u);
  EXPECT_LE(LargestSpectralCorrelation(reload, clicks), 0.9);
  EXPECT_GE(LeastDropWithin25Ms(reload, clicks, 500), 30);

  const Signal& saw = clip.at("Chainsaw.wav");
  const Cycles engine = EngineCycles(saw, 100, 300);
  EXPECT_GE(engine.hz, 150);
  EXPECT_LE(engine.hz, 200);
  EXPECT_GE(engine.jitter, 0.01);
  EXPECT_LE(engine.jitter, 0.05);
  EXPECT_GE(seconds(saw), 0.6);
  EXPECT_LE(std::fabs(EndLevelDb(saw)), 3);

  for (const char* name : {"bigexplosion.wav", "nuke.wav"}) {
    SCOPED_TRACE(name);
    const Signal& s = clip.at(name);
    EXPECT_LE(RiseMs(s), 5);
    EXPECT_GE(EnergyShare(s, 0, kSampleRate / 2, 0, 150), 0.3);
    size_t impacts = 0;
    for (size_t at : Transients(s, 1000)) impacts += at >= static_cast<size_t>(0.3 * kSampleRate) ? 1 : 0;
    EXPECT_GE(impacts, 20u);
  }
}

}  // namespace
}  // namespace plink::art
