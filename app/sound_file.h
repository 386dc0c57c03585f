// The sound files of the Data folder, checked before the mixer sees them: a regular WAV
// file of bounded size whose sound, once converted to the mixer's format, fits in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plink {

/// The largest sound file the game reads (its own are well under 1 MB).
inline constexpr size_t kLargestSoundFile = size_t{16} << 20;
/// The most memory a sound may take once converted to the mixer's format: about three
/// minutes of CD sound. A small file can claim far more (1 MB of sound at 1 Hz).
inline constexpr uint64_t kLargestDecodedSound = uint64_t{32} << 20;

/// The format the mixer plays, which every sound is converted to when it is loaded.
struct MixerFormat {
  int rate = 44100;
  int channels = 2;
  int bytesPerSample = 2;
};

/// What a WAV file's header says about its sound.
struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bitsPerSample = 0;
  uint64_t frames = 0;  ///< in the data that is there, whatever the header claims
};

/// Reads the RIFF chunks of a WAV file: its format and the length of its sound. Nothing,
/// with the reason in `why`, for anything else (another kind of sound, a compressed WAV,
/// a header that makes no sense, no sound data).
std::optional<WavFormat> ReadWavFormat(std::string_view bytes, std::string& why);

/// The bytes the sound takes once converted to `mixer`'s format.
uint64_t DecodedSize(const WavFormat& format, const MixerFormat& mixer);

/// The bytes of a sound file fit for the mixer: a regular file (nothing waited on), no
/// larger than kLargestSoundFile, a WAV whose decoded size is within kLargestDecodedSound.
/// Nothing, with "PATH: reason" in `why`, otherwise.
std::optional<std::string> ReadSoundFile(const std::string& path, const MixerFormat& mixer, std::string& why);

}  // namespace plink
