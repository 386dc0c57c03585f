// Turns a person standing at a spot of a place into the four frame pictures of a scene
// part and its hit areas. The person stands in the place's own 3D scene: each frame is
// the place rendered again where he is, with the same seeds, so that he is lit by its
// lamps and throws his shadow on its floor, and only the pixels he changes are kept.
// His hit areas are the pixels where the camera sees each part of him.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "formats/scene_part_file.h"
#include "tools/datagen/person.h"
#include "tools/datagen/place.h"

namespace plink::art {

/// A place rendered and developed, ready for people to be placed in it.
struct DevelopedPlace {
  Place place;
  Render render;
  std::vector<uint32_t> pixels;  ///< the finished background, 0xAARRGGBB
  const People* people = nullptr;
  std::shared_ptr<const PreparedScene> prepared;  ///< for rendering it again with a person in it
};

/// Renders a place and paints its overlay; `people` are those who will stand in it.
DevelopedPlace DevelopPlace(int number, const People* people = nullptr);

/// Develops a piece of the place's picture as DevelopPlace develops the whole: `crop` is
/// the render of the piece at `window`. The place's painted overlay leaves out the pixels
/// `in_front` marks (a person standing before the wall it is painted on).
std::vector<uint32_t> DevelopWindow(const DevelopedPlace& dp, const Render& crop, const Window& window,
                                    const std::vector<uint8_t>* in_front = nullptr);

/// What one scene part is made of.
struct PartPlan {
  int background = 1, part = 1;
  int spot = 0;
  bool hostage = false;
  bool chainsaw = false;
  uint64_t seed = 1;
  bool fixed_origin = false;  ///< place the frame's corner at (fixed_x, fixed_y)
  int fixed_x = 0, fixed_y = 0;
  bool standing_frame = false;  ///< also write frame 0: standing still before the game
};

/// The outfit of a part's person: drawn by the part's seed, or the chainsaw attacker's.
/// Parts next to each other in the part order (those seen together) are never the same
/// character.
Outfit PartOutfit(const PartPlan& plan, const People& people);

/// One frame picture: 0xAARRGGBB pixels, transparent where the background shows.
struct FramePicture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
};

/// A person in one frame: how he stands and where.
struct PlannedFrame {
  FigurePose pose;
  Vec3 feet;
  std::string name;     ///< the picture's file name
  bool unseen = false;  ///< too little of him shows to be shot at: the frame shows none of him
};

/// A part with its frames placed and its hit areas found, before it is rendered.
struct PlannedPart {
  PartPlan plan;
  Outfit outfit;
  ScenePart file;
  int x = 0, y = 0, width = 0, height = 0;  ///< the rectangle of the scene the frames cover
  std::vector<PlannedFrame> frames;         ///< frame 0 first when the part has one
};

struct MadePart {
  ScenePart file;
  std::vector<FramePicture> pictures;
};

/// Places the part and finds its hit areas; throws std::runtime_error when the person
/// does not fit the rules (a frame larger than 163 x 249 or outside the scene).
PlannedPart PlanPart(const DevelopedPlace& place, const PartPlan& plan);
/// Renders the planned part's pictures.
MadePart RenderPart(const DevelopedPlace& place, const PlannedPart& part);
/// Both.
MadePart MakePart(const DevelopedPlace& place, const PartPlan& plan);

/// A rectangle of the scene picture, pixels.
struct FrameBox {
  int X, Y, W, H;
};

/// Develops a render of a box of the place's picture (`box_render`, box.W x box.H) as the
/// whole picture is developed, with the same grain and lens: box.W x box.H pixels. The
/// overlay leaves out the box's pixels `in_front` marks, as DevelopWindow does.
std::vector<uint32_t> DevelopBox(const DevelopedPlace& dp, const FrameBox& box, const Render& box_render,
                                 const std::vector<uint8_t>* in_front = nullptr);

/// One frame of a person standing in a place, cut to a box of the picture.
struct PersonFrame {
  std::vector<uint32_t> argb;  ///< the place with him in it; transparent where nothing changed
  std::vector<BodyPart> part;  ///< what part of him the camera sees at each pixel
  std::vector<uint8_t> him;    ///< whether it sees him at all
  std::vector<uint8_t> cover;  ///< whether one of the cover objects is in front of him there
  /// His hit areas, fitted to the pixels of each part.
  FrameAreas Areas(const FrameBox& box, float fill_head = 0.92f, float fill_body = 0.92f) const;
};

/// Renders the place again with the person in it, over the box: he is lit by its lamps
/// and throws his shadow on it. `cover` are the objects whose pixels in front of him
/// belong to the frame; `unseen` keeps him out of the picture (only the cover shows).
PersonFrame ShootFrame(const DevelopedPlace& place, const FrameBox& box, const std::vector<int>& cover,
                       const PlacedPerson& person, Vec3 feet, bool unseen = false);

/// A person added to a place's scene, and which of its objects are him.
struct PersonInScene {
  int body = -1, gun = -1, flash = -1;
  std::vector<BodyPart> part;  ///< per triangle of the body
  /// The part of him the object and triangle show, or None.
  BodyPart PartAt(int object, int triangle) const;
};
PersonInScene AddPerson(Scene& scene, const PlacedPerson& person);
/// The light his muzzle flash throws on what is near it, when he fires.
std::optional<Light> FlashLight(const PlacedPerson& person);

/// Fits a rectangle inside the set pixels of a mask: starts from their bounding box and
/// drops the emptiest edge row or column until `fill` of the rectangle is set. Empty when
/// fewer than `min_pixels` are set.
Area InnerRect(const std::vector<uint8_t>& mask, int width, int height, float fill, int min_pixels);

}  // namespace plink::art
