#include "foundation/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

namespace plink {

Image::Image(std::string name, SDL_Surface* surface)
    : name_(std::move(name)), surface_(surface), width_(surface->w), height_(surface->h) {}

Image::~Image() { SDL_FreeSurface(surface_); }

const std::string& Picture::name() const {
  static const std::string kNone;
  return image_ ? image_->name() : kNone;
}

namespace {

std::string Normal(const std::string& path) {
  return std::filesystem::path(HostPath(path)).lexically_normal().generic_string();
}

}  // namespace

PictureStore::PictureStore(std::vector<std::string> roots) {
  for (const std::string& r : roots) {
    std::string n = Normal(r);
    if (!n.empty() && n.back() != '/') n.push_back('/');
    roots_.push_back(std::move(n));
  }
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

  SDL_Surface* decoded = IMG_Load(key.c_str());
  if (decoded == nullptr) throw PictureError("Cannot load the picture " + key + ": " + IMG_GetError());
  // Keep palette pictures as they are (a quarter of the memory); their transparent colour
  // is already a colour key. Anything else is blended through its alpha channel.
  if (decoded->format->BitsPerPixel != 8) SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
  Picture picture(std::make_shared<const Image>(RelativeName(key), decoded));
  cache_.emplace(key, picture);
  return picture;
}

}  // namespace plink
