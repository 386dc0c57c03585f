// A model's skin bound to its skeleton: every corner of its triangles is carried by the
// bones near it, weighted so that the skin bends smoothly at the joints, and a pose moves
// the corners with their bones (linear blend skinning).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/datagen/model.h"
#include "tools/datagen/skeleton.h"

namespace plink::art {

struct Skin {
  /// The bones that carry one corner and how much each does (the weights add up to 1).
  struct Carry {
    std::array<uint8_t, 4> bone{};
    std::array<float, 4> weight{};
  };
  std::vector<Carry> corners;          ///< one per vertex of the mesh
  std::vector<uint8_t> triangle_bone;  ///< the bone that carries most of each triangle
};

/// Binds the mesh (standing as `joints` say) to the skeleton. A corner is carried by the
/// nearest bone it can see from where it is (so that the inside of an arm does not go
/// with the chest beside it), and the weights are then spread along the surface, further
/// where the bones are further away (Baran and Popovic's bone heat). `allowed` holds,
/// per triangle, the bones that may carry it, one bit each (hair goes with the head, a
/// sleeve never with the hand in front of the belly).
Skin BindSkin(const Mesh& mesh, const Joints& joints, const std::vector<uint32_t>& allowed);

/// One bit per bone, for BindSkin's `allowed`.
constexpr uint32_t BoneBit(int bone) { return 1u << unsigned(bone); }
inline constexpr uint32_t kAnyBone = (1u << BoneCount) - 1;

/// The mesh moved into the pose: positions and normals; everything else shared or copied.
Mesh PoseMesh(const Mesh& mesh, const Skin& skin, const Joints& joints, const Pose& pose);

}  // namespace plink::art
