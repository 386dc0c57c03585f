// The window's timers follow the game's: a timer stops when the game's stops, and starts a
// fresh period whenever the game's began one (so a timer the game left alone keeps its
// cadence).
#include "foundation/timer_follow.h"
#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshTimers() {
  const GameState& s = game_.State();
  for (size_t i = 0; i < timers_.size(); ++i) {
    FollowTimer(*timers_[i], static_cast<const PlayTimers&>(s).*PlayTimers::kAll[i], shownTimerPeriods_[i]);
  }
}

}  // namespace plink
