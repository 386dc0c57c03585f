// The game pointer steered by a gamepad: the left stick and the d-pad move it at a speed
// given by a dead zone and an acceleration curve, stepped on the logical clock so that a
// recorded game replays the same. Integer arithmetic only: the same input gives the same
// pixels on every machine.
#pragma once

#include <cstdint>

#include "foundation/geometry.h"

namespace plink {

namespace pad {
/// Stick deflections within this of the centre are a stick at rest (worn sticks drift).
inline constexpr int kStickDeadZone = 8000;
inline constexpr int kStickFull = 32767;
/// At full tilt the pointer crosses the 794-pixel scene in about 0.6 s.
inline constexpr int kFastest = 1320;  ///< client pixels a second
/// Just out of the dead zone it creeps, a pixel at a time.
inline constexpr int kSlowest = 12;
/// The pointer is stepped this often while the stick or the d-pad is held.
inline constexpr int kTickMs = 16;
/// A d-pad press steps one pixel; held this long it starts gliding, faster and faster,
/// reaching full speed after kDpadRampMs more.
inline constexpr int kDpadDelayMs = 300;
inline constexpr int kDpadRampMs = 600;
/// A trigger pulled past this is pressed; let back under kTriggerRelease it is released.
inline constexpr int kTriggerPress = 16384;
inline constexpr int kTriggerRelease = 8192;
}  // namespace pad

/// The pointer's speed along one axis, in client pixels a second (signed as the stick is),
/// for a stick value of -32768..32767: 0 in the dead zone, then rising with the cube of
/// the deflection past it, from pad::kSlowest to pad::kFastest.
int StickSpeed(int value);
/// The pointer's speed while a d-pad direction has been held `heldMs`.
int DpadSpeed(int64_t heldMs);

class PadPointer {
 public:
  enum Direction { Up, Down, Left, Right };

  /// The left stick: `vertical` for its y axis.
  void SetStick(bool vertical, int value);
  void SetDpad(Direction direction, bool held, int64_t now);
  /// Everything at rest (the pad was plugged in or out).
  void Reset();
  /// The stick is out of its dead zone or a d-pad direction is held: the pointer moves.
  bool Moving() const;
  /// Where `at` goes in `ms` milliseconds that end at `now`, kept inside the client area.
  /// Fractions of pixels are carried to the next step.
  Point Step(Point at, int64_t now, int ms);

 private:
  int Speed(int axis, int64_t now) const;

  int stick_[2] = {0, 0};
  bool dpad_[4] = {false, false, false, false};
  int64_t dpadSince_[4] = {0, 0, 0, 0};
  int64_t carry_[2] = {0, 0};  ///< thousandths of a pixel not moved yet
};

}  // namespace plink
