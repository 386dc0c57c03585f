// The builders of the individual places (one function per place).
#pragma once

#include "tools/datagen/place.h"

namespace plink::art {

Place StreetFront();

}  // namespace plink::art
