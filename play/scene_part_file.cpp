// The scene part file: 85 fields, one per line. The slot reader puts a person into a guy
// slot; LoadTempData reads the hit areas of one frame whenever a shot is tested.
#include "foundation/paths.h"
#include "foundation/seq_file.h"
#include "play/main_window.h"

namespace plink {

namespace {

constexpr std::string_view kHeader = "Plinkerton Data";
constexpr int kFieldsPerFrame = 17;  // a label and four areas of four numbers

/// Reads four integers as an area moved by (left, top).
Area ReadArea(SeqReader& in, int left, int top) {
  Area a;
  a.Left = static_cast<int16_t>(in.ReadInteger() + left);
  a.Top = static_cast<int16_t>(in.ReadInteger() + top);
  a.Width = in.ReadInteger();
  a.Height = in.ReadInteger();
  return a;
}

}  // namespace

void MainWindow::DamagedFile(const std::string& path, const std::string& what) {
  MsgBox("The scene part file " + path + " cannot be used: " + what);
  End(ExitStatus::Failure);
}

void MainWindow::ReadScenePart(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  try {
    SeqReader in = SeqReader::Open(Env().HostPath(PartFileName));
    if (in.ReadString() != kHeader) {
      MsgBox((slot == 0 ? "Fatal File Error in " : "File Error in ") + PartFileName);
      End(ExitStatus::Failure);
    }
    LineBuffer = in.ReadString();
    g.DataName = in.ReadString();
    LineBuffer = in.ReadString();
    g.Kind = in.ReadInteger();
    g.X = in.ReadInteger();
    g.Y = in.ReadInteger();
    LineBuffer = in.ReadString();
    g.FramePicture1 = in.ReadString();
    g.FramePicture2 = in.ReadString();
    g.FramePicture3 = in.ReadString();
    g.FramePicture4 = in.ReadString();
    // The areas: read, so that a damaged file is found now rather than at the first shot.
    LineBuffer = in.ReadString();
    ReadArea(in, 0, 0);
    for (int frame = 0; frame < 4; ++frame) {
      LineBuffer = in.ReadString();
      for (int area = 0; area < 4; ++area) ReadArea(in, 0, 0);
    }
  } catch (const FileError& e) {
    DamagedFile(PartFileName, e.what());
  }
  // Names from a data file stay inside the Data folder.
  for (const std::string* name : {&g.DataName, &g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4}) {
    if (!StaysInside(*name)) DamagedFile(PartFileName, "the name \"" + *name + "\" leads outside the Data folder");
  }
}

void MainWindow::LoadTempData() {
  if (PlayState > play_state::kPlaying) return;
  if (BossPhase > 0 && imgGuy2.Visible) HitDataFile = "l1bg17pt2.dat";
  if (HitDataFile.empty()) HitDataFile = PartFileName;
  const std::string name = HitDataFile;
  HitDataFile = DataFolder + HitDataFile;
  if (HitDataFile.empty()) {
    MsgBox("Fatal File Error - Code EmptyTemp");
    End(ExitStatus::Failure);
  }
  if (HitDataFile == DataFolder) {
    MsgBox("Fatal File Error - Code TempSameAsFolder");
    End(ExitStatus::Failure);
  }
  if (!StaysInside(name)) DamagedFile(HitDataFile, "the name leads outside the Data folder");
  try {
    SeqReader in = SeqReader::Open(Env().HostPath(HitDataFile));
    for (int field = 1; field <= 4; ++field) LineBuffer = in.ReadString();
    PersonType = in.ReadInteger();
    if (ShootHostagesMode == 1) PersonType = 1;
    for (int field = 6; field <= 13; ++field) LineBuffer = in.ReadString();
    CoverArea = ReadArea(in, HitDataLeft, HitDataTop);
    for (int skip = 0; skip < HitDataFrame * kFieldsPerFrame; ++skip) LineBuffer = in.ReadString();
    LineBuffer = in.ReadString();
    BodyArea = ReadArea(in, HitDataLeft, HitDataTop);
    HeadArea = ReadArea(in, HitDataLeft, HitDataTop);
    GunArea = ReadArea(in, HitDataLeft, HitDataTop);
    GroinArea = ReadArea(in, HitDataLeft, HitDataTop);
  } catch (const FileError& e) {
    DamagedFile(HitDataFile, e.what());
  }
  HitDataFile.clear();
}

}  // namespace plink
