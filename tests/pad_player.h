// A player with a gamepad for the tests: steers the cross-hair with the left stick as a
// person does (hard while far, gently when close, the d-pad for the last pixels) and fires
// with A, sending nothing but pad events.
#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include "app/headless_driver.h"
#include "app/pad_pointer.h"

namespace plink::test {

class PadPlayer {
 public:
  explicit PadPlayer(HeadlessDriver& driver) : d_(driver) {}

  /// Steers the cross-hair onto `target`; true when it got there.
  bool Aim(Point target, int limitTicks = 200) {
    for (int tick = 0; tick < limitTicks && !d_.Ended(); ++tick) {
      const Point at = d_.Pointer();
      if (std::abs(target.x - at.x) <= 2 && std::abs(target.y - at.y) <= 2) break;
      Stick("leftx", StickFor(target.x - at.x));
      Stick("lefty", StickFor(target.y - at.y));
      d_.Advance(pad::kTickMs);
    }
    Stick("leftx", 0);
    Stick("lefty", 0);
    for (int tap = 0; tap < 8 && d_.Pointer() != target && !d_.Ended(); ++tap) {
      const Point at = d_.Pointer();
      if (at.x != target.x) Tap(at.x < target.x ? "dpright" : "dpleft");
      if (at.y != target.y) Tap(at.y < target.y ? "dpdown" : "dpup");
    }
    return d_.Pointer() == target;
  }
  /// A pressed and let go.
  void Fire() { Tap("a"); }
  void Reload() { Tap("x"); }
  /// A button pressed and let go well before the d-pad would glide.
  void Tap(const std::string& button) {
    d_.PadTap(button, 30);
    d_.Advance(20);
  }
  /// An axis to a value; nothing is sent when it is there already, as a pad reports changes.
  void Stick(const std::string& axis, int value) {
    if (axes_[axis] == value) return;
    axes_[axis] = value;
    d_.PadAxis(axis, value);
  }

  /// The stick value that covers about half of `distance` in one step.
  static int StickFor(int distance) {
    if (distance == 0) return 0;
    const int want = std::abs(distance) * 1000 / pad::kTickMs / 2;  // pixels a second
    int low = pad::kStickDeadZone + 1, high = pad::kStickFull;
    while (low < high) {  // the strongest push no faster than wanted
      const int mid = (low + high + 1) / 2;
      if (StickSpeed(mid) <= want) {
        low = mid;
      } else {
        high = mid - 1;
      }
    }
    return distance < 0 ? -low : low;
  }

 private:
  HeadlessDriver& d_;
  std::map<std::string, int> axes_;
};

}  // namespace plink::test
