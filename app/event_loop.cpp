/*
 * Runs every loaded window's timers on a logical clock. NextDue picks the earliest timer due
 * within a bound. RunTimersUntil sets the clock to each deadline in turn and fires that timer,
 * fitting the input tick in between, and At uses it before running an input handler. Guarded wraps
 * every handler, so that End stops the loop, an exception ends the program with a failure, and
 * closing the last window ends it normally. While paused, no deadline is reported and nothing
 * fires.
 */
#include "app/event_loop.h"

#include <exception>

#include "foundation/form.h"
#include "foundation/timer.h"

namespace plink {

Timer* EventLoop::NextDue(int64_t until) const {
  Timer* next = nullptr;
  int64_t best = Timer::kNever;
  for (Form* form : env_.Forms()) {
    for (Timer* timer : form->Timers()) {
      const int64_t due = timer->Deadline();
      if (due <= until && due < best) {  // ties go to the earlier window and timer
        best = due;
        next = timer;
      }
    }
  }
  return next;
}

// Without a callback, the input tick is never due.
int64_t EventLoop::InputTickTime() const { return inputTickTime ? inputTickTime() : Timer::kNever; }

int64_t EventLoop::NextDeadline(const TimerFilter& leaveOut) const {
  int64_t best = Timer::kNever;
  if (paused_) return best;
  best = InputTickTime();
  for (Form* form : env_.Forms()) {
    for (Timer* timer : form->Timers()) {
      if (!leaveOut || !leaveOut(*timer)) best = std::min(best, timer->Deadline());
    }
  }
  return best;
}

// With a 500 ms interval and a deadline of 1000, a now of 1500 counts as stalled, but 1499 does
// not.
bool EventLoop::Stalled(int64_t now, const TimerFilter& leaveOut) const {
  if (paused_) return false;
  for (Form* form : env_.Forms()) {
    for (Timer* timer : form->Timers()) {
      if (leaveOut && leaveOut(*timer)) continue;
      const int64_t due = timer->Deadline();
      // Checking kNever first keeps the addition from overflowing.
      if (due != Timer::kNever && due + static_cast<int>(timer->Interval) <= now) return true;
    }
  }
  return false;
}

void EventLoop::RunTimersUntil(int64_t until) {
  if (paused_) return;
  while (!Finished()) {
    Timer* timer = NextDue(until);
    // The input tick goes first only when it is strictly earlier, so a timer due at the same time
    // fires before it.
    if (const int64_t tick = InputTickTime(); tick <= until && (timer == nullptr || tick < timer->Deadline())) {
      env_.clock().Set(tick);
      Guarded(onInputTick);
      continue;
    }
    if (timer == nullptr) break;
    const int64_t due = timer->Deadline();
    env_.clock().Set(due);
    if (onFire) onFire(*timer);
    Guarded([timer, due] { timer->Fire(due); });
  }
  // The clock reaches `until` even when nothing fired, unless the program has ended.
  if (!Finished() && env_.clock().Now() < until) env_.clock().Set(until);
}

void EventLoop::At(int64_t time, const std::function<void()>& handler) {
  RunTimersUntil(time);
  if (Finished()) return;
  env_.clock().Set(time);
  Guarded(handler);
}

void EventLoop::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const ProgramEnded&) {
    return;
  } catch (const std::exception& e) {
    try {
      env_.platform().ShowMessage(e.what());
      env_.End(ExitStatus::Failure);
    } catch (const ProgramEnded&) {
    }
    return;
  }
  // The check runs after every handler that returns normally, so closing the last window ends the
  // program.
  bool anyLoaded = false;
  for (const Form* form : env_.Forms()) anyLoaded = anyLoaded || form->IsLoaded();
  if (!anyLoaded) {
    try {
      env_.End(ExitStatus::Normal);
    } catch (const ProgramEnded&) {
    }
  }
}

}  // namespace plink
