// The scene parts of the sixteen backgrounds: who shows up where.
#pragma once

#include <vector>

#include "tools/datagen/part_maker.h"

namespace plink::art {

/// Number of scene parts of background 1..16.
int PartsInBackground(int background);

/// The plans of every part of one background, in part order.
std::vector<PartPlan> BackgroundParts(int background, int spot_count);

}  // namespace plink::art
