// People: bad guys, hostages and the chainsaw attacker, drawn with cairo from a simple
// skeleton so that one outfit can be posed in every frame of its scene part.
#pragma once

#include <array>
#include <cstdint>

#include "tools/datagen/art_common.h"

namespace plink::art {

enum class Weapon { None, Pistol, Revolver, Shotgun, Smg, Chainsaw };

/// Clothes, build and looks of one person.
struct Outfit {
  Color skin, hair, jacket, shirt, trousers, shoes;
  Color hat;            ///< the cap or beanie, for hair styles 2 and 3
  float height = 1.8f;  ///< metres
  float width = 1.0f;   ///< build: 0.85 slim .. 1.3 heavy
  int hair_style = 0;   ///< 0 short, 1 bald, 2 cap, 3 beanie, 4 long, 5 hood
  bool sunglasses = false;
  bool beard = false;
  bool vest = false;  ///< a sleeveless jacket over a shirt
  Weapon weapon = Weapon::Pistol;
};

/// The natural hair colours people are given (0xRRGGBB).
const std::array<uint32_t, 7>& HairColours();

/// A random outfit for a bad guy (or a hostage when `hostage`).
Outfit RandomOutfit(Rng& rng, bool hostage);

/// The stance of one frame.
enum class Stance {
  Standing,     ///< still, gun down (the picture before the game starts)
  Peek,         ///< coming out from cover, gun held close
  StepOut,      ///< out in the open, gun low
  Raise,        ///< gun coming up
  Fire,         ///< aiming at the player, muzzle flash
  HandsUp,      ///< hostage with raised hands
  HandsUpWalk,  ///< hostage walking, hands raised
  WalkOff,      ///< hostage walking away, hands lowering
  Run,          ///< running, arms pumping (the boss getting away); `walk` picks the stride
};

/// Parts of a person that the hit areas are placed on.
enum class BodyPart { Head, Torso, Groin, Gun, Count };

/// How a person is drawn in one frame.
struct FigurePose {
  Stance stance = Stance::StepOut;
  float crouch = 0;  ///< 0 standing, 1 crouched low
  int facing = 1;    ///< +1 gun hand on the picture's right, -1 on the left
  float walk = 0;    ///< stride phase, -1..1
  float turn = 0;    ///< 0 facing the camera, 1 seen from the side
};

/// Lighting of a person, matched to the place: `light` is the light falling on him,
/// `key_side` which side of the picture it comes from (-1 left, +1 right).
struct FigureLight {
  Color light{1, 1, 1};
  float exposure = 1;
  float key_side = 1;
};

/// Draws the person with his feet at the current origin of `cr`, one unit per metre,
/// y pointing up. When `masks` is given, the shape of each BodyPart is also painted
/// (opaque) into masks[part]; those contexts share the transformation of `cr`.
void DrawFigure(cairo_t* cr, const Outfit& o, const FigurePose& pose, const FigureLight& light,
                cairo_t* const* masks = nullptr, bool shadow = true);
/// The shadows a person standing in a place throws on the floor around his feet: the one
/// cast away from the light and the dark patch under him. Drawn like DrawFigure, apart
/// from it (DrawFigure then without its own `shadow`), so that the shadow can be laid
/// into the floor of the photograph.
void DrawFigureShadow(cairo_t* cr, const Outfit& o, const FigurePose& pose, const FigureLight& light);

/// Extent of the drawn person around the feet, metres: left, right, top (above feet).
struct FigureExtent {
  float left, right, top;
};
/// With `cast`, the shadows of DrawFigureShadow in that light count too.
FigureExtent MeasureFigure(const Outfit& o, const FigurePose& pose, const FigureLight* cast = nullptr);

}  // namespace plink::art
