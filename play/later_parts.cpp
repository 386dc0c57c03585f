// The lessons of the training, the boss sequence and the ending come with their own
// work; until then these do nothing, and the game that reaches them simply goes on.
#include "play/main_window.h"

namespace plink {

void MainWindow::StartBoss() {}
void MainWindow::EnterBossLair() {}
void MainWindow::ShowBossCode() {}
void MainWindow::BossDefeated() {}
void MainWindow::ShowJail() {}

}  // namespace plink
