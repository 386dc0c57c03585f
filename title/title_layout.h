// The title window's definition: its elements and timers as data.
#pragma once

#include "foundation/layout.h"

namespace plink {

const FormDefinition& TitleScreenDefinition();

}  // namespace plink
