/*
 * Tracks each timer's next due time on the form's logical clock. Assigning a property restarts the
 * period, and Fire and SkipBefore step the due time on by whole intervals.
 */
#include "foundation/timer.h"

#include "foundation/form.h"

namespace plink {

Timer::Timer(Form& form, std::string name) : form_(form), name_(std::move(name)) { form.Register(*this); }

Timer::EnabledProperty& Timer::EnabledProperty::operator=(bool on) {
  if (on && !value_) {
    value_ = true;
    owner_.Restart();
  } else if (!on) {
    value_ = false;
    owner_.due_ = kNever;
  }
  return *this;
}

Timer::IntervalProperty& Timer::IntervalProperty::operator=(int ms) {
  value_ = ms;
  if (owner_.Enabled) owner_.Restart();
  return *this;
}

void Timer::Restart() {
  const int interval = Interval;
  due_ = interval > 0 ? form_.Env().clock().Now() + interval : kNever;
}

int64_t Timer::Deadline() const {
  return Enabled && static_cast<int>(Interval) > 0 && form_.IsLoaded() ? due_ : kNever;
}

void Timer::Fire(int64_t now) {
  if (Deadline() > now) return;
  const int interval = Interval;
  due_ += interval;
  if (due_ <= now) due_ = now + interval;  // after a stall: once, then on from now
  if (OnTimer) OnTimer();
}

void Timer::SkipBefore(int64_t time) {
  const int64_t due = Deadline();
  if (due == kNever || due >= time) return;
  const int64_t interval = static_cast<int>(Interval);
  // Rounds the gap up to whole intervals. For due 100, interval 30 and time 200, (100 + 29) / 30 =
  // 4 steps, so due_ becomes 220: the first firing not before 200.
  due_ += (time - due + interval - 1) / interval * interval;
}

void Timer::Reset(int interval, bool enabled) {
  Tag.clear();
  // Disabling first makes the enable below count as a start from disabled, so the period restarts
  // from now.
  Enabled = false;
  Interval = interval;
  Enabled = enabled;
}

}  // namespace plink
