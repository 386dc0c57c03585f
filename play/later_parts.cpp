// The lessons of the training come with their own work; until then the instructor only
// answers the boss's cut scene.
#include "play/main_window.h"

namespace plink {

void MainWindow::AdvanceTraining() {}

void MainWindow::imgTraining_Click() {
  if (tmrCutScene.Enabled) EnterBossLair();
}

}  // namespace plink
