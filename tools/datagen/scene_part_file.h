// The scene part file: 85 fields, one per line, that tell where a person stands, which
// four pictures animate him, what he is, the cover area and his hit areas per frame.
#pragma once

#include <array>
#include <string>

namespace plink {

/// An area as left, top, width, height relative to the person's position; all zero
/// when the thing it names cannot be seen in that frame.
struct Area {
  int left = 0, top = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Area&) const = default;
};

/// Hit areas of one animation frame, in the order the file keeps them.
struct FrameAreas {
  Area body, head, gun, groin;
};

/// Everything one scene part file holds, labels included.
struct ScenePart {
  std::string header = "Plinkerton Data";
  std::string title;          ///< field 2, free text
  std::string data_name;      ///< field 3: the file's own name, e.g. "l1bg1pt1.dat"
  int kind = 1;               ///< 1 bad guy, 2 hostage
  int x = 0, y = 0;           ///< position in the scene area
  std::array<std::string, 4> frames;  ///< picture names in the graphics folder
  Area cover;
  std::array<FrameAreas, 4> areas;
};

/// The file text: 85 lines with CRLF ends, numbers written as the game's writer does.
std::string FormatScenePart(const ScenePart& part);

/// Reads a scene part file with the game's sequential reader (all reading of these files
/// goes through here). Throws plink::FileError or std::runtime_error when it is damaged.
ScenePart ReadScenePart(const std::string& path);

}  // namespace plink
