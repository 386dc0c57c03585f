// Figures that tell a believable sound from a synthetic one, measured on the samples as a
// player hears them: how fast a shot strikes and how its room dies away, where its energy
// sits in the spectrum, how many separate clicks a reload has and how alike they are, how
// steadily an engine runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/datagen/sound_dsp.h"

namespace plink::art {

/// Milliseconds from the first sample at a tenth of the peak to the peak.
double RiseMs(const Signal& s);
/// How far the level (1 ms RMS) has fallen 20 ms after its loudest moment, in dB.
double DropDb20(const Signal& s);
/// The strongest echo in a sound's tail: the largest correlation between the tail and
/// itself 20 to 80 ms later. The tail (from 20 ms after the peak until 40 dB below that)
/// is evened out to a steady level and whitened by linear prediction first, so that what
/// is left is what repeats (echo loops flutter), not the colour or the decay of the room.
double TailCorrelation(const Signal& s);

/// The energy-weighted mean frequency of the whole sound, in Hz.
double SpectralCentre(const Signal& s);
/// The share (0..1) of the energy of samples [from, to) between two frequencies.
double EnergyShare(const Signal& s, size_t from, size_t to, double low_hz, double high_hz);

/// Where separate clicks start (1 ms blocks of the sound above `high_pass_hz` that leap
/// 9 dB over the level just before, at least 12 ms after the last start), in samples.
std::vector<size_t> Transients(const Signal& s, double high_pass_hz);
/// The largest correlation between the spectra of the first 20 ms of any two transients.
double LargestSpectralCorrelation(const Signal& s, const std::vector<size_t>& starts);
/// The least a transient falls (dB below its loudest millisecond) within 25 ms of its
/// start, or before the next one starts.
double LeastDropWithin25Ms(const Signal& s, const std::vector<size_t>& starts, double high_pass_hz);

/// An engine's cycles, followed one by one by matching each against the next.
struct Cycles {
  double hz = 0;      ///< the mean firing rate
  double jitter = 0;  ///< RMS of the change of period from one cycle to the next, over the mean
  size_t count = 0;
};
Cycles EngineCycles(const Signal& s, double low_hz, double high_hz);
/// The level of the last 50 ms against the whole sound's, in dB.
double EndLevelDb(const Signal& s);
/// The largest change from one sample to the next (full scale 1).
double LargestStep(const Signal& s);

}  // namespace plink::art
