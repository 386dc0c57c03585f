// The play window's own pictures: the frame around the scene, hearts, magazine, score
// box, arrows, cross-hair, code targets, the instructor and the placeholder figures.
#pragma once

#include <functional>
#include <vector>

#include "tools/datagen/output.h"
#include "tools/datagen/people.h"

namespace plink::art {

/// Jobs that write every picture of the play window and its HUD.
std::vector<std::function<void()>> HudTasks(const OutputDirs& out, const PeopleSource& people);

}  // namespace plink::art
