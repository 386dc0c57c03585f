// Shots: every click on the scene is a shot; a click on a bad guy is tested against his hit
// areas for the frame he shows, and scores by speed and by where it hit.
#include <algorithm>
#include <array>
#include <limits>

#include "foundation/data_names.h"
#include "play/challenges.h"
#include "play/main_window.h"

namespace plink {

namespace {

/// Points by area (2 groin, 3 gun, 4 head, 5 body) and by the frame he was showing.
constexpr std::array<std::array<int16_t, 4>, 4> kPoints = {{
    {4500, 4000, 3500, 3000},
    {3500, 3000, 2500, 2000},
    {2500, 2000, 1500, 1000},
    {1250, 1000, 750, 500},
}};

struct HitLook {
  const char* text;  // "" leaves the hit text as it is
  Color colour;
};
constexpr std::array<HitLook, 4> kHitLooks = {{
    {"Ouch Man!", Color::Hex(0xFFC0C0)},
    {"Gun Shot", Color::Hex(0xFFE0C0)},
    {"Head Shot", Color::Hex(0xFFFFC0)},
    {"", Color::Hex(0xC0FFC0)},
}};

/// The background and the first slot take no shot while a lesson is read, nor once the
/// training is over and waits for the arrow (past step 10).
bool TrainingHoldsFire(int step) { return (step >= 1 && step <= 5) || step == 7 || step == 8 || step > 10; }

/// Counters stop at their largest value instead of wrapping round.
void CountUp(int16_t& counter) {
  if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

}  // namespace

void MainWindow::FireShot() {
  if (PlayState == play_state::kFinished || Bullets <= 0) return;
  if (SoundOn == 1) PlayWav(data_names::kShootSound);
  CountUp(Misses);
  if (AutoReload == 0) --Bullets;
  UpdateHud();
}

void MainWindow::imgBackground_Click() {
  if (TrainingHoldsFire(TrainingStep) || PlayState > play_state::kFinished) return;
  FireShot();
}

void MainWindow::GuyClick(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  PictureBox& guy = GuyPicture(slot);
  if (slot == 0) {
    if (TrainingHoldsFire(TrainingStep)) return;
    if (PlayState == play_state::kEnded && EndingTick == 100) ShowJail();
    if (BossPhase > 0) return;
  }
  if (PlayState > play_state::kPlaying || Bullets < 1) return;

  FireShot();
  const Point cursor = CursorPos();
  CursorX = cursor.x;
  CursorY = cursor.y;
  HitDataFile = g.DataName;
  HitDataLeft = static_cast<int16_t>(g.X + SceneLeft);
  HitDataTop = static_cast<int16_t>(g.Y + SceneTop);
  HitDataFrame = g.Frame;
  HitArea = 0;  // a guy who is still waiting cannot be hit: the shot is only a miss
  if (g.Frame >= 0) {
    LoadTempData();
    CheckIfGuyIsHit();
  }

  if (slot == 0 && HitArea > 1 && TrainingStep == 9) {
    TrainingStep = 10;
    AdvanceTraining();
  }
  if (slot == 1 && HitArea > 1 && BossPhase > 0) {
    BossPhase = 1;
    --BossRoundsLeft;
    lblScoreBonus.Caption = "HIT!";
    if (BossRoundsLeft == 1) lblScoreBonus.Caption = "ONCE MORE!";
    if (BossRoundsLeft == 0) {
      BossPhase = 0;
      BossDefeated();
    }
  }

  if (HitArea > 1) {
    guy.Visible = false;
    g.Frame = 0;
    ShotDelay = 0;
    guy.Tag = "0";
    if (DebugMode == 1 && (slot >= 2 || BossPhase == 0)) ClearClippings(slot);
  }
}

void MainWindow::CheckIfGuyIsHit() {
  if ((BossPhase == 1 && !imgGuy2.Visible) || PlayState > play_state::kPlaying) return;

  HitArea = 0;
  for (AreaIndex = 1; AreaIndex <= 5; ++AreaIndex) {
    switch (AreaIndex) {
      case 1: TestArea = CoverArea; break;
      case 2:
        if (GroinShotMode == 1) TestArea = GroinArea;
        break;
      case 3: TestArea = GunArea; break;
      case 4: TestArea = HeadArea; break;
      case 5:
        if (BulletProofGuys == 0) TestArea = BodyArea;
        break;
      default: break;
    }
    if (HitArea == 0 && TestArea.Left < CursorX && CursorX < TestArea.Left + TestArea.Width && TestArea.Top < CursorY &&
        CursorY < TestArea.Top + TestArea.Height) {
      HitArea = AreaIndex;
    }
  }
  AreaIndex = 5;

  if (HitArea > 1 && PersonType == 2) {
    HitArea = 6;
    lblOnScreenMessage1[0].Caption = "-1 LIFE";
    ShowOnScreenMessage();
    LoseLife();
    CountUp(HostagesShot);
  }

  if (PersonType == 1 && HitArea >= 2 && HitArea <= 5) {
    const HitLook& look = kHitLooks[static_cast<size_t>(HitArea - 2)];
    if (HitArea != 2 || GroinShotMode == 1) {
      if (*look.text != '\0') lblTitleMessage.Caption = look.text;
      lblScoreBonus.ForeColor = look.colour;
    }
    if (challenges::CountsHit(challenges::Find(ChallengeNumber), HitArea)) {
      int16_t counter = ChallengeCounter();
      CountUp(counter);
      SetChallengeCounter(counter);
    }
    CountUp(Hits);
    --Misses;
  }

  ShotBonus = 0;
  if (PersonType == 1 && HitArea >= 2 && HitArea <= 5) {
    ShotBonus = kPoints[static_cast<size_t>(HitArea - 2)][static_cast<size_t>(std::clamp<int>(HitDataFrame, 0, 3))];
  }
  if (HitArea > 1) Score += ShotBonus;

  if (HitArea >= 2 && HitArea <= 5) {
    tmrScoreBonus.Enabled = false;
    // Over the body; a frame without one (the boss behind his construction) shows the
    // points where the shot hit instead of at the top of the scene.
    const Area& hit = HitArea == 2 ? GroinArea : HitArea == 3 ? GunArea : HitArea == 4 ? HeadArea : BodyArea;
    const Area& at = BodyArea.Width > 0 && BodyArea.Height > 0 ? BodyArea : hit;
    lblScoreBonus.Left = at.Left;
    lblScoreBonus.Top = at.Top;
    lblScoreBonus.Visible = true;
    tmrScoreBonus.Interval = 500;
    tmrScoreBonus.Enabled = true;
    if (challenges::CountsShots(challenges::Find(ChallengeNumber))) {
      lblScoreBonus.Caption = std::to_string(ChallengeCounter());
      UpdateHud();
      return;
    }
  }
  if (HitArea >= 2 && HitArea <= 5 && BossPhase == 0) lblScoreBonus.Caption = std::to_string(ShotBonus);
  if (HitArea >= 2 && HitArea <= 4) {
    tmrTitleMessage.Enabled = true;
    TitleMessageStep = -15;
    lblTitleMessage.ForeColor = Color::Hex(0xFF0000);
  }
  UpdateHud();
}

void MainWindow::tmrScoreBonus_Timer() {
  if (BossPhase >= 1 || challenges::CountsShots(challenges::Find(ChallengeNumber))) {
    lblScoreBonus.Visible = false;
    tmrScoreBonus.Enabled = false;
    return;
  }
  tmrScoreBonus.Interval = 50;
  ShotBonus = static_cast<int16_t>(ShotBonus - 250);
  if (ShotBonus > 1000) ShotBonus = static_cast<int16_t>(ShotBonus - 250);  // 500 in all above 1000
  if (ShotBonus > 2500) ShotBonus = static_cast<int16_t>(ShotBonus - 250);
  lblScoreBonus.Caption = std::to_string(ShotBonus);
  if (ShotBonus < 0) {
    lblScoreBonus.Visible = false;
    tmrScoreBonus.Enabled = false;
  }
}

}  // namespace plink
