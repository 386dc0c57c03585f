#include "foundation/picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "foundation/data_file.h"
#include "foundation/picture_decode.h"

namespace plink {

namespace {

/// Reads a picture file and checks it (CheckPicture): PictureError also when the file
/// cannot be read (nothing waits on a pipe, nothing larger than kLargestPictureFile is read).
CheckedPicture ReadPicture(const std::string& file) {
  std::string bytes;
  try {
    bytes = ReadDataFile(file, kLargestPictureFile);
  } catch (const FileError& e) {
    throw PictureError("Cannot load the picture " + std::string(e.what()));
  }
  return CheckPicture(std::move(bytes), file);
}

}  // namespace

SDL_Surface* LoadPictureFile(const std::string& path) { return DecodePicture(ReadPicture(path), path); }

Image::Image(std::string name, SDL_Surface* surface)
    : name_(std::move(name)), surface_(surface), width_(surface->w), height_(surface->h) {}

Image::Image(std::string name, std::string file, int width, int height)
    : name_(std::move(name)), file_(std::move(file)), width_(width), height_(height) {}

Image::~Image() { SDL_FreeSurface(surface_); }

SDL_Surface* Image::surface() const {
  if (surface_ != nullptr || file_.empty()) return surface_;
  const std::string file = std::exchange(file_, std::string());  // one try only
  try {
    // Checked again: the file may have changed since it was measured.
    const CheckedPicture c = ReadPicture(file);
    if (c.header.width != width_ || c.header.height != height_) {
      throw PictureError("Cannot load the picture " + file + ": it changed size since it was first read");
    }
    surface_ = DecodePicture(c, file);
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
  const std::string key = Normal(path);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;

  const CheckedPicture checked = ReadPicture(key);
  // A GIF is measured now and decoded when it is first drawn: most are never drawn in a
  // short run. Its bytes are not kept meanwhile.
  if (checked.header.kind == PictureHeader::Kind::Gif) {
    const auto image =
        std::make_shared<const Image>(RelativeName(key), key, checked.header.width, checked.header.height);
    return cache_.emplace(key, image).first->second;
  }
  const auto image = std::make_shared<const Image>(RelativeName(key), DecodePicture(checked, key));
  return cache_.emplace(key, image).first->second;
}

size_t PictureStore::decoded_count() const {
  return static_cast<size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.image()->decoded(); }));
}

}  // namespace plink
