// The builders of the individual places (one function per place).
#pragma once

#include "tools/datagen/lair_machine.h"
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
/// The lair with its machine in animation frame 0..3 (Lair() is frame 0); `machine`, when
/// given, receives the range of the machine's objects.
Place LairAt(int frame, ObjectRange* machine);
Place DestroyedLair();
Place CutTunnel();
Place JailCell();

}  // namespace plink::art
