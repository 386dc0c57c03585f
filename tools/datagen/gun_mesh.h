// The weapons people hold, made of a few bevelled boxes: a pistol, a revolver, a pump
// shotgun, a submachine gun and a chainsaw.
#pragma once

#include "tools/datagen/model.h"
#include "tools/datagen/person.h"
#include "tools/datagen/skeleton.h"

namespace plink::art {

/// A box of half sizes `half` with its edges and corners cut off by `bevel`, centred at
/// `centre` in a frame whose axes are the columns of `axes`, added to the mesh in
/// material `material`.
void AddBevelBox(Mesh& mesh, Vec3 centre, Vec3 half, float bevel, const Mat3& axes, int material);

/// The weapon in its own frame: the grip where the hand closes at the origin, the barrel
/// along +x, up along +y. `muzzle` is set to how far ahead of the grip the shots leave.
Mesh WeaponMesh(Weapon w, float& muzzle);

}  // namespace plink::art
