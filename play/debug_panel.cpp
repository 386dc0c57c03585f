// The tester's panel, shown when the Debug Mode setting is on: take a life, switch God Mode,
// add a credit, skip a scene part, switch the panel off; and the cursor read-out.
#include <initializer_list>
#include <limits>

#include "content/scene_tables.h"
#include "play/main_window.h"

namespace plink {

void MainWindow::ShowDebugPanel(bool show) {
  tmrHitCheck.Enabled = show;
  for (Element* e :
       std::initializer_list<Element*>{&lblMousePos, &cmdHit, &cmdGod, &cmdCredit, &cmdKill, &cmdOff, &lblGuyNumber,
                                       &lblStats1, &lblStats2, &lblStats3, &lblStats4, &lblStats5, &lblStats6}) {
    e->Visible = show;
  }
}

void MainWindow::cmdHit_Click() { LoseLife(); }

void MainWindow::cmdGod_Click() {
  GodMode = !GodMode;
  cmdGod.Caption = GodMode ? "God 1" : "God 0";
}

void MainWindow::cmdCredit_Click() {
  if (Credits < std::numeric_limits<int16_t>::max()) ++Credits;  // stops at the largest instead of wrapping
  UpdateHud();
}

void MainWindow::cmdKill_Click() {
  if (PlayState > PlayState::Playing) return;
  // Skipping past the last part would ask for a scene part file that does not exist and end
  // the program; so the skips stop at the last part (in training, at the last practice
  // target, whose end starts the next lesson).
  const int last = TrainingStep > 0 ? scenes::kLastPracticePart : PartsInBackground;
  if (PartNumber >= last) return;
  NextSlot = 0;
  ++PartNumber;
}

void MainWindow::cmdOff_Click() {
  DebugMode = false;
  ShowDebugPanel(false);
  for (int slot = 0; slot < 4; ++slot) ClearClippings(slot);
}

void MainWindow::tmrHitCheck_Timer() {
  const Point cursor = CursorPos();
  CursorX = cursor.x;
  CursorY = cursor.y;
  lblMousePos.Caption = "X:" + std::to_string(CursorX) + " Y:" + std::to_string(CursorY);
}

}  // namespace plink
