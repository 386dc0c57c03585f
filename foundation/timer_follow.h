// A window's timer following a timer of a window-free state, which says whether it runs, at
// what period, and how many periods it has begun (each begun when it was started, or given a
// period while running, as a window's timer begins one).
#pragma once

#include <cstdint>

#include "foundation/timer.h"

namespace plink {

/// Stops `timer` when `model` stops, and starts a fresh period from now whenever `model`
/// began one since `shownPeriods` (so a timer the state left alone keeps its cadence).
template <typename Model>
void FollowTimer(Timer& timer, const Model& model, uint32_t& shownPeriods) {
  if (!model.Enabled()) {
    timer.Enabled = false;
    timer.Interval = model.Interval();  // stopped: no period to restart
  } else if (!timer.Enabled || model.Periods() != shownPeriods) {
    timer.Enabled = false;
    timer.Interval = model.Interval();
    timer.Enabled = true;  // a fresh period from now
  }
  shownPeriods = model.Periods();
}

}  // namespace plink
