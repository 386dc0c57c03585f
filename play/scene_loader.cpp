// The scene loader: puts the next scene part into the next free guy slot, pulls further
// parts in at set ticks, ends a background, and shows the boss part in the lair.
#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "play/main_window.h"

namespace plink {

namespace {

// PutPartInSlot compares these against the full path of the part being loaded.
constexpr int kChainsawBackground = 13, kChainsawPart = 5;  // the man with the chainsaw

/// A part of the boss area: its number, which of its pictures each frame shows, its place.
struct BossPart {
  int part;
  // frames[k] is the picture number that frame k shows.
  int frames[4];
  int16_t x, y;
};
constexpr BossPart kBossConstruction = {1, {1, 2, 3, 4}, 95, 125};
constexpr BossPart kBoss = {2, {1, 2, 3, 1}, 206, 0};  // he ducks back in on the fourth

}  // namespace

// Copies the hit areas last read by LoadTempData into the slot's five clipping shapes. Shape 5
// takes the groin area only in GroinShotMode; otherwise it keeps what it had.
void MainWindow::PlaceClippings(int slot) {
  auto place = [](Shape& r, const Area& a) {
    r.Left = a.Left;
    r.Top = a.Top;
    r.Width = a.Width;
    r.Height = a.Height;
  };
  place(Clipping(slot, 1), BodyArea);
  place(Clipping(slot, 2), GunArea);
  place(Clipping(slot, 3), HeadArea);
  place(Clipping(slot, 4), CoverArea);
  if (GroinShotMode) place(Clipping(slot, 5), GroinArea);
}

// Zeroes all five shapes, including the groin one.
void MainWindow::ClearClippings(int slot) {
  for (int n = 1; n <= 5; ++n) {
    Shape& r = Clipping(slot, n);
    r.Left = r.Top = r.Width = r.Height = 0;
  }
}

// The construction goes in slot 0 and the boss in slot 1. Their frame names are built from the
// boss area, and each gets four pictures and its place in the scene.
void MainWindow::LoadBossParts() {
  const BossPart* parts[2] = {&kBossConstruction, &kBoss};
  for (int slot = 0; slot < 2; ++slot) {
    const BossPart& part = *parts[slot];
    GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
    std::string* frames[4] = {&g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4};
    for (int k = 0; k < 4; ++k) *frames[k] = data_names::PartFrame(scenes::kBossArea, part.part, part.frames[k]);
    g.X = part.x;
    g.Y = part.y;
    for (int k = 0; k < 4; ++k) {
      PicturePath = DataFolder + data_names::GraphicAsPicturePath(*frames[k]);
      GuyFrames(slot)[k].Picture = LoadPicture(PicturePath);
    }
    PictureBox& guy = GuyPicture(slot);
    guy.Picture = GuyFrames(slot)[0].Picture;
    guy.Left = SceneLeft + g.X;
    guy.Top = SceneTop + g.Y;
    guy.Visible = slot == 0;  // the boss himself stays hidden until he pops out
    g.Frame = 0;
  }
}

// Shorter text when the numbers have two digits: background 12 and part 3 give "Scn 12 Guy 3",
// while 12 and 10 give "Sn 12Gy 10".
void MainWindow::ShowGuyNumber() {
  const std::string b = std::to_string(BackgroundNumber), p = std::to_string(PartNumber);
  if (BackgroundNumber > 9 && PartNumber > 9) {
    lblGuyNumber.Caption = "Sn " + b + "Gy " + p;
  } else if (BackgroundNumber > 9 || PartNumber > 9) {
    lblGuyNumber.Caption = "Scn " + b + " Guy " + p;
  } else {
    lblGuyNumber.Caption = "Scn " + b + " - Guy " + p;
  }
}

// PartFileName must already hold the full path. Each call advances NextSlot, so the next part goes
// into the following slot.
void MainWindow::PutPartInSlot(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  PictureBox& guy = GuyPicture(slot);
  ReadScenePart(slot);
  MarkChainsawMan(slot, PartFileName == DataFolder + data_names::PartFile(kChainsawBackground, kChainsawPart));
  const std::string* frames[4] = {&g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4};
  for (int k = 0; k < 4; ++k) {
    PicturePath = DataFolder + data_names::GraphicAsPicturePath(*frames[k]);
    GuyFrames(slot)[k].Picture = LoadPicture(PicturePath);
  }
  guy.Picture = GuyFrames(slot)[0].Picture;
  guy.Left = SceneLeft + g.X;
  guy.Top = SceneTop + g.Y;
  guy.Visible = true;
  g.Frame = 0;
  // The file's kind is overwritten, so every person counts as a bad guy.
  if (ShootHostagesMode) g.Kind = PersonKind::BadGuy;
  ++NextSlot;
}

void MainWindow::LoadScenePart() {
  // Nothing loads in the states strictly between Playing and JustLoaded, or once training is past
  // step 9.
  if ((PlayState > PlayState::Playing && PlayState < PlayState::JustLoaded) || TrainingStep > 9) return;

  if (BossPhase == BossPhase::InLair) {
    LoadBossParts();
    return;
  }

  if (DebugMode) ShowGuyNumber();

  // A part number one past the last part means the background is done. Backgrounds before the last
  // one take their arrow. The last one either completes challenge 7 or ends play and starts the
  // boss.
  if (PartNumber == PartsInBackground + 1) {
    if (BackgroundNumber >= 1 && BackgroundNumber < scenes::kBackgrounds) {
      ArrowDirection = scenes::Find(BackgroundNumber)->arrow;
    } else if (BackgroundNumber == scenes::kBackgrounds) {
      if (ChallengeNumber == 7) {
        CompleteChallenge();
        return;
      }
      PlayState = PlayState::Finished;
      StartBoss();
      return;
    }
  }

  // While an arrow is due, the scene is Cleared and no part is loaded.
  if (ArrowDirection > 0) {
    tmrArrow.Enabled = true;
    if (RemixMode == 0) imgArrow.Visible = true;
    PlayState = PlayState::Cleared;
    ShowArrow();
    return;
  }

  // BadGuysOrder is called only while parts remain. If it supplies no name, the result is ".dat",
  // which ends the program.
  PartFileName.clear();
  if (PartNumber < PartsInBackground + 1) BadGuysOrder();
  PartFileName += ".dat";
  if (PartFileName == ".dat" || PartFileName.empty() || PartFileName == ".dat.dat") {
    MsgBox("Fatal File Error Code " + std::to_string(PartNumber) + " Error - " + PartFileName);
    End(ExitStatus::Failure);
  }
  PartFileName = DataFolder + PartFileName;

  // A NextSlot outside 0 to 3 places nothing.
  if (NextSlot >= 0 && NextSlot <= 3) PutPartInSlot(NextSlot);

  // For each visible guy, PartFileName is set to his data name, and LoadTempData falls back to it.
  // His current frame's hit areas are then drawn as clippings.
  if (DebugMode) {
    for (int slot = 0; slot < 4; ++slot) {
      if (!GuyPicture(slot).Visible) continue;
      const GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
      PartFileName = g.DataName;
      HitDataLeft = static_cast<int16_t>(SceneLeft + g.X);
      HitDataTop = static_cast<int16_t>(SceneTop + g.Y);
      HitDataFrame = g.Frame;
      LoadTempData();
      PlaceClippings(slot);
    }
  }

  CheckLevelFrame();
}

// Outside training, a pull-in matching the current part and tick loads the next part at once. That
// load calls this again, so pull-ins at the same tick chain: pull-ins {2, 40} and {3, 40} at part
// 2, tick 40 load parts 3 and then 4.
void MainWindow::CheckLevelFrame() {
  if (TrainingStep > 0) return;
  const scenes::Background* b = scenes::Find(BackgroundNumber);
  if (b == nullptr) return;
  for (const scenes::PullIn& pull : b->pullIns) {
    if (pull.part == PartNumber && pull.tick == PartTicks) {
      ++PartNumber;
      LoadScenePart();
      return;
    }
  }
}

}  // namespace plink
