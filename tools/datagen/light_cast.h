// The colour of the light a person takes from the place he stands in, measured apart from
// the colours of his clothes and skin: his pixels as the place lights them, divided by the
// same pixels under white light (same pose, camera and samples), beside a grey card lit
// where he stands. A person lit by a neutral light of his own, not the place's, shows up
// as a cast that differs from the card's.
#pragma once

#include "tools/datagen/part_maker.h"
#include "tools/datagen/picture_stats.h"

namespace plink::art {

struct LightCast {
  Cast person;
  Cast card;  ///< a grey card at his chest facing the camera
  /// A grey ball at his chest: the card's light over every way his body faces the camera.
  Cast ball;
  int pixels = 0;  ///< of his body the person's cast was measured on
  /// How far a cast of his is from a reference's: the larger of the red and blue ratios'
  /// distances from 1.
  static double Off(const Cast& his, const Cast& reference);
};

/// The cast of the light on `person` in `place` over the picture rectangle `box`, and on a
/// grey card and a grey ball at his `chest`, lit by the place and his own muzzle flash.
/// `base`, when given, is the place prepared.
LightCast LightCastOn(const Scene& place, const PlacedPerson& person, const FrameBox& box, Vec3 chest,
                      const PreparedScene* base = nullptr);

}  // namespace plink::art
