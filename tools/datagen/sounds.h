// The eight sound clips, synthesised: shots, reload, chainsaw, explosions, menu blips.
#pragma once

#include <string>
#include <vector>

namespace plink::art {

constexpr int kSampleRate = 22050;

/// One clip as samples in -1..1 (mono).
struct Clip {
  std::string name;
  std::vector<float> samples;
};

/// Every clip the game plays, by file name.
std::vector<Clip> MakeClips();

/// Writes the clips as 16-bit mono WAV files into `data_dir`.
void WriteSounds(const std::string& data_dir);

}  // namespace plink::art
