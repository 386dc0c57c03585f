// The play window's definition: its layout table and timers.
#pragma once

#include "foundation/layout.h"

namespace plink {

extern const FormDefinition kMainWindowDefinition;

}  // namespace plink
