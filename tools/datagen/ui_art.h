// Title, menu and play-window art: backgrounds, logo, prompts, mode buttons, HUD,
// instructor, targets, cursor and icons.
#pragma once

#include <functional>
#include <vector>

#include "tools/datagen/output.h"

namespace plink::art {

/// Jobs that write every title, menu and HUD picture (each job writes its own files).
std::vector<std::function<void()>> UiTasks(const OutputDirs& out);

}  // namespace plink::art
