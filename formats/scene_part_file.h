// The scene part file: 85 fields, one per line, that tell where a person stands, which
// four pictures animate him, what he is, the cover area and his hit areas per frame. The
// game reads it, the generator writes it and the tests do both, all through here.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace plink {

class SeqReader;

/// A rectangle of hit data (left, top, width, height). In the file it is relative to the
/// person's position and all zero when the thing it names cannot be seen in that frame;
/// the game moves it into window pixels when it tests a shot.
struct Area {
  int16_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Empty() const { return Width <= 0 || Height <= 0; }
  bool operator==(const Area&) const = default;
};

/// An area from whole numbers computed at any width; the file holds 16-bit numbers.
constexpr Area MakeArea(int left, int top, int width, int height) {
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(width),
          static_cast<int16_t>(height)};
}

/// Hit areas of one animation frame, in the order the file keeps them.
struct FrameAreas {
  Area body, head, gun, groin;
};

/// Everything one scene part file holds, labels included, in the order of its fields.
struct ScenePart {
  std::string header = "Plinkerton Data";  ///< field 1; the game refuses any other text
  std::string title;                       ///< field 2, free text
  std::string data_name;                   ///< field 3: the file's own name, e.g. "l1bg1pt1.dat"
  std::string kind_label = "Kind X Y";
  int kind = 1;      ///< field 5: 1 bad guy, 2 hostage
  int x = 0, y = 0;  ///< fields 6 and 7: position in the scene area
  std::string frames_label = "Frame pictures";
  std::array<std::string, 4> frames;  ///< fields 9..12: picture names in the graphics folder
  std::string cover_label = "Cover area";
  Area cover;  ///< fields 14..17
  std::array<std::string, 4> area_labels = {"Frame 1 body head gun groin", "Frame 2 body head gun groin",
                                            "Frame 3 body head gun groin", "Frame 4 body head gun groin"};
  std::array<FrameAreas, 4> areas;  ///< 17 fields per frame from field 18: a label and four areas
};

/// The file text: 85 lines with CRLF ends, numbers written as the game's writer does.
/// Throws std::runtime_error for a text with a comma, which would shift every field after it.
std::string FormatScenePart(const ScenePart& part);

/// Reads the 85 fields in order, as the game does: whatever follows them is not looked at.
/// Throws plink::FileError when a field is missing or a number is not one.
ScenePart ReadScenePart(SeqReader& in);

/// Opens and reads a whole scene part file and refuses one with more than 85 fields.
/// Throws plink::FileError or std::runtime_error when it is damaged.
ScenePart ReadScenePart(const std::string& path);

/// The scene part files of a run, each read once: the game reads a part when its person
/// comes on and again at every shot at him, and the files do not change while it runs.
class ScenePartStore {
 public:
  /// The file at `path`, read as ReadScenePart(SeqReader&) reads it (its 85 fields; what
  /// follows is not looked at). Throws plink::FileError when it cannot be read or is
  /// damaged; such a file is not kept, and is read again when it is asked for again.
  const ScenePart& Read(const std::string& path);

 private:
  std::map<std::string, ScenePart> parts_;
};

}  // namespace plink
