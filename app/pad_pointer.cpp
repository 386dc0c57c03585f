/*
 * Computes pointer speeds from stick deflection and d-pad hold time, and moves the pointer by them
 * in whole pixels. Speed combines the stick and the d-pad on each axis. Step turns speed times
 * elapsed time into pixels, carrying the fractions from one step to the next. All of the
 * arithmetic is in integers.
 */
#include "app/pad_pointer.h"

#include <algorithm>

namespace plink {

int StickSpeed(int value) {
  // The magnitude is taken in 64 bits so that -32768 does not overflow, then capped at kStickFull,
  // so -32768 counts as full tilt.
  const int64_t magnitude = std::min<int64_t>(value < 0 ? -static_cast<int64_t>(value) : value, pad::kStickFull);
  if (magnitude <= pad::kStickDeadZone) return 0;
  // The cube keeps a light touch slow enough to place the cross-hair on a pixel and still
  // lets a full push sweep the scene.
  const int64_t past = magnitude - pad::kStickDeadZone, range = pad::kStickFull - pad::kStickDeadZone;
  // The division is spread between the multiplications so the products stay inside int64. At
  // 32767, past equals range, giving 12+1308 = 1320. Halfway past the dead zone the cube gives
  // about an eighth, roughly 12+163 = 175.
  const int64_t speed = pad::kSlowest + (pad::kFastest - pad::kSlowest) * past * past / range * past / range / range;
  return static_cast<int>(value < 0 ? -speed : speed);
}

int DpadSpeed(int64_t heldMs) {
  if (heldMs < pad::kDpadDelayMs) return 0;
  const int64_t ramp = std::min<int64_t>(heldMs - pad::kDpadDelayMs, pad::kDpadRampMs);
  // The ramp is quadratic. Held for 600 ms (ramp 300), the speed is 12+1308/4 = 339. From 900 ms
  // on it is kFastest.
  return static_cast<int>(pad::kSlowest +
                          (pad::kFastest - pad::kSlowest) * ramp * ramp / pad::kDpadRampMs / pad::kDpadRampMs);
}

void PadPointer::SetStick(bool vertical, int value) { stick_[vertical ? 1 : 0] = value; }

void PadPointer::SetDpad(Direction direction, bool held, int64_t now) {
  // The start time is stamped only when a direction changes from released to held. A repeated down
  // event therefore does not restart the ramp.
  if (held && !dpad_[direction]) dpadSince_[direction] = now;
  dpad_[direction] = held;
}

void PadPointer::Reset() { *this = PadPointer(); }

bool PadPointer::Moving() const {
  return StickSpeed(stick_[0]) != 0 || StickSpeed(stick_[1]) != 0 || dpad_[Up] || dpad_[Down] || dpad_[Left] ||
         dpad_[Right];
}

int PadPointer::Speed(int axis, int64_t now) const {
  const Direction less = axis == 0 ? Left : Up, more = axis == 0 ? Right : Down;
  int speed = StickSpeed(stick_[axis]);
  if (dpad_[less]) speed -= DpadSpeed(now - dpadSince_[less]);
  if (dpad_[more]) speed += DpadSpeed(now - dpadSince_[more]);
  // Opposite d-pad directions cancel, and the stick and d-pad add together. The sum is capped at
  // full speed either way.
  return std::clamp(speed, -pad::kFastest, pad::kFastest);
}

Point PadPointer::Step(Point at, int64_t now, int ms) {
  int* const coordinate[2] = {&at.x, &at.y};
  const int limit[2] = {kClientWidth - 1, kClientHeight - 1};
  for (int axis = 0; axis < 2; ++axis) {
    const int speed = Speed(axis, now);
    if (speed == 0) {
      carry_[axis] = 0;
      continue;
    }
    // Example at 12 px/s over 16 ms steps: each step adds 192 thousandths of a pixel. The sixth
    // step reaches 1152, moves one pixel and keeps 152. Division truncates toward zero, so
    // negative speeds carry in the same way.
    carry_[axis] += static_cast<int64_t>(speed) * ms;  // pixels a second times milliseconds
    const int64_t whole = carry_[axis] / 1000;
    carry_[axis] -= whole * 1000;
    const int64_t wanted = *coordinate[axis] + whole;
    const int64_t moved = std::clamp<int64_t>(wanted, 0, limit[axis]);
    if (moved != wanted) carry_[axis] = 0;  // against the edge
    *coordinate[axis] = static_cast<int>(moved);
  }
  return at;
}

}  // namespace plink
