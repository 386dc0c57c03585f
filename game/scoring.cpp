/*
 * Free functions over GameState carry the shot rules: FindHitArea sets HitArea from the cursor and
 * the areas already loaded, and BookTheShot turns that into hits, misses and kPoints points.
 * TakeLife and FireGetsThrough share ShotDelay, which a lost life sets to 2 and each fire tick
 * runs down. When no challenge is found, ScoreShown gives the score and ChallengeMet gives false.
 */
#include "game/scoring.h"

#include <algorithm>
#include <array>
#include <limits>

namespace plink {

namespace {

/// Points by area (groin, gun, head, body) and by the frame he was showing.
constexpr std::array<std::array<int16_t, 4>, 4> kPoints = {{
    {4500, 4000, 3500, 3000},
    {3500, 3000, 2500, 2000},
    {2500, 2000, 1500, 1000},
    {1250, 1000, 750, 500},
}};

// Strict on all four sides, so a point on an edge misses, and an area of zero width or height
// holds no point.
bool Inside(const Area& a, int32_t x, int32_t y) {
  return a.Left < x && x < a.Left + a.Width && a.Top < y && y < a.Top + a.Height;
}

}  // namespace

void CountUp(int16_t& counter) {
  if (counter < std::numeric_limits<int16_t>::max()) ++counter;
}

int16_t ShotPoints(HitArea area, int frame) {
  if (!ScoringArea(area)) return 0;
  // Rows follow the HitArea order from Groin; for example, a head shot in frame 1 reads
  // kPoints[2][1], which is 2000 points.
  const auto row = static_cast<size_t>(Number(area) - Number(HitArea::Groin));
  return kPoints[row][static_cast<size_t>(std::clamp(frame, 0, 3))];
}

void FindHitArea(GameState& s) {
  s.HitArea = HitArea::None;
  for (s.AreaIndex = 1; s.AreaIndex <= 5; ++s.AreaIndex) {
    // An area switched off by a setting is not taken up: the one before is tested again,
    // which cannot give a new result.
    const auto area = static_cast<HitArea>(s.AreaIndex);
    if (area == HitArea::Cover) s.TestArea = s.CoverArea;
    if (area == HitArea::Groin && s.GroinShotMode) s.TestArea = s.GroinArea;
    if (area == HitArea::Gun) s.TestArea = s.GunArea;
    if (area == HitArea::Head) s.TestArea = s.HeadArea;
    if (area == HitArea::Body && !s.BulletProofGuys) s.TestArea = s.BodyArea;
    if (s.HitArea == HitArea::None && Inside(s.TestArea, s.CursorX, s.CursorY)) s.HitArea = area;
  }
  s.AreaIndex = 5;
}

bool HostageShot(const GameState& s) { return s.HitArea > HitArea::Cover && s.PersonType == PersonKind::Hostage; }

bool BadGuyShot(const GameState& s) { return s.PersonType == PersonKind::BadGuy && ScoringArea(s.HitArea); }

void BookTheShot(GameState& s) {
  const bool hit = BadGuyShot(s);
  if (hit) {
    CountUp(s.Hits);
    // Takes back the miss FireShot counted when the shot was fired.
    --s.Misses;
  }
  s.ShotBonus = hit ? ShotPoints(s.HitArea, s.HitDataFrame) : int16_t{0};
  if (s.HitArea > HitArea::Cover) s.Score += s.ShotBonus;
}

int16_t ShotBonusCountedDown(int16_t bonus) {
  int next = bonus - 250;
  // For example, 3000 gives 2500 (a step of 500), 4000 gives 3250 (a step of 750), and 1100 gives
  // 850.
  if (next > 1000) next -= 250;
  if (next > 2500) next -= 250;
  return static_cast<int16_t>(next);
}

LifeLoss TakeLife(GameState& s) {
  if (s.PlayState > PlayState::Playing || s.GodMode) return LifeLoss::None;
  s.ShotDelay = 2;
  --s.Lives;
  if (s.Lives >= 1) return LifeLoss::Life;
  if (s.Credits < 1) {
    s.Credits = 0;
    s.Lives = 0;
    s.PlayState = PlayState::Finished;
    return LifeLoss::GameOver;
  }
  --s.Credits;
  s.Lives = 5;
  return LifeLoss::Credit;
}

bool FireGetsThrough(GameState& s) {
  if (s.IncomingFire == IncomingFire::None) return false;
  // After TakeLife sets ShotDelay to 2, the second tick with fire brings it to 0 and lets the fire
  // through.
  --s.ShotDelay;
  return s.ShotDelay < 1;
}

const challenges::Challenge* ChallengeOf(const GameState& s) { return challenges::Find(s.ChallengeNumber); }

bool HitCountsForChallenge(const GameState& s) { return challenges::CountsHit(ChallengeOf(s), Number(s.HitArea)); }

int64_t ScoreShown(GameState& s) {
  const challenges::Challenge* challenge = ChallengeOf(s);
  if (challenge != nullptr && challenge->scoreToBeat > 0) {
    // Clamped at 0: a score of 5600 against 5000 to beat shows 0, not -600.
    s.PointsNeeded = std::max<int64_t>(0, challenge->scoreToBeat - s.Score);
    return s.PointsNeeded;
  }
  if (challenge != nullptr && challenge->counterGoal > 0) return s.ChallengeCounter;
  return s.Score;
}

bool ChallengeMet(const GameState& s) {
  const challenges::Challenge* c = ChallengeOf(s);
  // The score must pass scoreToBeat, not just equal it, while the counter only has to reach its
  // goal.
  return c != nullptr && ((c->counterGoal > 0 && s.ChallengeCounter >= c->counterGoal) ||
                          (c->scoreToBeat > 0 && s.Score > c->scoreToBeat));
}

}  // namespace plink
