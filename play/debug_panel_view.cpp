// The tester's panel of Debug Mode: its buttons and read-outs, shown or hidden together, the
// God Mode button's caption, the statistics, the part loaded last and the cursor read-out.
#include <initializer_list>

#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshDebugPanel() {
  const GameState& s = game_.State();
  const DebugPanelScreen& panel = s.Screen.Debug;
  for (Element* e :
       std::initializer_list<Element*>{&lblMousePos, &cmdHit, &cmdGod, &cmdCredit, &cmdKill, &cmdOff, &lblGuyNumber,
                                       &lblStats1, &lblStats2, &lblStats3, &lblStats4, &lblStats5, &lblStats6}) {
    e->Visible = panel.Shown;
  }
  if (panel.GodCaption) cmdGod.Caption = *panel.GodCaption;
  Label* stats[] = {&lblStats2, &lblStats4, &lblStats6};
  for (size_t i = 0; i < 3; ++i) {
    if (panel.Stats[i]) stats[i]->Caption = *panel.Stats[i];
  }
  if (panel.GuyNumber) lblGuyNumber.Caption = *panel.GuyNumber;
  lblMousePos.Caption = panel.MousePos;
}

}  // namespace plink
