// The one event loop of the program, on the logical clock: timers fire in deadline order,
// each with the clock at its deadline, and an input stamped T is handled after every timer
// due at or before T. Live and headless runs differ only in how they wait between events.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/environment.h"

namespace plink {

class Timer;

class EventLoop {
 public:
  explicit EventLoop(Environment& env) : env_(env) {}

  /// Timers left out of NextDeadline and Stalled (those known to change nothing).
  using TimerFilter = std::function<bool(const Timer&)>;

  /// The earliest deadline of an enabled timer of a loaded window (or of the input tick),
  /// or Timer::kNever.
  int64_t NextDeadline(const TimerFilter& leaveOut = {}) const;
  /// True when some timer is so late at `now` that it would fire twice in a row: the
  /// program was stalled (a slow disk, a suspended machine, a debugger).
  bool Stalled(int64_t now, const TimerFilter& leaveOut = {}) const;
  /// Fires every timer due at or before `until`, in deadline order.
  void RunTimersUntil(int64_t until);
  /// Runs the timers due up to `time`, then the handler with the clock at `time`.
  void At(int64_t time, const std::function<void()>& handler);

  bool Finished() const { return env_.Ended(); }

  /// Told of every timer just before it fires.
  std::function<void(Timer&)> onFire;
  /// A tick of the input devices outside any window (a held stick steering the pointer):
  /// its next time, or Timer::kNever, and what it does then (it must move its time on).
  /// It runs like a timer, after the timers due at the same time, and not while paused.
  std::function<int64_t()> inputTickTime;
  std::function<void()> onInputTick;

  /// While the game is paused its clock stands: no timer is due, none fires, and the
  /// clock does not move, as during a message box.
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

 private:
  Timer* NextDue(int64_t until) const;
  int64_t InputTickTime() const;
  /// Runs a handler: "End" stops everything after it, and an unexpected error is shown and
  /// ends the program with a failure status. When no window is left, the program ends.
  void Guarded(const std::function<void()>& handler);

  Environment& env_;
  bool paused_ = false;
};

}  // namespace plink
