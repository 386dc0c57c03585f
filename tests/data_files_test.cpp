// Every kind of file the game reads from its Data folder and its assets, in the forms a
// careless or hostile folder may hold: each is refused with a reason, at once, and before
// anything large is made from it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "app/sound_file.h"
#include "foundation/data_file.h"
#include "foundation/picture.h"
#include "foundation/seq_file.h"
#include "tests/test_support.h"

namespace plink {
namespace {

namespace fs = std::filesystem;

std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<int>(v & 0xFFFF)) + Le16(static_cast<int>(v >> 16)); }
std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xFF), static_cast<char>(v >> 8 & 0xFF),
          static_cast<char>(v & 0xFF)};
}

/// A GIF of one image with a 2-colour table; `before` goes in front of the image. Its
/// pixel data is whole up to 64 x 64 pixels, a stub for larger ones (refused by their size).
std::string Gif(int w, int h, const std::string& before = "") {
  const std::string pixels = w * h <= 64 * 64 ? test::GifPixelData(w * h) : std::string("\x02\x02\x4C\x01\x00", 5);
  return "GIF89a" + Le16(w) + Le16(h) + std::string("\x80\x00\x00", 3) + std::string("\x00\x00\x00\xFF\xFF\xFF", 6) +
         before + "\x2C" + Le16(0) + Le16(0) + Le16(w) + Le16(h) + std::string(1, '\0') + pixels + ";";
}

/// Pixel data whose first end code comes before the image is whole, and that SDL_image
/// 2.6.3's decoder read on past that code: it built a table entry whose prefixes run in a
/// circle and pushed pixels forever, out of its stack and over the heap. Code size 5: end
/// code, then 63, 35, 0, twenty-five 0s, 36 and 0 (6 bits each), 63 (7 bits).
std::string CircularTableGif(bool colourTable) {
  std::string g =
      "GIF89a" + Le16(43) + Le16(10802) + std::string(colourTable ? "\x80" : "\x00", 1) + std::string(2, '\0');
  if (colourTable) g += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
  g += std::string("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);  // transparent index 0
  g += "\x2C" + Le16(0) + Le16(0) + Le16(43) + Le16(42) + std::string(1, '\0') + std::string(1, '\x05');
  const std::string codes("\xE1\x3F\x02", 3);  // 33, 63, 35, 0 in 6 bits each
  g += std::string(1, '\x19') + codes + std::string(19, '\0') + std::string("\x09\xFC\x00", 3);
  return g + std::string(1, '\0') + ";";
}

/// The start of a PNG: its signature and header chunk (the rest does not matter here).
std::string PngHead(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
         std::string("\x08\x06\x00\x00\x00", 5) + Be32(0) + Be32(0) + "IDAT";
}

/// A WAV of 16-bit samples: `dataBytes` of silence at `rate`.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes, uint16_t format = 1) {
  std::string fmt =
      Le16(format) + Le16(channels) + Le32(rate) + Le32(rate * channels * 2) + Le16(channels * 2) + Le16(16);
  return "RIFF" + Le32(36 + dataBytes) + "WAVE" + "fmt " + Le32(16) + fmt + "data" + Le32(dataBytes) +
         std::string(dataBytes, '\0');
}

/// A real GIF with one byte of its compressed pixels changed: SDL_image 2.6.3's decoder
/// writes through a null pointer on it (found by fuzzing).
const std::string kDamagedPixels(
    "\x47\x49\x46\x38\x39\x61\x2b\x00\x2a\x00\xf4\x00\x00\x47\x70\x4c\x6a\x4a\x47\x64\x20\x1d\x7d\x55\x50\x7f\x56\x51"
    "\x5e\x1e\x1b\x6c\x2e\x2a\x62\x1f\x1c\x77\x50\x4b\x61\x1f\x1c\x67\x21\x1e\x56\x1a\x17\x72\x3f\x3b\x50\x1a\x18\x55"
    "\x19\x18\x5a\x1c\x19\x75\x41\x3d\x59\x1b\x19\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x21\xf9\x04"
    "\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x2b\x00\x2a\x00\x00\x05\x49\x20\x20\x8e\x64\x69\x9e\x68\xaa\xae\x6c\xeb"
    "\xbe\x70\x2c\xcf\x74\x6d\xdf\x2b\x82\xc7\x44\xb2\xc3\x90\xc2\xef\x65\x78\x0c\x5d\x82\xc5\xb1\x75\x70\x2c\x57\x03"
    "\xc5\xe1\xa9\x62\x44\x1a\x54\x55\x20\xfe\xed\x7a\xbf\xe0\xb0\x78\x4c\x2e\x9b\xcf\xe8\xb4\x7a\xcd\x6e\xbb\xdf\xf0"
    "\xb8\x7c\x4e\x97\x85\x00\x00\x3b",
    204);

enum class Kind { Picture, Sound, TextData };

/// Reads `path` as the game reads a file of that kind; "" when it is taken, else the reason.
std::string Refusal(Kind kind, const std::string& path) {
  try {
    switch (kind) {
      case Kind::Picture: {
        PictureStore store({fs::path(path).parent_path().string()});
        const Picture p = store.Load(path);
        if (p.image()->surface() != nullptr) return "";
        // A GIF is decoded when it is first drawn, and one that fails then shows nothing,
        // with its reason on standard error: the same reading again throws that reason.
        SDL_FreeSurface(LoadPictureFile(path));
        return "not drawn";
      }
      case Kind::Sound: {
        std::string why;
        return ReadSoundFile(path, MixerFormat{}, why) ? "" : why;
      }
      case Kind::TextData: SeqReader::Open(path); return "";
    }
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(DataFiles, EveryKindIsARegularFileOfBoundedSizeCheckedBeforeItIsDecoded) {
  const fs::path dir = test::ScratchFolder();
  auto file = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  auto link = [&](const std::string& name, const char* to) {
    fs::create_symlink(to, dir / name);
    return (dir / name).string();
  };
  auto fifo = [&](const std::string& name) {
    EXPECT_EQ(mkfifo((dir / name).c_str(), 0644), 0);
    return (dir / name).string();
  };
  auto sparse = [&](const std::string& name, const std::string& start, off_t size) {
    std::ofstream(dir / name, std::ios::binary) << start;
    fs::resize_file(dir / name, static_cast<uintmax_t>(size));
    return (dir / name).string();
  };
  const off_t gigabyte = off_t{1} << 30;
  struct Case {
    const char* what;
    Kind kind;
    std::string path;
    std::string reason;  ///< "" when the file is taken
  };
  const Case cases[] = {
      // The well-formed ones are taken, so the refusals below are not refusals of everything.
      {"a GIF", Kind::Picture, file("fine.gif", Gif(4, 3)), ""},
      {"a PNG", Kind::Picture, (test::WritePicture(dir / "fine.png", 5, 6, 0x102030), (dir / "fine.png").string()), ""},
      {"a WAV", Kind::Sound, file("fine.wav", Wav(22050, 1, 4000)), ""},
      {"a scene part", Kind::TextData, file("fine.dat", "Plinkerton\r\n 1 \r\n"), ""},

      {"a picture that is /dev/zero", Kind::Picture, link("zero.gif", "/dev/zero"), "not a regular file"},
      {"a picture that is /dev/urandom", Kind::Picture, link("random.png", "/dev/urandom"), "not a regular file"},
      {"a picture that is a pipe", Kind::Picture, fifo("pipe.gif"), "not a regular file"},
      {"a picture of 1 GB", Kind::Picture, sparse("huge.gif", Gif(4, 3), gigabyte), "larger than"},
      {"a stray byte in front of a GIF's image of 40000 x 40000", Kind::Picture,
       file("stray.gif", Gif(40000, 40000, "x")), "a stray byte"},
      {"a GIF of 40000 x 40000", Kind::Picture, file("wide.gif", Gif(40000, 40000)), "larger than any picture"},
      {"PNG data of 30000 x 30000 in a .gif", Kind::Picture, file("png.gif", PngHead(30000, 30000)),
       "larger than any picture"},
      {"a PNG without its header", Kind::Picture, file("headless.png", PngHead(10, 10).substr(0, 20)),
       "size cannot be read"},
      {"a GIF cut in its image data", Kind::Picture, file("cut.gif", Gif(4, 3).substr(0, 33)), "cut short"},
      {"a GIF cut after its descriptor", Kind::Picture, file("cut2.gif", Gif(4, 3).substr(0, 29)), "cut short"},
      {"a GIF whose compressed pixels crash the decoder", Kind::Picture, file("lzw.gif", kDamagedPixels),
       "pixel data is damaged"},
      // Both crashed the game when SDL_image decoded its GIFs (a segmentation fault).
      {"pixel data that runs on past its end code, no colour table", Kind::Picture,
       file("circle.gif", CircularTableGif(false)), "without a colour table"},
      {"pixel data that runs on past its end code", Kind::Picture, file("circle2.gif", CircularTableGif(true)),
       "giflib cannot decode it"},
      // SDL_image 2.6.3 reads every image of a GIF, and takes a stray ',' for the start of one:
      // a second image of 63480 x 2295 with a code size of 245 made it write through a null
      // pointer (found by fuzzing).
      {"a GIF with a second image after its own", Kind::Picture,
       file("two.gif", Gif(4, 3).substr(0, Gif(4, 3).size() - 1) + "\x2C" + Le16(0x82C) + Le16(0x808) + Le16(0xF7F8) +
                           Le16(0x8F7) + std::string("\x04\xF5\x00;", 4)),
       "more than one image"},
      {"a GIF with stray bytes after its image", Kind::Picture,
       file("after.gif", Gif(4, 3).substr(0, Gif(4, 3).size() - 1) + "\x08\x08;"), "a stray byte after its image"},
      {"a GIF without its trailer", Kind::Picture, file("end.gif", Gif(4, 3).substr(0, Gif(4, 3).size() - 1)),
       "cut short"},
      {"a BMP", Kind::Picture, file("old.bmp", "BM" + std::string(60, '\0')), "not a GIF or PNG"},
      {"a missing picture", Kind::Picture, (dir / "absent.gif").string(), "No such file or directory"},

      {"a sound that is /dev/zero", Kind::Sound, link("zero.wav", "/dev/zero"), "not a regular file"},
      {"a sound that is /dev/urandom", Kind::Sound, link("random.wav", "/dev/urandom"), "not a regular file"},
      {"a sound that is a pipe", Kind::Sound, fifo("pipe.wav"), "not a regular file"},
      {"a sound of 1 GB", Kind::Sound, sparse("huge.wav", Wav(44100, 2, 16), gigabyte), "larger than"},
      {"1 MB of sound at 1 Hz", Kind::Sound, file("slow.wav", Wav(1, 1, 1 << 20)), "once converted"},
      {"a sound that claims more samples than it holds", Kind::Sound,
       file("claims.wav", Wav(44100, 2, 64).substr(0, 60)), "cut short"},
      {"a compressed WAV", Kind::Sound, file("adpcm.wav", Wav(44100, 2, 64, 2)), "compressed"},
      // SDL counts the samples in blocks: blocks of 1 byte made it decode twice the sound
      // the check counted (found by fuzzing).
      {"a WAV whose blocks are smaller than its frames", Kind::Sound,
       file("align.wav", Wav(22050, 1, 64).replace(32, 2, Le16(1))), "makes no sense"},
      // SDL reads the first format chunk: the check took the last, and a second at the
      // mixer's rate hid 1 MB of sound at 1 Hz (found by fuzzing).
      {"a WAV with a second format chunk", Kind::Sound,
       file("twofmt.wav", Wav(1, 1, 1 << 20).insert(36, Wav(44100, 1, 0).substr(12, 24))), "two format chunks"},
      {"an Ogg file", Kind::Sound, file("music.wav", "OggS" + std::string(100, '\0')), "not a WAV"},

      {"a scene part that is /dev/zero", Kind::TextData, link("zero.dat", "/dev/zero"), "not a regular file"},
      {"a scene part that is a pipe", Kind::TextData, fifo("pipe.dat"), "not a regular file"},
      {"a scene part of 1 GB", Kind::TextData, sparse("huge.dat", "Plinkerton\r\n", gigabyte), "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto start = std::chrono::steady_clock::now();
    const std::string why = Refusal(c.kind, c.path);
    if (c.reason.empty()) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
      EXPECT_NE(why.find(c.path), std::string::npos) << why;  // the message names the file
    }
    // Refused by its size or kind, not after reading a gigabyte (which takes seconds).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

TEST(DataFiles, TheSizeLimitHoldsForAFileThatGrowsWhileItIsRead) {
  const fs::path dir = test::ScratchFolder();
  std::ofstream(dir / "part.dat", std::ios::binary) << std::string(1000, 'x');
  EXPECT_EQ(ReadDataFile((dir / "part.dat").string(), 1000).size(), 1000u);
  try {
    ReadDataFile((dir / "part.dat").string(), 999);
    ADD_FAILURE() << "read";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::TooLarge);
  }
}

TEST(DataFiles, TheDecodedSizeOfASoundIsWhatTheMixerMakesOfIt) {
  struct Case {
    std::string bytes;
    uint64_t decoded;
  };
  const Case cases[] = {
      {Wav(44100, 2, 4000), 4000},          // the mixer's own format: as it is
      {Wav(22050, 1, 4000), 4000 * 2 * 2},  // half the rate, one channel
      {Wav(1, 1, 2), 44100 * 4},            // one sample a second
  };
  for (const Case& c : cases) {
    std::string why;
    const auto format = ReadWavFormat(c.bytes, why);
    ASSERT_TRUE(format) << why;
    EXPECT_EQ(DecodedSize(*format, MixerFormat{}), c.decoded);
  }
}

TEST(DataFiles, TheGamesOwnSoundsPassItsChecks) {
  if (!test::kGeneratedData) GTEST_SKIP() << test::kNoGeneratedData;
  for (const char* name : {"Shoot.wav", "Shoot2.wav", "Reload.wav", "Chainsaw.wav", "bigexplosion.wav", "nuke.wav",
                           "menuup.wav", "menudown.wav"}) {
    SCOPED_TRACE(name);
    std::string why;
    const std::optional<std::string> bytes =
        ReadSoundFile(std::string(PLINK_RUNTIME_DIR) + "/Data/" + name, MixerFormat{}, why);
    ASSERT_TRUE(bytes) << why;
    const auto format = ReadWavFormat(*bytes, why);
    ASSERT_TRUE(format) << why;
    EXPECT_EQ(format->rate, 44100);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->bitsPerSample, 16);
  }
}

}  // namespace
}  // namespace plink
