// The builders of the individual places (one function per place).
#pragma once

#include "tools/datagen/place.h"

namespace plink::art {

Place StreetFront();
Place Alley();
Place Warehouse();
Place LoadingDocks();
Place Stairwell();
Place Office();
Place Rooftop();
Place Garage();
Place Bar();
Place Kitchen();
Place ContainerYard();
Place TrainYard();
Place EngineShed();
Place ConstructionSite();
Place BoilerRoom();
Place Sewer();
Place Lair();
Place DestroyedLair();
Place CutTunnel();
Place JailCell();

}  // namespace plink::art
