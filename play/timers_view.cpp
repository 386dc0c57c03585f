// The window's timers follow the game's: a timer stops when the game's stops, and starts a
// fresh period whenever the game's began one (so a timer the game left alone keeps its
// cadence).
#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshTimers() {
  const GameState& s = game_.State();
  for (size_t i = 0; i < timers_.size(); ++i) {
    const GameTimer& game = static_cast<const PlayTimers&>(s).*PlayTimers::kAll[i];
    Timer& timer = *timers_[i];
    if (!game.Enabled()) {
      timer.Enabled = false;
      timer.Interval = game.Interval();  // stopped: no period to restart
    } else if (!timer.Enabled || game.Periods() != shownTimerPeriods_[i]) {
      timer.Enabled = false;
      timer.Interval = game.Interval();
      timer.Enabled = true;  // a fresh period from now
    }
    shownTimerPeriods_[i] = game.Periods();
  }
}

}  // namespace plink
