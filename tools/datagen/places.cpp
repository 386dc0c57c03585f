#include <stdexcept>
#include <string>

#include "tools/datagen/places_all.h"

namespace plink::art {

Place MakePlace(int number) {
  // The raid in order: each arrow leads from one place to the next.
  switch (number) {
    case 1: return StreetFront();        // right, along the street to the alley
    case 2: return Alley();              // left, through the side door
    case 3: return Warehouse();          // up, through the open roller door
    case 4: return LoadingDocks();       // up, the stair at the back
    case 5: return Stairwell();          // up the stairs
    case 6: return Office();             // right, the door to the roof
    case 7: return Rooftop();            // down the roof hatch
    case 8: return Garage();             // up the ramp to the street
    case 9: return Bar();                // right, into the kitchen
    case 10: return Kitchen();           // left, out of the back door
    case 11: return ContainerYard();     // left, between the stacks
    case 12: return TrainYard();         // right, along the sidings
    case 13: return EngineShed();        // up, through the shed doors
    case 14: return ConstructionSite();  // left, into the cellar
    case 15: return BoilerRoom();        // down the hatch
    case 16: return Sewer();             // the boss runs on ahead
    case 17: return Lair();
    case 18: return DestroyedLair();
    case 19: return CutTunnel();
    case 20: return JailCell();
    default: break;
  }
  throw std::runtime_error("no place " + std::to_string(number));
}

}  // namespace plink::art
