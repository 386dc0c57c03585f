#include "foundation/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "foundation/data_file.h"
#include "foundation/picture_file.h"

namespace plink {

namespace {

/// Keep palette pictures as they are (a quarter of the memory); their transparent colour
/// is already a colour key. Anything else is blended through its alpha channel.
void SetBlending(SDL_Surface* decoded) {
  if (decoded->format->BitsPerPixel != 8) SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
}

std::string TooLarge(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than any picture the game shows";
}

/// A picture file's bytes and what its header says they decode to.
struct CheckedPicture {
  PictureHeader header;
  std::string bytes;
};

/// Reads a picture file and checks its header: PictureError when the file cannot be read
/// (nothing waits on a pipe, nothing larger than kLargestPictureFile is read), is no GIF
/// or PNG, is damaged in front of its pixels or claims more than kLargestPicture.
CheckedPicture ReadPicture(const std::string& file) {
  const std::string cannot = "Cannot load the picture " + file + ": ";
  CheckedPicture c;
  try {
    c.bytes = ReadDataFile(file, kLargestPictureFile);
  } catch (const FileError& e) {
    throw PictureError("Cannot load the picture " + std::string(e.what()));
  }
  std::string why;
  const std::optional<PictureHeader> header = ReadPictureHeader(c.bytes, why);
  if (!header) throw PictureError(cannot + why);
  if (header->width > kLargestPicture || header->height > kLargestPicture) {
    throw PictureError(cannot + TooLarge(header->width, header->height));
  }
  if (header->width < 1 || header->height < 1) throw PictureError(cannot + "a picture without pixels");
  c.header = *header;
  return c;
}

/// Decodes checked bytes with the decoder of the kind their header names, so no other
/// decoder guesses at them; PictureError when they do not make the picture promised.
SDL_Surface* Decode(const CheckedPicture& c, const std::string& file) {
  const std::string cannot = "Cannot load the picture " + file + ": ";
  SDL_RWops* bytes = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
  if (bytes == nullptr) throw PictureError(cannot + SDL_GetError());
  SDL_Surface* decoded = c.header.kind == PictureHeader::Kind::Gif ? IMG_LoadGIF_RW(bytes) : IMG_LoadPNG_RW(bytes);
  SDL_RWclose(bytes);
  if (decoded == nullptr) throw PictureError(cannot + IMG_GetError());
  if (decoded->w != c.header.width || decoded->h != c.header.height) {
    const std::string why = "it decodes to " + std::to_string(decoded->w) + " x " + std::to_string(decoded->h) +
                            " pixels, not the size its header says";
    SDL_FreeSurface(decoded);
    throw PictureError(cannot + why);
  }
  SetBlending(decoded);
  return decoded;
}

}  // namespace

SDL_Surface* LoadPictureFile(const std::string& path) { return Decode(ReadPicture(path), path); }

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
    surface_ = Decode(c, file);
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
  const auto image = std::make_shared<const Image>(RelativeName(key), Decode(checked, key));
  return cache_.emplace(key, image).first->second;
}

size_t PictureStore::decoded_count() const {
  return static_cast<size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.image()->decoded(); }));
}

}  // namespace plink
