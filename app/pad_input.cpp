/*
 * Turns pad events into the presses the game acts on and keeps the pointer's stepping on the
 * logical clock. Take folds each event into the stick, d-pad and trigger state, then calls
 * Schedule. Schedule sets NextStep() to one tick ahead when the pointer starts moving, or to
 * kNever when it rests. The caller runs Step at that time, which moves the pointer and schedules
 * the following tick from the step's own time. Because of this, the pointer's path depends only on
 * the events' logical times, never on when they arrive.
 */
#include "app/pad_input.h"

#include <algorithm>
#include <array>

namespace plink {

namespace {

constexpr std::array<std::string_view, 6> kAxes = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
constexpr std::array<std::string_view, 15> kButtons = {"a",
                                                       "b",
                                                       "x",
                                                       "y",
                                                       "back",
                                                       "guide",
                                                       "start",
                                                       "leftstick",
                                                       "rightstick",
                                                       "leftshoulder",
                                                       "rightshoulder",
                                                       "dpup",
                                                       "dpdown",
                                                       "dpleft",
                                                       "dpright"};

/// A trigger's press and release, with some play between them so a trigger resting half
/// way does not fire again and again.
PadPress Trigger(bool& held, int value, PadPress press) {
  // A press fires only on the crossing from released to past kTriggerPress. Suppose the trigger
  // goes to 20000 (fire), then to 12000 (still held, nothing happens), then to 5000 (released).
  // Only a later pull past 16384 fires again.
  if (!held && value >= pad::kTriggerPress) {
    held = true;
    return press;
  }
  if (held && value < pad::kTriggerRelease) held = false;
  return PadPress::None;
}

}  // namespace

bool IsPadAxisName(std::string_view name) { return std::find(kAxes.begin(), kAxes.end(), name) != kAxes.end(); }

bool IsPadButtonName(std::string_view name) {
  return std::find(kButtons.begin(), kButtons.end(), name) != kButtons.end();
}

PadPress PadInput::Take(const InputEvent& e, int64_t now, bool typing) {
  PadPress press = PadPress::None;
  switch (e.type) {
    case InputEvent::Type::PadAdded:
    case InputEvent::Type::PadRemoved:
      *this = PadInput();  // a pad plugged in or out starts at rest
      return PadPress::None;
    case InputEvent::Type::PadAxis:
      if (e.text == "leftx" || e.text == "lefty") pointer_.SetStick(e.text == "lefty", e.x);
      if (e.text == "righttrigger") press = Trigger(triggerHeld_[1], e.x, PadPress::Fire);
      if (e.text == "lefttrigger") press = Trigger(triggerHeld_[0], e.x, PadPress::Reload);
      break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp: {
      const bool down = e.type == InputEvent::Type::PadDown;
      struct DpadButton {
        std::string_view name;
        PadPointer::Direction direction;
        PadPress press;
      };
      static constexpr DpadButton kDpad[] = {{"dpup", PadPointer::Up, PadPress::Up},
                                             {"dpdown", PadPointer::Down, PadPress::Down},
                                             {"dpleft", PadPointer::Left, PadPress::Left},
                                             {"dpright", PadPointer::Right, PadPress::Right}};
      for (const DpadButton& d : kDpad) {
        if (e.text != d.name) continue;
        // While typing, the d-pad is never marked as held, so the pointer does not glide. The
        // press is still returned, so the name can be edited. A button release only clears the
        // held state and makes no press.
        pointer_.SetDpad(d.direction, down && !typing, now);
        if (down) press = d.press;
      }
      if (down && e.text == "a") press = PadPress::Fire;
      if (down && e.text == "x") press = PadPress::Reload;
      if (down && e.text == "back") press = PadPress::Sound;
      if (down && e.text == "start") press = PadPress::Start;
      break;
    }
    default: return PadPress::None;
  }
  // Runs after every event that changes the pad. If the pointer stops, the pending step is
  // cancelled.
  Schedule(now);
  return press;
}

void PadInput::Schedule(int64_t now) {
  if (!pointer_.Moving()) {
    next_ = kNever;
  } else if (next_ == kNever) {
    next_ = now + pad::kTickMs;
  }
}

Point PadInput::Step(Point at) {
  // The step happens at its scheduled time, not when the caller gets round to it. The next step is
  // then scheduled kTickMs after it, which keeps the ticks evenly spaced.
  const int64_t now = next_;
  at = pointer_.Step(at, now, pad::kTickMs);
  next_ = kNever;
  Schedule(now);
  return at;
}

}  // namespace plink
