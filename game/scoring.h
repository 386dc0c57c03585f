// The rules of a shot and of the player's resources, over the game's state alone: where a
// shot hit, what it scores, how the points display counts down, what a life lost costs, when
// the bad guys' fire gets through, and what a challenge counts and when it is won. The game's
// procedures call them and put the result on the screen.
#pragma once

#include <cstdint>

#include "content/challenges.h"
#include "game/game_state.h"

namespace plink {

/// Counters stop at their largest value instead of wrapping round.
void CountUp(int16_t& counter);

/// The areas of a bad guy that score: groin, gun, head and body.
constexpr bool ScoringArea(HitArea area) { return area >= HitArea::Groin && area <= HitArea::Body; }

/// Points for a hit on a bad guy's `area` while he showed `frame` (0 to 3; a waiting guy
/// counts as frame 0): the sooner and the better the shot, the more. 0 for any other area.
int16_t ShotPoints(HitArea area, int frame);

/// Tests the cursor (CursorX, CursorY) against the hit areas LoadTempData has just read, in
/// the order cover, groin (only in Groin Shot Mode), gun, head, body (not with Bullet Proof
/// Guys): the first one it lies inside, strictly, is HitArea. AreaIndex and TestArea are
/// left as the game's test loop leaves them.
void FindHitArea(GameState& s);

/// A hostage hit anywhere but on his cover.
bool HostageShot(const GameState& s);
/// A bad guy hit where it scores.
bool BadGuyShot(const GameState& s);

/// Books the shot just tested: a bad guy's hit counts as a hit and no longer as a miss, and
/// its points (ShotBonus) go on the score.
void BookTheShot(GameState& s);

/// The points display's next value on its count-down: 250 less a step, 500 above 1000, 750
/// above 2500.
int16_t ShotBonusCountedDown(int16_t bonus);

/// What a life lost cost the player.
enum class LifeLoss {
  None,      ///< nothing: the game is not being played, or God Mode is on
  Life,      ///< one of the lives
  Credit,    ///< the last life, made up for by a credit's five new ones
  GameOver,  ///< the last life and no credit left: the game is finished
};

/// Takes a life: the next bad guy's fire waits two ticks (ShotDelay), and the last life
/// takes a credit or ends the game.
LifeLoss TakeLife(GameState& s);

/// One guy tick of fire at the player: the shot delay runs down, and true when the fire
/// gets through (the player then loses a life).
bool FireGetsThrough(GameState& s);

/// The challenge being played; nullptr in any other game.
const challenges::Challenge* ChallengeOf(const GameState& s);

/// Whether the shot just tested counts towards the challenge being played.
bool HitCountsForChallenge(const GameState& s);

/// What the score display shows: in a challenge with a score to beat the points still
/// needed (kept in PointsNeeded), in one with a counter the counter, otherwise the score.
int64_t ScoreShown(GameState& s);

/// Whether the challenge being played is won: its counter has reached its goal, or the
/// score has passed the one to beat.
bool ChallengeMet(const GameState& s);

}  // namespace plink
