// Shots: every click on the scene is a shot; a click on a bad guy is tested against his hit
// areas for the frame he shows, and scores by speed and by where it hit (the rules are in
// scoring.cpp; this file puts what they decide on the screen).
#include <array>

#include "formats/data_names.h"
#include "game/boss_rules.h"
#include "game/game.h"
#include "game/scoring.h"
#include "game/training_rules.h"

namespace plink {

namespace {

struct HitLook {
  const char* text;  // "" leaves the hit text as it is
  Rgb colour;
};
/// By area: groin, gun, head, body.
constexpr std::array<HitLook, 4> kHitLooks = {{
    {"Ouch Man!", 0xFFC0C0},
    {"Gun Shot", 0xFFE0C0},
    {"Head Shot", 0xFFFFC0},
    {"", 0xC0FFC0},
}};

}  // namespace

void Game::FireShot() {
  if (PlayState == PlayState::Finished || Bullets <= 0) return;
  if (SoundOn) PlayWav(data_names::kShootSound);
  CountUp(Misses);
  if (!AutoReload) --Bullets;
  UpdateHud();
}

void Game::ShootScenery() {
  if (TrainingHoldsFire(TrainingStep) || PlayState > PlayState::Finished) return;
  FireShot();
}

void Game::ShootGuy(int slot, int32_t x, int32_t y) {
  GuySlotRecord& g = GuySlot[static_cast<size_t>(slot)];
  if (slot == 0) {
    if (TrainingHoldsFire(TrainingStep)) return;
    if (PlayState == PlayState::Ended && EndingTick == 100) ShowJail();
    if (BossPhase > BossPhase::NoBoss) return;
  }
  if (PlayState > PlayState::Playing || Bullets < 1) return;

  FireShot();
  CursorX = x;
  CursorY = y;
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
    Screen.Points.Text = "HIT!";
    if (BossRoundsLeft == 1) Screen.Points.Text = "ONCE MORE!";
    if (defeated) BossDefeated();
  }

  if (HitArea > HitArea::Cover) {
    Slot(slot).Taken = false;
    g.Frame = 0;
    ShotDelay = 0;
    MarkChainsawMan(slot, false);
    if (DebugMode && (slot >= 2 || BossPhase == BossPhase::NoBoss)) ClearClippings(slot);
  }
}

void Game::CheckIfGuyIsHit() {
  if ((BossPhase == BossPhase::InLair && !Slot(1).Taken) || PlayState > PlayState::Playing) return;

  FindHitArea(*this);

  if (HostageShot(*this)) {
    HitArea = HitArea::Hostage;
    Screen.Message.Headline = "-1 LIFE";
    ShowOnScreenMessage();
    LoseLife();
    CountUp(HostagesShot);
  }

  if (BadGuyShot(*this)) {
    const HitLook& look = kHitLooks[static_cast<size_t>(Number(HitArea) - Number(HitArea::Groin))];
    if (HitArea != HitArea::Groin || GroinShotMode) {
      if (*look.text != '\0') Screen.TitleMessage.Text = look.text;
      Screen.Points.Colour = look.colour;
    }
    if (HitCountsForChallenge(*this)) {
      CountUp(ChallengeCounter);
    }
  }
  BookTheShot(*this);

  if (ScoringArea(HitArea)) ShowShotPoints();
  UpdateHud();
}

void Game::ShowShotPoints() {
  tmrScoreBonus.SetEnabled(false);
  // Over the body; a frame without one (the boss behind his construction) shows the
  // points where the shot hit instead of at the top of the scene.
  const Area& hit = HitArea == HitArea::Groin  ? GroinArea
                    : HitArea == HitArea::Gun  ? GunArea
                    : HitArea == HitArea::Head ? HeadArea
                                               : BodyArea;
  const Area& at = BodyArea.Width > 0 && BodyArea.Height > 0 ? BodyArea : hit;
  Screen.Points.At = Position{at.Left, at.Top};
  Screen.Points.Shown = true;
  tmrScoreBonus.SetInterval(500);
  tmrScoreBonus.SetEnabled(true);
  if (challenges::CountsShots(ChallengeOf(*this))) {
    Screen.Points.Text = std::to_string(ChallengeCounter);
    return;
  }
  if (BossPhase == BossPhase::NoBoss) Screen.Points.Text = std::to_string(ShotBonus);
  if (HitArea != HitArea::Body) {
    tmrTitleMessage.SetEnabled(true);
    TitleMessageStep = -15;
    Screen.TitleMessage.Colour = 0xFF0000;
  }
}

void Game::PointsTick() {
  if (BossPhase >= BossPhase::InLair || challenges::CountsShots(ChallengeOf(*this))) {
    Screen.Points.Shown = false;
    tmrScoreBonus.SetEnabled(false);
    return;
  }
  tmrScoreBonus.SetInterval(50);
  ShotBonus = ShotBonusCountedDown(ShotBonus);
  Screen.Points.Text = std::to_string(ShotBonus);
  if (ShotBonus < 0) {
    Screen.Points.Shown = false;
    tmrScoreBonus.SetEnabled(false);
  }
}

}  // namespace plink
