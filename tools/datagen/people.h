// The people of the raid: Reallusion's characters from Sweet Home 3D's furniture
// collection (CC-BY-3.0-US), read once, fitted with a skeleton and bound to it, ready to be
// dressed and posed. Which parts of a model are face, hair, hat, clothes and shoes is
// known from its materials and from where its body texture puts them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/model.h"
#include "tools/datagen/skinning.h"

namespace plink::art {

/// What a triangle of a person shows, for dressing him.
enum class Region : uint8_t { Other, Top, Bottom, Shoes, Skin, Face, Hair, Hat };
inline constexpr int kRegionCount = 8;

/// One character, standing as it was made: metres, feet on y = 0 below the middle of the
/// hips, facing +z.
struct Rig {
  std::string name;
  bool woman = false;
  Mesh mesh;
  Joints joints;
  Skin skin;
  std::vector<Region> region;  ///< per triangle
  /// The colour most of each region has (the one an outfit changes), or black when the
  /// model has none of it.
  std::array<Color, kRegionCount> usual{};
  float height = 1.8f;
  /// Which way the head faces as the model was made, radians to its left of +z.
  float head_turn = 0;
};

/// Every character the generator uses. Reading and binding them takes a moment, so it
/// is done once and the rigs are shared by every job (they are never changed).
class People {
 public:
  /// Reads the models from `folder` (the build's unpacked collection). Throws
  /// std::runtime_error when one cannot be read.
  explicit People(const std::string& folder);
  const Rig& Get(size_t i) const { return rigs_[i]; }
  size_t size() const { return rigs_.size(); }
  /// The characters of one sex, in catalogue order.
  std::vector<size_t> Men() const;
  std::vector<size_t> Women() const;
  /// The character of the given name.
  size_t Find(const std::string& name) const;

 private:
  std::vector<Rig> rigs_;
};

/// The people as a job gets them, read before the first job starts.
using PeopleSource = std::function<const People&()>;

/// The folder the build unpacked Reallusion's characters into.
std::string PeopleFolder();

}  // namespace plink::art
