#include "foundation/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "foundation/gif_header.h"

namespace plink {

namespace {

/// Keep palette pictures as they are (a quarter of the memory); their transparent colour
/// is already a colour key. Anything else is blended through its alpha channel.
void SetBlending(SDL_Surface* decoded) {
  if (decoded->format->BitsPerPixel != 8) SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
}

}  // namespace

Image::Image(std::string name, SDL_Surface* surface)
    : name_(std::move(name)), surface_(surface), width_(surface->w), height_(surface->h) {}

Image::Image(std::string name, std::string file, int width, int height)
    : name_(std::move(name)), file_(std::move(file)), width_(width), height_(height) {}

Image::~Image() { SDL_FreeSurface(surface_); }

SDL_Surface* Image::surface() const {
  if (surface_ != nullptr || file_.empty()) return surface_;
  const std::string file = std::exchange(file_, std::string());  // one try only
  surface_ = IMG_Load(file.c_str());
  if (surface_ == nullptr) {
    std::fprintf(stderr, "plinkerton: Cannot load the picture %s: %s\n", file.c_str(), IMG_GetError());
  } else {
    SetBlending(surface_);
  }
  return surface_;
}

const std::string& Picture::name() const {
  static const std::string kNone;
  return image_ ? image_->name() : kNone;
}

namespace {

std::string TooLarge(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than any picture the game shows";
}

}  // namespace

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
  if (path.empty()) return Picture();
  const std::string key = Normal(path);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;

  const std::string cannot = "Cannot load the picture " + key + ": ";
  // A folder, a pipe or a device is no picture (and reading a pipe would wait for ever).
  if (std::error_code error; std::filesystem::exists(key, error) && !std::filesystem::is_regular_file(key, error)) {
    throw PictureError(cannot + "not a picture file");
  }
  // A GIF says its size in its header: that is all the game needs until it is drawn, and
  // the decoder makes the whole picture at once, so a picture too large is refused here.
  if (const auto size = ReadGifSize(key)) {
    if (size->width > kLargestPicture || size->height > kLargestPicture) {
      throw PictureError(cannot + TooLarge(size->width, size->height));
    }
    return cache_.emplace(key, std::make_shared<const Image>(RelativeName(key), key, size->width, size->height))
        .first->second;
  }
  SDL_Surface* decoded = IMG_Load(key.c_str());
  if (decoded == nullptr) throw PictureError(cannot + IMG_GetError());
  if (decoded->w > kLargestPicture || decoded->h > kLargestPicture) {  // another kind of picture
    const std::string why = TooLarge(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    throw PictureError(cannot + why);
  }
  SetBlending(decoded);
  return cache_.emplace(key, std::make_shared<const Image>(RelativeName(key), decoded)).first->second;
}

size_t PictureStore::decoded_count() const {
  return static_cast<size_t>(
      std::count_if(cache_.begin(), cache_.end(), [](const auto& entry) { return entry.second.image()->decoded(); }));
}

}  // namespace plink
