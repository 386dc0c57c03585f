// Timers: raise their event every Interval milliseconds of the logical clock while enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace plink {

class Form;

/// A timer (`tmr...`). Enabling it from disabled starts a fresh period; assigning Interval
/// restarts the period; it keeps its cadence (next = last deadline + interval) and, after
/// a stall, fires once and picks up from then instead of firing a burst. An interval of 0
/// never fires.
class Timer {
 public:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  class EnabledProperty {
   public:
    explicit EnabledProperty(Timer& owner) : owner_(owner) {}
    EnabledProperty(const EnabledProperty&) = delete;
    EnabledProperty& operator=(bool on);
    EnabledProperty& operator=(const EnabledProperty& other) { return *this = static_cast<bool>(other); }
    operator bool() const { return value_; }

   private:
    Timer& owner_;
    bool value_ = false;
  };

  class IntervalProperty {
   public:
    explicit IntervalProperty(Timer& owner) : owner_(owner) {}
    IntervalProperty(const IntervalProperty&) = delete;
    IntervalProperty& operator=(int ms);
    IntervalProperty& operator=(const IntervalProperty& other) { return *this = static_cast<int>(other); }
    operator int() const { return value_; }

   private:
    Timer& owner_;
    int value_ = 0;
  };

  Timer(Form& form, std::string name);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  Form& Parent() const { return form_; }

  /// The logical time of the next firing, or kNever.
  int64_t Deadline() const;
  /// Raises the event for the deadline that is due at `now` and sets the next one.
  void Fire(int64_t now);
  /// Moves the deadline past the firings due before `time` without raising the event, as
  /// if they had fired: for a timer whose event is known to change nothing.
  void SkipBefore(int64_t time);
  /// Back to the window definition's values (at load) or off (at unload).
  void Reset(int interval, bool enabled);

  EnabledProperty Enabled{*this};
  IntervalProperty Interval{*this};
  /// A free string, as every element has.
  std::string Tag;
  std::function<void()> OnTimer;

 private:
  void Restart();

  Form& form_;
  std::string name_;
  int64_t due_ = kNever;
};

}  // namespace plink
