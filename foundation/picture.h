// Pictures: shared handles to images, and the cache that loads each file once. A GIF's
// size comes from its header; its pixels are decoded the first time something looks at them.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "formats/paths.h"

struct SDL_Surface;

namespace plink {

/// An image. Only the renderer (and a test reading pixels) looks at its pixels.
class Image {
 public:
  /// An image decoded already.
  Image(std::string name, SDL_Surface* surface);
  /// An image of a known size whose file is decoded when its pixels are first asked for.
  Image(std::string name, std::string file, int width, int height);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  /// The file it came from, relative to its root folder, with "/" separators.
  const std::string& name() const { return name_; }
  /// The pixels, decoded on the first call and kept; nullptr when the file turned out to
  /// be damaged (said once on standard error: the picture shows nothing).
  SDL_Surface* surface() const;
  bool decoded() const { return surface_ != nullptr; }

 private:
  std::string name_;
  mutable std::string file_;  ///< the file still to decode; "" once decoded or given up
  mutable SDL_Surface* surface_ = nullptr;
  int width_;
  int height_;
};

/// What an element shows. Copying shares the same image; two pictures are the same
/// picture when they share it, whatever their pixels.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

  bool empty() const { return image_ == nullptr; }
  int width() const { return image_ ? image_->width() : 0; }
  int height() const { return image_ ? image_->height() : 0; }
  /// "" for the empty picture.
  const std::string& name() const;
  const Image* image() const { return image_.get(); }

 private:
  std::shared_ptr<const Image> image_;
};

inline bool operator==(const Picture& a, const Picture& b) { return a.image() == b.image(); }

/// The largest picture, in either direction, that the game can show: its windows are
/// 794 x 538. A picture file that claims more is damaged, and is refused before decoding.
inline constexpr int kLargestPicture = 2048;

/// A picture file that could not be read.
class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads, checks and decodes one picture file, as the store does: for the pictures that are
/// not the game's (the window icons, the cursor). Throws PictureError. The caller frees it.
SDL_Surface* LoadPictureFile(const std::string& path);

/// Loads picture files once and hands out shared pictures afterwards.
class PictureStore {
 public:
  /// Folders whose files are named relative to them (the Data folder, the built-in assets).
  explicit PictureStore(std::vector<std::string> roots);
  ~PictureStore();

  /// "" gives the empty picture. Backslashes in the path are folder separators, except in
  /// the root folder it starts with. Throws PictureError when the file is missing, not a
  /// regular file, not a GIF or PNG, damaged in front of its pixels, or larger than
  /// kLargestPicture. A GIF is only measured here, from the start of its file; its pixels
  /// are read and checked when it is decoded. A PNG is decoded at once.
  Picture Load(const std::string& path);
  /// Pictures loaded so far, and how many of them have had their pixels decoded.
  size_t loaded_count() const { return cache_.size(); }
  size_t decoded_count() const;

 private:
  std::string RelativeName(const std::string& path) const;
  std::string Normal(const std::string& path) const;
  /// Reads and measures (or decodes) the file named `key` and keeps it.
  Picture LoadFile(const std::string& key);

  std::vector<std::string> folders_;                 ///< the roots as given
  std::vector<std::string> roots_;                   ///< the same, normalised, each with a trailing "/"
  std::map<std::string, Picture> cache_;             ///< by file name
  std::unordered_map<std::string, Picture> byName_;  ///< by the names asked for
};

}  // namespace plink
