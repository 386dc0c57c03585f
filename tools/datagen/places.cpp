#include <stdexcept>
#include <string>

#include "tools/datagen/places_all.h"

namespace plink::art {

Place MakePlace(int number) {
  switch (number) {
    case 1: return StreetFront();
    default: break;
  }
  throw std::runtime_error("no place " + std::to_string(number));
}

}  // namespace plink::art
