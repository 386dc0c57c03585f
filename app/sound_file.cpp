#include "app/sound_file.h"

#include <algorithm>

#include "formats/data_file.h"

namespace plink {

namespace {

uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
/// Far above any sound card's rate: a higher one is a damaged header.
constexpr uint32_t kHighestRate = 768000;

}  // namespace

std::optional<WavFormat> ReadWavFormat(std::string_view bytes, std::string& why) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    why = "not a WAV sound";
    return std::nullopt;
  }
  WavFormat f;
  uint32_t rate = 0;
  uint16_t blockAlign = 0;
  bool haveFormat = false;
  uint64_t dataBytes = 0;
  bool haveData = false;
  // Chunks: a four-letter name, a length, the contents and a pad byte after an odd length.
  for (size_t at = 12; at + 8 <= bytes.size() && !haveData;) {
    const std::string_view name = bytes.substr(at, 4);
    const uint64_t length = Le32(bytes, at + 4);
    const size_t body = at + 8;
    const uint64_t there = bytes.size() - body;
    if (name == "fmt ") {
      // SDL takes the first format chunk: a second one would make the check count a
      // different sound from the one it decodes.
      if (haveFormat) {
        why = "two format chunks";
        return std::nullopt;
      }
      if (length < 16 || length > there) {
        why = "its format chunk is cut short";
        return std::nullopt;
      }
      uint16_t tag = Le16(bytes, body);
      f.channels = Le16(bytes, body + 2);
      rate = Le32(bytes, body + 4);
      blockAlign = Le16(bytes, body + 12);
      f.bitsPerSample = Le16(bytes, body + 14);
      if (tag == kExtensible && length >= 26) tag = Le16(bytes, body + 24);  // the sub-format
      if (tag != kPcm && tag != kFloat) {
        why = "a compressed WAV (format " + std::to_string(tag) + "), not plain samples";
        return std::nullopt;
      }
      haveFormat = true;
    } else if (name == "data") {
      if (!haveFormat) break;
      // The decoder would make room for what the header claims, whatever is there.
      if (length > there) {
        why = "its sound is cut short (" + std::to_string(length) + " bytes said, " + std::to_string(there) + " there)";
        return std::nullopt;
      }
      dataBytes = length;
      haveData = true;
    }
    at = static_cast<size_t>(std::min<uint64_t>(bytes.size(), body + length + (length & 1)));
  }
  if (!haveFormat) {
    why = "no format chunk before its sound";
    return std::nullopt;
  }
  const int bits = f.bitsPerSample;
  if (f.channels < 1 || f.channels > 8 || rate < 1 || rate > kHighestRate ||
      (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    why = "a format that makes no sense (" + std::to_string(f.channels) + " channels, " + std::to_string(rate) +
          " Hz, " + std::to_string(bits) + " bits)";
    return std::nullopt;
  }
  // SDL counts the sound in blocks of this size, and one smaller than a frame of samples
  // made it read (and convert) several times the sound there is.
  if (blockAlign != f.channels * bits / 8) {
    why = "a format that makes no sense (blocks of " + std::to_string(blockAlign) + " bytes for " +
          std::to_string(f.channels * bits / 8) + "-byte frames)";
    return std::nullopt;
  }
  if (!haveData) {
    why = "no sound data";
    return std::nullopt;
  }
  f.rate = static_cast<int>(rate);
  f.frames = dataBytes / static_cast<uint64_t>(f.channels * bits / 8);
  return f;
}

uint64_t DecodedSize(const WavFormat& format, const MixerFormat& mixer) {
  // frames <= 2^32 and rates < 2^31: the product stays far inside 64 bits.
  const uint64_t frames = (format.frames * static_cast<uint64_t>(mixer.rate) + static_cast<uint64_t>(format.rate) - 1) /
                          static_cast<uint64_t>(format.rate);
  return frames * static_cast<uint64_t>(mixer.channels * mixer.bytesPerSample);
}

std::optional<std::string> ReadSoundFile(const std::string& path, const MixerFormat& mixer, std::string& why) {
  std::string bytes;
  try {
    bytes = ReadDataFile(path, kLargestSoundFile);
  } catch (const FileError& e) {
    why = e.what();
    return std::nullopt;
  }
  const std::optional<WavFormat> format = ReadWavFormat(bytes, why);
  if (!format) {
    why = path + ": " + why;
    return std::nullopt;
  }
  if (const uint64_t size = DecodedSize(*format, mixer); size > kLargestDecodedSound) {
    why = path + ": " + std::to_string(format->frames) + " samples at " + std::to_string(format->rate) + " Hz take " +
          std::to_string(size >> 20) + " MB once converted, more than any sound of the game";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace plink
