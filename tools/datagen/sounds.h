// The eight sound clips of the Data folder, and their files.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/sound_dsp.h"

namespace plink::art {

/// One clip: mono samples in -1..1 at kSampleRate.
struct Clip {
  std::string name;
  Signal samples;
};

/// Every clip the game plays, by file name.
std::vector<Clip> MakeClips();

/// Writes the clips as 16-bit mono WAV files into `data_dir`.
void WriteSounds(const std::string& data_dir);

}  // namespace plink::art
