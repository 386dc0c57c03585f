// The rules that make the content fair to play, checked on the parts of one background:
// the generator checks what it has just made, and the content tests check the files.
//
//  - Nothing the player can aim at hides under another picture: while two parts share
//    the screen, no head, gun or body area of the one behind lies under the picture of
//    the one drawn in front (a click there goes to the front picture); in training the
//    instructor's picture is in front of everybody.
//  - A person who can be seen can be hit: every frame that shows him outside his cover
//    has a body area.
//  - People are big enough to aim at: a bad guy's head area is at least 10 x 10 pixels on
//    the frame he fires and that picture is at least 90 pixels tall; one bad guy per
//    background may stand further away, with a head of at least 7 x 7.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "formats/scene_part_file.h"
#include "tools/datagen/gif_file.h"
#include "tools/datagen/on_screen_together.h"

namespace plink::art {

/// One scene part with its four frame pictures.
struct PartContent {
  int number = 0;  ///< the part number within its background
  ScenePart file;
  std::array<GifPicture, 4> frames;
};

/// Smallest head area, in pixels, of a bad guy on the frame he fires.
inline constexpr int kMinHead = 10;
/// Smallest head area of the one far figure a background may have.
inline constexpr int kMinDistantHead = 7;
/// Shortest picture of a bad guy on the frame he fires.
inline constexpr int kMinFiringHeight = 90;
/// Pixels of a person outside his cover from which on he counts as seen.
inline constexpr int kSeenPixels = 16;

/// Where the instructor's picture covers the scene in training (scene pixels).
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};
inline constexpr ScreenRect kInstructor{8, 8, 97, 97};

/// Areas of parts behind that lie under the picture of a part in front.
std::vector<std::string> HiddenAreas(const std::vector<PartContent>& parts, const std::set<SharedMoment>& moments);
/// Areas of the training parts that lie under the instructor's picture.
std::vector<std::string> UnderTheInstructor(const std::vector<PartContent>& parts, const std::vector<int>& lessons);
/// Frames that show the person outside his cover without a body area. `background` is the
/// scene picture the part is drawn on.
std::vector<std::string> UnseenBodies(const PartContent& part, const GifPicture& background);
/// A bad guy smaller on the frame he fires than a near figure may be: a far figure.
bool FarFigure(const PartContent& part);
/// Bad guys too small to aim at, and backgrounds with more than one far figure.
std::vector<std::string> SmallTargets(const std::vector<PartContent>& parts);

/// Every rule for background 1..16 with all its parts (in part order).
std::vector<std::string> CheckBackground(int background, const std::vector<PartContent>& parts,
                                         const GifPicture& picture);

}  // namespace plink::art
