// The game decodes its GIFs with giflib; SDL_image did before, and the game's pictures,
// replays and screenshots were made with that. Every picture of the generated Data folder
// and the built-in assets decodes to the same surface with both: size, pixel format,
// palette, colour key and pixels. So do some of them changed the ways the generator never
// writes but a GIF may be: interlaced, with the colour table in the image, a colour key
// added or taken away, the image at an offset on a larger screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data_file.h"
#include "foundation/picture_decode.h"
#include "tests/test_support.h"

namespace plink {
namespace {

namespace fs = std::filesystem;

struct SurfaceFreer {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

Surface BySdlImage(const std::string& bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface decoded(IMG_LoadGIF_RW(source));  // which leaves its source open
  SDL_RWclose(source);
  return decoded;
}

Surface ByTheGame(const std::string& bytes, const std::string& name) {
  return Surface(DecodePicture(CheckPicture(bytes, name), name));
}

/// Where a GIF's parts are: its global colour table's length, its graphic control
/// extensions and its image descriptor.
struct GifParts {
  size_t globalTable = 0;
  std::vector<size_t> controls;
  size_t descriptor = 0;
};

GifParts Parts(const std::string& b) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(b.at(i)); };
  GifParts p;
  if ((byte(10) & 0x80) != 0) p.globalTable = size_t{3} << ((byte(10) & 0x07) + 1);
  size_t at = 13 + p.globalTable;
  while (byte(at) == 0x21) {
    if (byte(at + 1) == 0xF9) p.controls.push_back(at);
    at += 2;
    while (byte(at) != 0) at += byte(at) + 1u;
    ++at;
  }
  EXPECT_EQ(byte(at), 0x2C);
  p.descriptor = at;
  return p;
}

void Put16(std::string& b, size_t at, int v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}

/// The picture as the generator made it, and changed in the ways listed above.
std::vector<std::pair<std::string, std::string>> Variants(const std::string& b) {
  const GifParts p = Parts(b);
  std::vector<std::pair<std::string, std::string>> v{{"as made", b}};

  std::string interlaced = b;
  interlaced[p.descriptor + 9] = static_cast<char>(interlaced[p.descriptor + 9] | 0x40);
  v.emplace_back("interlaced", interlaced);

  std::string offset = b;
  Put16(offset, 6, (b[6] & 0xFF) + ((b[7] & 0xFF) << 8) + 17);
  Put16(offset, 8, (b[8] & 0xFF) + ((b[9] & 0xFF) << 8) + 9);
  Put16(offset, p.descriptor + 1, 11);
  Put16(offset, p.descriptor + 3, 5);
  v.emplace_back("at an offset on a larger screen", offset);

  if (p.globalTable > 0) {
    // The image brings its own table, the picture's; the screen's global one is another.
    std::string local = b;
    for (size_t i = 13; i < 13 + p.globalTable; ++i) local[i] = static_cast<char>(~local[i]);
    local[p.descriptor + 9] = static_cast<char>(local[p.descriptor + 9] | 0x80 | (b[10] & 0x07));
    local.insert(p.descriptor + 10, b.substr(13, p.globalTable));
    v.emplace_back("a colour table of its own in the image", local);
  }

  std::string key = b;
  if (p.controls.empty()) {
    key.insert(p.descriptor, std::string("\x21\xF9\x04\x01\x00\x00\x05\x00", 8));
  } else {
    // Its transparent colour taken away, or one given to it.
    const size_t flags = p.controls.back() + 3;
    key[flags] = static_cast<char>(key[flags] ^ 0x01);
    key[flags + 3] = '\x07';
  }
  v.emplace_back("its colour key changed", key);
  return v;
}

/// The differences between two decoded pictures, "" when there are none.
std::string Differences(const SDL_Surface* ours, const SDL_Surface* reference) {
  if (ours->w != reference->w || ours->h != reference->h) {
    return "size " + std::to_string(ours->w) + " x " + std::to_string(ours->h) + ", not " +
           std::to_string(reference->w) + " x " + std::to_string(reference->h);
  }
  if (ours->format->format != reference->format->format) return "pixel format";
  const SDL_Palette* a = ours->format->palette;
  const SDL_Palette* b = reference->format->palette;
  if (a == nullptr || b == nullptr || a->ncolors != b->ncolors) return "palette size";
  for (int i = 0; i < a->ncolors; ++i) {
    const SDL_Color x = a->colors[i], y = b->colors[i];
    if (x.r != y.r || x.g != y.g || x.b != y.b || x.a != y.a) return "palette entry " + std::to_string(i);
  }
  Uint32 keyA = 0, keyB = 0;
  const bool hasA = SDL_GetColorKey(const_cast<SDL_Surface*>(ours), &keyA) == 0;
  const bool hasB = SDL_GetColorKey(const_cast<SDL_Surface*>(reference), &keyB) == 0;
  if (hasA != hasB || keyA != keyB) return "colour key";
  SDL_BlendMode blendA{}, blendB{};
  SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(ours), &blendA);
  SDL_GetSurfaceBlendMode(const_cast<SDL_Surface*>(reference), &blendB);
  if (blendA != blendB) return "blend mode";
  for (int y = 0; y < ours->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(ours->pixels) + y * ours->pitch;
    const auto* rowB = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
    if (!std::equal(rowA, rowA + ours->w, rowB)) return "pixels of row " + std::to_string(y);
  }
  return "";
}

std::vector<fs::path> GifsIn(const fs::path& folder) {
  std::vector<fs::path> gifs;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".gif") gifs.push_back(entry.path());
  }
  std::sort(gifs.begin(), gifs.end());
  return gifs;
}

TEST(GifDecode, EveryPictureOfTheGameDecodesAsSdlImageDecodedIt) {
  if (!test::kGeneratedData) GTEST_SKIP() << test::kNoGeneratedData;
  const fs::path built = PLINK_RUNTIME_DIR;
  std::vector<fs::path> pictures = GifsIn(built / "Data" / "graphics");
  const std::vector<fs::path> assets = GifsIn(built / "assets");
  ASSERT_FALSE(pictures.empty());
  ASSERT_FALSE(assets.empty());
  pictures.insert(pictures.end(), assets.begin(), assets.end());
  int keyed = 0, changed = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string name = pictures[i].string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadDataFile(name, kLargestPictureFile);
    auto variants = Variants(bytes);
    // The changed ones of every tenth picture: enough pictures of every kind, and quick.
    if (i % 10 != 0) variants.resize(1);
    for (const auto& [what, gif] : variants) {
      SCOPED_TRACE(what);
      const Surface reference = BySdlImage(gif);
      ASSERT_NE(reference, nullptr) << IMG_GetError();
      const Surface ours = ByTheGame(gif, name);
      ASSERT_NE(ours, nullptr);
      EXPECT_EQ(Differences(ours.get(), reference.get()), "");
      keyed += SDL_HasColorKey(reference.get()) ? 1 : 0;
      changed += what != "as made" ? 1 : 0;
    }
  }
  // The comparison saw pictures with a colour key and the changed ones.
  EXPECT_GT(keyed, 0);
  EXPECT_GT(changed, 0);
}

}  // namespace
}  // namespace plink
