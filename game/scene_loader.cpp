// The scene loader: puts the next scene part into the next free guy slot, pulls further
// parts in at set ticks, ends a background, and shows the boss part in the lair.
#include <array>
#include "content/scene_tables.h"

#include "formats/data_names.h"
#include "game/game.h"

namespace plink {

namespace {

// PutPartInSlot marks a slot's guy as the chainsaw man when the full path it read matches this
// part's file.
constexpr int kChainsawBackground = 13, kChainsawPart = 5;  // the man with the chainsaw

/// A part of the boss area: its number, which of its pictures each frame shows, its place.
struct BossPart {
  // Part number inside scenes::kBossArea; each frames entry picks the picture for one of the four
  // frame fields.
  int part;
  int frames[4];
  int16_t x, y;
};
constexpr BossPart kBossConstruction = {1, {1, 2, 3, 4}, 95, 125};
constexpr BossPart kBoss = {2, {1, 2, 3, 1}, 206, 0};  // he ducks back in on the fourth

}  // namespace

// ShootGuy also calls this with false on a hit, which clears the guy's flag but leaves the slot
// marked.
void Game::MarkChainsawMan(int slot, bool chainsaw) {
  Guy(slot).ChainsawMan = chainsaw;
  Slot(slot).ChainsawMarked = true;
}

// Copies the hit areas LoadTempData just loaded; with Groin Shot Mode off, the fifth rectangle
// keeps what it had.
void Game::PlaceClippings(int slot) {
  std::array<Area, 5>& clippings = Slot(slot).Clippings;
  clippings[0] = BodyArea;
  clippings[1] = GunArea;
  clippings[2] = HeadArea;
  clippings[3] = CoverArea;
  if (GroinShotMode) clippings[4] = GroinArea;
}

void Game::ClearClippings(int slot) { Slot(slot).Clippings.fill(Area()); }

// Fills slots 0 and 1 straight from the tables without reading a part file; slots 2 and 3 are
// untouched.
void Game::LoadBossParts() {
  const BossPart* parts[2] = {&kBossConstruction, &kBoss};
  for (int slot = 0; slot < 2; ++slot) {
    const BossPart& part = *parts[slot];
    GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
    SlotScreen& shown = Slot(slot);
    std::string* frames[4] = {&g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4};
    for (int k = 0; k < 4; ++k) *frames[k] = data_names::PartFrame(scenes::kBossArea, part.part, part.frames[k]);
    g.X = part.x;
    g.Y = part.y;
    for (size_t k = 0; k < 4; ++k) {
      PicturePath = DataFolder + data_names::GraphicAsPicturePath(*frames[k]);
      shown.Frames[k] = PicturePath;
    }
    shown.Picture = shown.Frames[0];
    shown.At = Position{SceneLeft + g.X, SceneTop + g.Y};
    shown.Taken = slot == 0;  // the boss himself stays hidden until he pops out
    g.Frame = 0;
  }
}

// Two-digit numbers shorten the label: background 12 part 3 gives "Scn 12 Guy 3", and background
// 12 part 10 gives "Sn 12Gy 10".
void Game::ShowGuyNumber() {
  const std::string b = std::to_string(BackgroundNumber), p = std::to_string(PartNumber);
  if (BackgroundNumber > 9 && PartNumber > 9) {
    Screen.Debug.GuyNumber = "Sn " + b + "Gy " + p;
  } else if (BackgroundNumber > 9 || PartNumber > 9) {
    Screen.Debug.GuyNumber = "Scn " + b + " Guy " + p;
  } else {
    Screen.Debug.GuyNumber = "Scn " + b + " - Guy " + p;
  }
}

// Needs PartFileName to hold the full path; ReadScenePart fills the slot record, then the slot's
// screen is set and NextSlot moves on.
void Game::PutPartInSlot(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  SlotScreen& shown = Slot(slot);
  ReadScenePart(slot);
  MarkChainsawMan(slot, PartFileName == DataFolder + data_names::PartFile(kChainsawBackground, kChainsawPart));
  const std::string* frames[4] = {&g.FramePicture1, &g.FramePicture2, &g.FramePicture3, &g.FramePicture4};
  for (size_t k = 0; k < 4; ++k) {
    PicturePath = DataFolder + data_names::GraphicAsPicturePath(*frames[k]);
    shown.Frames[k] = PicturePath;
  }
  shown.Picture = shown.Frames[0];
  shown.At = Position{SceneLeft + g.X, SceneTop + g.Y};
  shown.Taken = true;
  g.Frame = 0;
  if (ShootHostagesMode) g.Kind = PersonKind::BadGuy;
  ++NextSlot;
}

void Game::LoadScenePart() {
  // Returns in any state strictly between Playing and JustLoaded, and when TrainingStep is above
  // 9.
  if ((PlayState > PlayState::Playing && PlayState < PlayState::JustLoaded) || TrainingStep > 9) return;

  if (BossPhase == BossPhase::InLair) {
    LoadBossParts();
    return;
  }

  if (DebugMode) ShowGuyNumber();

  // One past the last part ends a background: a middle one takes its arrow, and the last one
  // completes challenge 7 or else starts the boss.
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

  // A set arrow means the background is cleared, so no part is loaded.
  if (ArrowDirection > 0) {
    tmrArrow.SetEnabled(true);
    if (RemixMode == 0) Screen.Arrow.Shown = true;
    PlayState = PlayState::Cleared;
    ShowArrow();
    return;
  }

  PartFileName.clear();
  if (PartNumber < PartsInBackground + 1) BadGuysOrder();
  PartFileName += ".dat";
  // A name BadGuysOrder leaves empty, such as a Remix position with no part, becomes ".dat" and
  // ends the program.
  if (PartFileName == ".dat" || PartFileName.empty() || PartFileName == ".dat.dat") {
    FatalFileError("Fatal File Error Code " + std::to_string(PartNumber) + " Error - " + PartFileName);
  }
  PartFileName = DataFolder + PartFileName;

  // With NextSlot outside 0 to 3, no slot is filled.
  if (NextSlot >= 0 && NextSlot <= 3) PutPartInSlot(NextSlot);

  if (DebugMode) {
    for (int slot = 0; slot < 4; ++slot) {
      if (!Slot(slot).Taken) continue;
      const GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
      // PartFileName is left holding the last taken slot's data name.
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

// When a pull-in lists this part at the current PartTicks, the next part loads at once;
// LoadScenePart then checks again, so pull-ins at the same tick chain on.
void Game::CheckLevelFrame() {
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
