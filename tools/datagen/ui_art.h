// Title and menu art: the title and menu backgrounds, logo, prompts, mode buttons,
// settings box and the program icon.
#pragma once

#include <functional>
#include <vector>

#include "tools/datagen/output.h"

namespace plink::art {

/// Jobs that write every title and menu picture (each job writes its own files).
std::vector<std::function<void()>> UiTasks(const OutputDirs& out);

}  // namespace plink::art
