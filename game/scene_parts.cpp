// The scene part file in the game: the slot reader puts a person into a guy slot;
// LoadTempData takes the hit areas of one frame whenever a shot is tested. Each file is
// read once a run and kept (behind the ports).
#include <algorithm>
#include <exception>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "formats/paths.h"
#include "formats/scene_part_file.h"
#include "formats/seq_file.h"
#include "game/game.h"

namespace plink {

namespace {

constexpr std::string_view kHeader = "Plinkerton Data";

/// An area of the file moved by (left, top) into window pixels.
Area Moved(const Area& a, int left, int top) {
  Area moved = a;
  moved.Left = static_cast<int16_t>(a.Left + left);
  moved.Top = static_cast<int16_t>(a.Top + top);
  return moved;
}

}  // namespace

void Game::FatalFileError(const std::string& message) {
  ports_.ShowMessage(message);
  ports_.EndProgram(true);
  std::terminate();  // not reached: the program's end unwinds and never comes back
}

void Game::DamagedFile(const std::string& path, const std::string& what) {
  FatalFileError("The scene part file " + path + " cannot be used: " + what);
}

void Game::ReadScenePart(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  try {
    // Every field is read now, so that a damaged file is found now rather than at the first shot.
    const ScenePart& part = ports_.ScenePartFile(PartFileName);
    if (part.header != kHeader) FatalFileError((slot == 0 ? "Fatal File Error in " : "File Error in ") + PartFileName);
    g.DataName = part.data_name;
    g.Kind = static_cast<PersonKind>(part.kind);
    g.X = static_cast<int16_t>(part.x);
    g.Y = static_cast<int16_t>(part.y);
    g.FramePicture1 = part.frames[0];
    g.FramePicture2 = part.frames[1];
    g.FramePicture3 = part.frames[2];
    g.FramePicture4 = part.frames[3];
    LineBuffer = part.area_labels[3];  // the last label read
  } catch (const FileError& e) {
    DamagedFile(PartFileName, e.what());
  }
  // Names from a data file stay inside the Data folder.
  for (const std::string* name :
       {&g.DataName, &g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4}) {
    if (!StaysInside(*name)) DamagedFile(PartFileName, "the name \"" + *name + "\" leads outside the Data folder");
  }
}

void Game::LoadTempData() {
  if (PlayState > PlayState::Playing) return;
  if (BossPhase > BossPhase::NoBoss && Slot(1).Taken) HitDataFile = data_names::PartFile(scenes::kBossArea, 2);
  if (HitDataFile.empty()) HitDataFile = PartFileName;
  const std::string name = HitDataFile;
  HitDataFile = DataFolder + HitDataFile;
  if (HitDataFile.empty()) FatalFileError("Fatal File Error - Code EmptyTemp");
  if (HitDataFile == DataFolder) FatalFileError("Fatal File Error - Code TempSameAsFolder");
  if (!StaysInside(name)) DamagedFile(HitDataFile, "the name leads outside the Data folder");
  try {
    const ScenePart& part = ports_.ScenePartFile(HitDataFile);
    PersonType = static_cast<PersonKind>(part.kind);
    if (ShootHostagesMode) PersonType = PersonKind::BadGuy;
    CoverArea = Moved(part.cover, HitDataLeft, HitDataTop);
    // A frame still waiting to be shown (negative) has the first frame's areas.
    const size_t frame = static_cast<size_t>(std::clamp<int>(HitDataFrame, 0, 3));
    LineBuffer = part.area_labels[frame];
    BodyArea = Moved(part.areas[frame].body, HitDataLeft, HitDataTop);
    HeadArea = Moved(part.areas[frame].head, HitDataLeft, HitDataTop);
    GunArea = Moved(part.areas[frame].gun, HitDataLeft, HitDataTop);
    GroinArea = Moved(part.areas[frame].groin, HitDataLeft, HitDataTop);
  } catch (const FileError& e) {
    DamagedFile(HitDataFile, e.what());
  }
  HitDataFile.clear();
}

}  // namespace plink
