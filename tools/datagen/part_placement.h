// Puts the people of one background at the spots of its place: each part goes to a spot
// where nothing he can be shot in hides under the picture of a part that shares the
// screen with him, and the finished background is checked against every content rule.
#pragma once

#include <vector>

#include "tools/datagen/content_rules.h"
#include "tools/datagen/part_maker.h"

namespace plink::art {

/// A made part as the content rules see it.
PartContent ContentOf(const MadePart& made, int number);
/// A planned part as the content rules see it before it is rendered: its frames have
/// their sizes and no pixels.
PartContent ContentOf(const PlannedPart& planned, int number);

/// The developed background as a picture.
GifPicture PictureOf(const DevelopedPlace& dp);

/// Makes every part of background 1..16 in part order; throws std::runtime_error naming
/// what breaks a rule when no choice of spots keeps them all.
std::vector<MadePart> MakeBackgroundParts(const DevelopedPlace& dp, int background);

}  // namespace plink::art
