// The place a sound is heard in, as an impulse response: the direct sound, the early
// reflections off the walls and floor (image sources of a box), and the diffuse tail that
// follows them, its high frequencies dying first.
#pragma once

#include <cstdint>

#include "tools/datagen/sound_dsp.h"

namespace plink::art {

struct Point3 {
  double x, y, z;
};

struct Room {
  double length, width, height;  ///< metres; the box's corner is the origin
  double reflection;             ///< pressure a wall or the floor sends back (0..1)
  bool open_top;                 ///< a street or a yard: the sky sends nothing back
  double rt60;                   ///< seconds for the diffuse tail to fall 60 dB at 1 kHz
  /// Absorption area in square metres (Sabine): with the distance it sets how loud the
  /// diffuse tail is against the direct sound.
  double absorption_area;
};

/// The response at `listener` to a click at `source`, its direct sound at sample 0 with
/// gain 1. Fixed by `seed`.
Signal ImpulseResponse(const Room& room, Point3 source, Point3 listener, uint64_t seed);

}  // namespace plink::art
