// Shots: every click on the scene is a shot; a click on a bad guy is tested against his hit
// areas for the frame he shows, and scores by speed and by where it hit (the rules are in
// scoring.cpp; this file shows what they decide).
#include <array>

#include "formats/data_names.h"
#include "play/boss_rules.h"
#include "play/main_window.h"
#include "play/scoring.h"
#include "play/training_rules.h"

namespace plink {

namespace {

struct HitLook {
  const char* text;  // "" leaves the hit text as it is
  Color colour;
};
/// By area: groin, gun, head, body.
constexpr std::array<HitLook, 4> kHitLooks = {{
    {"Ouch Man!", Color::Hex(0xFFC0C0)},
    {"Gun Shot", Color::Hex(0xFFE0C0)},
    {"Head Shot", Color::Hex(0xFFFFC0)},
    {"", Color::Hex(0xC0FFC0)},
}};

}  // namespace

void MainWindow::FireShot() {
  if (PlayState == PlayState::Finished || Bullets <= 0) return;
  if (SoundOn) PlayWav(data_names::kShootSound);
  CountUp(Misses);
  if (!AutoReload) --Bullets;
  UpdateHud();
}

void MainWindow::imgBackground_Click() {
  if (TrainingHoldsFire(TrainingStep) || PlayState > PlayState::Finished) return;
  FireShot();
}

void MainWindow::GuyClick(int slot) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  PictureBox& guy = GuyPicture(slot);
  if (slot == 0) {
    if (TrainingHoldsFire(TrainingStep)) return;
    if (PlayState == PlayState::Ended && EndingTick == 100) ShowJail();
    if (BossPhase > BossPhase::NoBoss) return;
  }
  if (PlayState > PlayState::Playing || Bullets < 1) return;

  FireShot();
  const Point cursor = CursorPos();
  CursorX = cursor.x;
  CursorY = cursor.y;
  HitDataFile = g.DataName;
  HitDataLeft = static_cast<int16_t>(g.X + SceneLeft);
  HitDataTop = static_cast<int16_t>(g.Y + SceneTop);
  HitDataFrame = g.Frame;
  HitArea = HitArea::None;  // a guy who is still waiting cannot be hit: the shot is only a miss
  if (g.Frame >= 0) {
    LoadTempData();
    CheckIfGuyIsHit();
  }

  if (slot == 0 && HitArea > HitArea::Cover && TrainingStep == 9) {
    TrainingStep = 10;
    AdvanceTraining();
  }
  if (slot == 1 && HitArea > HitArea::Cover && BossPhase > BossPhase::NoBoss) {
    const bool defeated = BossHit(*this);
    lblScoreBonus.Caption = "HIT!";
    if (BossRoundsLeft == 1) lblScoreBonus.Caption = "ONCE MORE!";
    if (defeated) BossDefeated();
  }

  if (HitArea > HitArea::Cover) {
    guy.Visible = false;
    g.Frame = 0;
    ShotDelay = 0;
    MarkChainsawMan(slot, false);
    if (DebugMode && (slot >= 2 || BossPhase == BossPhase::NoBoss)) ClearClippings(slot);
  }
}

void MainWindow::CheckIfGuyIsHit() {
  if ((BossPhase == BossPhase::InLair && !imgGuy2.Visible) || PlayState > PlayState::Playing) return;

  FindHitArea(*this);

  if (HostageShot(*this)) {
    HitArea = HitArea::Hostage;
    lblOnScreenMessage1[0].Caption = "-1 LIFE";
    ShowOnScreenMessage();
    LoseLife();
    CountUp(HostagesShot);
  }

  if (BadGuyShot(*this)) {
    const HitLook& look = kHitLooks[static_cast<size_t>(Number(HitArea) - Number(HitArea::Groin))];
    if (HitArea != HitArea::Groin || GroinShotMode) {
      if (*look.text != '\0') lblTitleMessage.Caption = look.text;
      lblScoreBonus.ForeColor = look.colour;
    }
    if (HitCountsForChallenge(*this)) {
      int16_t counter = ChallengeCounter;
      CountUp(counter);
      SetChallengeCounter(counter);
    }
  }
  BookTheShot(*this);

  if (ScoringArea(HitArea)) ShowShotPoints();
  UpdateHud();
}

void MainWindow::ShowShotPoints() {
  tmrScoreBonus.Enabled = false;
  // Over the body; a frame without one (the boss behind his construction) shows the
  // points where the shot hit instead of at the top of the scene.
  const Area& hit = HitArea == HitArea::Groin  ? GroinArea
                    : HitArea == HitArea::Gun  ? GunArea
                    : HitArea == HitArea::Head ? HeadArea
                                               : BodyArea;
  const Area& at = BodyArea.Width > 0 && BodyArea.Height > 0 ? BodyArea : hit;
  lblScoreBonus.Left = at.Left;
  lblScoreBonus.Top = at.Top;
  lblScoreBonus.Visible = true;
  tmrScoreBonus.Interval = 500;
  tmrScoreBonus.Enabled = true;
  if (challenges::CountsShots(ChallengeOf(*this))) {
    lblScoreBonus.Caption = std::to_string(ChallengeCounter);
    return;
  }
  if (BossPhase == BossPhase::NoBoss) lblScoreBonus.Caption = std::to_string(ShotBonus);
  if (HitArea != HitArea::Body) {
    tmrTitleMessage.Enabled = true;
    TitleMessageStep = -15;
    lblTitleMessage.ForeColor = Color::Hex(0xFF0000);
  }
}

void MainWindow::tmrScoreBonus_Timer() {
  if (BossPhase >= BossPhase::InLair || challenges::CountsShots(ChallengeOf(*this))) {
    lblScoreBonus.Visible = false;
    tmrScoreBonus.Enabled = false;
    return;
  }
  tmrScoreBonus.Interval = 50;
  ShotBonus = ShotBonusCountedDown(ShotBonus);
  lblScoreBonus.Caption = std::to_string(ShotBonus);
  if (ShotBonus < 0) {
    lblScoreBonus.Visible = false;
    tmrScoreBonus.Enabled = false;
  }
}

}  // namespace plink
