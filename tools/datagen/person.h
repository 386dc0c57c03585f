// A person in a place: one of the characters, dressed in an outfit of his own, posed for
// one frame of his scene part (stepping out, raising his gun, firing at the camera,
// hands up) and standing at his spot, as triangles the path tracer can see, each tagged
// with the part of him a shot there would hit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "tools/datagen/people.h"

namespace plink::art {

enum class Weapon { None, Pistol, Revolver, Shotgun, Smg, Chainsaw };

/// The stance of one frame.
enum class Stance {
  Standing,     ///< still, gun down (the picture before the game starts)
  Peek,         ///< coming out from cover, gun held up by the shoulder
  StepOut,      ///< out in the open, gun low
  Raise,        ///< gun coming up
  Fire,         ///< aiming at the camera, muzzle flash
  HandsUp,      ///< raised hands
  HandsUpWalk,  ///< walking with raised hands
  WalkOff,      ///< walking away, hands lowering
  Run,          ///< running away from the camera
  Kneel,        ///< on his knees, hands up
  SitDown,      ///< sitting on the ground, legs out in front, hands on his head
};

/// Parts of a person that the hit areas are placed on.
enum class BodyPart : uint8_t { None, Head, Torso, Arm, Groin, Gun };

/// What one person wears and carries, and how tall he is.
struct Outfit {
  size_t rig = 0;                                      ///< index into People
  float height = 1.8f;                                 ///< metres
  std::optional<Color> top, bottom, shoes, hair, hat;  ///< colours that replace the model's own
  float skin = 1;                                      ///< skin made darker (< 1) or lighter (> 1)
  Weapon weapon = Weapon::Pistol;
};

/// The natural hair colours people are given (0xRRGGBB).
const std::array<uint32_t, 7>& HairColours();

/// A random outfit: a bad guy (a man, armed) or a hostage. `avoid` is a character not to
/// take (the one of the person seen beside him).
Outfit RandomOutfit(Rng& rng, bool hostage, const People& people, std::optional<size_t> avoid = {});

/// How a person stands in one frame.
struct FigurePose {
  Stance stance = Stance::StepOut;
  float crouch = 0;  ///< 0 standing, 1 crouched low behind something
  int facing = 1;    ///< +1 gun hand on the picture's right, -1 on the left
  float walk = 0;    ///< stride phase, -1..1
  float turn = 0;    ///< radians turned to his left from facing the camera
};

/// A person standing in a place.
struct PlacedPerson {
  std::shared_ptr<const Mesh> body;  ///< the dressed, posed character
  std::shared_ptr<const Mesh> gun;   ///< what he holds, or none
  std::vector<BodyPart> part;        ///< per triangle of `body`
  /// The muzzle flash, when he fires: where and how bright.
  std::optional<Vec3> flash;
  Color flash_colour;
  Vec3 lo, hi;  ///< the box that holds him and what he holds
};

/// Dresses and poses the person, standing with his feet at `feet`, facing the camera at
/// `camera` (turned by pose.turn), aiming at it when he fires.
PlacedPerson PlacePerson(const People& people, const Outfit& outfit, const FigurePose& pose, Vec3 feet, Vec3 camera);

}  // namespace plink::art
