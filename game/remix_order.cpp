// Which scene part file a position of the background loads: the natural order, one of the
// two Remix orders, or the lesson order of the training.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/game.h"

namespace plink {

void Game::BadGuysOrder() {
  if (TrainingStep > 9) return;
  if (RemixMode == 0) RemixChoice = 0;
  if (TrainingStep >= 1) {
    PartFileName = scenes::TrainingPart(PartNumber);
    return;
  }
  if (RemixChoice == 0) {
    PartFileName = data_names::PartName(BackgroundNumber, PartNumber);
    return;
  }
  const int16_t part = scenes::RemixPart(RemixChoice, BackgroundNumber, PartNumber);
  if (part > 0) PartFileName = data_names::PartName(BackgroundNumber, part);
}

}  // namespace plink
