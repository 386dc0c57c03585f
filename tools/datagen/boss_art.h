// The boss area: the lair and its giant construction, the boss popping out with his hit
// areas, the cut scene with the running boss, the destroyed lair, the beaten boss and
// the jail.
#pragma once

#include <functional>
#include <vector>

#include "tools/datagen/lair_machine.h"
#include "tools/datagen/output.h"
#include "tools/datagen/people.h"
#include "tools/datagen/person.h"
#include "tools/datagen/render3d.h"

namespace plink::art {

/// Jobs that write every boss, cut-scene and ending picture and "l1bg17pt2.dat".
std::vector<std::function<void()>> BossTasks(const OutputDirs& out, const PeopleSource& people);

/// Where the boss stands in the lair in his firing frame, at the depth his size puts him:
/// the spot his light is taken at.
Vec3 FiringBossFeet(const Camera& cam);
/// The boss as he stands in his firing frame in the lair seen by `cam`.
PlacedPerson FiringBoss(const People& people, const Camera& cam);

}  // namespace plink::art
