// The gamepad as the game sees it: the pad events of an input file (its axes and buttons
// as the player moved them) turned into the presses the game acts on, and the pointer the
// left stick and the d-pad steer, stepped on the logical clock while they are held.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/input_script.h"
#include "app/pad_pointer.h"

namespace plink {

/// The axis and button names of the input file: SDL's game controller names.
bool IsPadAxisName(std::string_view name);
bool IsPadButtonName(std::string_view name);

/// What a pad event asks of the game. A fires (the right trigger too), X reloads (the left
/// trigger too), Back is the sound key, Start pauses and continues; the d-pad's presses
/// step the pointer, or edit the name being typed.
enum class PadPress { None, Fire, Reload, Sound, Start, Up, Down, Left, Right };

class PadInput {
 public:
  static constexpr int64_t kNever = INT64_MAX;
  static bool IsPadEvent(InputEvent::Type type) {
    return type == InputEvent::Type::PadAxis || type == InputEvent::Type::PadDown || type == InputEvent::Type::PadUp ||
           type == InputEvent::Type::PadAdded || type == InputEvent::Type::PadRemoved;
  }

  /// Takes a pad event at the logical time `now` into the pad's state and returns the
  /// press it makes. While `typing` the d-pad edits the name instead of gliding the pointer.
  PadPress Take(const InputEvent& event, int64_t now, bool typing);
  /// The logical time of the next pointer step; kNever while the stick and the d-pad rest.
  int64_t NextStep() const { return next_; }
  /// The pointer step due at NextStep(): where the pointer at `at` goes.
  Point Step(Point at);

 private:
  void Schedule(int64_t now);

  PadPointer pointer_;
  bool triggerHeld_[2] = {false, false};  ///< left, right
  int64_t next_ = kNever;
};

}  // namespace plink
