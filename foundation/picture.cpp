#include "foundation/picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "formats/data_file.h"
#include "foundation/picture_decode.h"

namespace plink {

namespace {

/// How much of a picture file is read to measure it: a GIF's blocks in front of its pixels
/// are 13 bytes, a colour table of up to 768, an extension or two, the image descriptor
/// and the code size (800 bytes in the game's own).
constexpr size_t kPictureStart = 1024;
/// Read the whole file.
constexpr size_t kWhole = kLargestPictureFile + 1;

/// The first `count` bytes of a picture file: PictureError when the file cannot be read
/// (nothing waits on a pipe, nothing larger than kLargestPictureFile is read).
std::string ReadPictureBytes(const std::string& file, size_t count) {
  try {
    return ReadDataFileStart(file, kLargestPictureFile, count);
  } catch (const FileError& e) {
    throw PictureError("Cannot load the picture " + std::string(e.what()));
  }
}

}  // namespace

SDL_Surface* LoadPictureFile(const std::string& path) {
  return DecodePicture(CheckPicture(ReadPictureBytes(path, kWhole), path), path);
}

Image::Image(std::string name, SDL_Surface* surface)
    : name_(std::move(name)), surface_(surface), width_(surface->w), height_(surface->h) {}

Image::Image(std::string name, std::string file, int width, int height)
    : name_(std::move(name)), file_(std::move(file)), width_(width), height_(height) {}

Image::~Image() { SDL_FreeSurface(surface_); }

SDL_Surface* Image::surface() const {
  if (surface_ != nullptr || file_.empty()) return surface_;
  const std::string file = std::exchange(file_, std::string());  // one try only
  try {
    // Its header was checked when it was measured; the decoder checks the rest as it goes,
    // and that the picture is still the size it was measured at.
    surface_ = DecodePicture(
        CheckedPicture{{PictureHeader::Kind::Gif, width_, height_}, ReadPictureBytes(file, kWhole)}, file);
  } catch (const PictureError& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
  }
  return surface_;
}

const std::string& Picture::name() const {
  static const std::string kNone;
  return image_ ? image_->name() : kNone;
}

PictureStore::PictureStore(std::vector<std::string> roots) : folders_(std::move(roots)) {
  for (const std::string& r : folders_) {
    std::string n = Normal(r);
    if (!n.empty() && n.back() != '/') n.push_back('/');
    roots_.push_back(std::move(n));
  }
}

std::string PictureStore::Normal(const std::string& path) const {
  return std::filesystem::path(HostPath(path, folders_)).lexically_normal().generic_string();
}

PictureStore::~PictureStore() = default;

std::string PictureStore::RelativeName(const std::string& path) const {
  for (const std::string& root : roots_) {
    if (path.size() > root.size() && path.compare(0, root.size(), root) == 0) return path.substr(root.size());
  }
  return path;
}

Picture PictureStore::Load(const std::string& path) {
  if (path.empty()) return {};
  // The game asks for the same few hundred names again and again (every frame of an
  // animation, every tick): each is made into a file name once.
  if (auto asked = byName_.find(path); asked != byName_.end()) return asked->second;
  const std::string key = Normal(path);
  if (auto found = cache_.find(key); found != cache_.end()) return byName_.emplace(path, found->second).first->second;
  Picture loaded = LoadFile(key);
  byName_.emplace(path, loaded);
  return loaded;
}

Picture PictureStore::LoadFile(const std::string& key) {
  // A GIF is measured now, from its start, and decoded when it is first drawn: most are
  // never drawn in a short run, and a headless run draws hardly any. Its bytes are not kept
  // meanwhile.
  CheckedPicture start{{}, ReadPictureBytes(key, kPictureStart)};
  bool whole = start.bytes.size() < kPictureStart;
  try {
    start.header = CheckPictureHeader(start.bytes, key);
  } catch (const PictureError&) {
    if (whole) throw;
    // Blocks in front of the image longer than the start read (or a damaged file): the
    // whole file tells.
    start.bytes = ReadPictureBytes(key, kWhole);
    whole = true;
    start.header = CheckPictureHeader(start.bytes, key);
  }
  if (start.header.kind == PictureHeader::Kind::Gif) {
    const auto image = std::make_shared<const Image>(RelativeName(key), key, start.header.width, start.header.height);
    return cache_.emplace(key, image).first->second;
  }
  if (!whole) start.bytes = ReadPictureBytes(key, kWhole);
  const auto image = std::make_shared<const Image>(RelativeName(key), DecodePicture(start, key));
  return cache_.emplace(key, image).first->second;
}

size_t PictureStore::decoded_count() const {
  return static_cast<size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.image()->decoded(); }));
}

}  // namespace plink
