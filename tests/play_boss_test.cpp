// The boss: the cut scene, the lair and its code game, the boss's rounds, the ending and the
// credits, on the fixture Data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "formats/seq_file.h"
#include "game/boss_rules.h"
#include "tests/autoplayer.h"
#include "tests/pad_player.h"

namespace plink {
namespace {

using test::PlayTest;

/// Window positions of the four corners of the construction in the lair.
constexpr std::array<Point, 5> kCorner = {{{0, 0}, {199, 181}, {403, 178}, {404, 388}, {198, 388}}};

// Helpers that bring a game to the cut scene and then into the lair, and that drive the code game
// by clicking corners. kCorner entry 0 is unused, so corners are numbered 1 to 4.
class Boss : public PlayTest {
 protected:
  /// A game whose last background has just ended: the cut scene runs.
  void StartCutScene(const std::string& mode = "Normal", int challenge = 0,
                     const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    StartGame(mode, challenge, adjust);
    EnterBackground(16);
    Run([&] {
      // A part number one past the background's count makes LoadScenePart load the cut scene
      // rather than another part.
      w().game().State().PartNumber = static_cast<int16_t>(w().game().State().PartsInBackground + 1);
      w().LoadScenePart();
    });
  }

  /// The cut scene played out and the instructor clicked: the first tick in the lair is due.
  void EnterLair(const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    StartCutScene("Normal", 0, adjust);
    // Five cut scene ticks: four frames, then the instructor, who waits for the click on
    // imgTraining.
    for (int t = 0; t < 5; ++t) d().session().AdvanceTo(w().tmrCutScene.Deadline());
    d().ClickOn("imgTraining");
  }

  // Passed as the `adjust` callback, it stores God Mode as On in the settings the game starts
  // with.
  static void GodMode(TitleSaveVariables& t) { t.GodModeSetting = "On"; }

  /// Guy ticks until `done` holds; false when it did not within `limit` ticks.
  bool TickUntil(const std::function<bool()>& done, int limit = 200) {
    // Checks `done` before each tick and stops early if the run has ended. The last check comes
    // after the loop, so a condition reached on tick `limit` still counts.
    for (int i = 0; i < limit && !d().Ended(); ++i) {
      if (done()) return true;
      Ticks(1);
    }
    return done();
  }

  // Index k holds imgTarget(k+1), the same order as the placement table in the display test.
  std::array<PictureBox*, 4> Targets() { return {&w().imgTarget1, &w().imgTarget2, &w().imgTarget3, &w().imgTarget4}; }
  void ClickCorner(int corner) {
    // Clicks 20 right and 21 below the corner's window position, the same point the pad test aims
    // at.
    d().Click(kCorner[static_cast<size_t>(corner)].x + 20, kCorner[static_cast<size_t>(corner)].y + 21);
  }
  static Point At(const PictureBox& p) { return {p.Left, p.Top}; }

  /// Ticks to the start of the input of the next code, counting its display steps.
  int ToTheInput() {
    int steps = 0;
    EXPECT_TRUE(TickUntil([&] {
      // The count is taken before each tick, so each showing phase counts once. A tick whose
      // imgTarget1 shows targetbad.gif is not counted as a step.
      if (ShowingCode(w().game().State().BossPhase) && w().imgTarget1.Picture.name() != "graphics/targetbad.gif")
        ++steps;
      return w().game().State().BossPhase == BossPhase::EnteringCode;
    }));
    return steps;
  }

  /// Enters the code the game expects (for the turned last code, the opposite corners).
  void EnterTheCode() {
    // BossCode is read from entry 1 to BossCodeLength. After the turn it already holds the
    // opposite corners, so this loop also enters the turned code.
    for (int i = 1; i <= w().game().State().BossCodeLength; ++i)
      ClickCorner(w().game().State().BossCode[static_cast<size_t>(i)]);
  }

  /// The boss out of the construction, on a frame that can be hit.
  void BossComesOut() {
    d().ClickOn("imgAmmoCounter");
    ToTheInput();
    EnterTheCode();
    // He comes out at frame -2, so this waits at most 5 ticks for a frame of 0 or above.
    ASSERT_TRUE(TickUntil([&] { return w().imgGuy2.Visible && w().game().State().GuySlot[1].Frame >= 0; }, 5));
  }

  void ShootTheBoss() {
    // The fixture's boss file has the default head area at every frame.
    d().Click(53 + 206 + 20 + 10, 8 + 0 + 5 + 12);
  }

  int Sounds(const std::string& name) {
    // Counts every recorded sound entry that ends with `name`, whatever comes before it.
    return static_cast<int>(std::count_if(d().Sounds().begin(), d().Sounds().end(), [&](const std::string& s) {
      return s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
    }));
  }
};

TEST_F(Boss, TheCutSceneRunsFourFramesThenTheInstructorWaitsForTheClick) {
  // Both modes play four frames, fr2, fr3, fr4 and back to fr1. From the fifth tick on, the
  // instructor stays up with frame 5 and the game Finished. Only the tick interval differs.
  for (const auto& [mode, interval] : {std::pair{"Normal", 1050}, std::pair{"Remix", 850}}) {
    SCOPED_TRACE(mode);
    StartCutScene(mode);
    MainWindow& m = w();
    EXPECT_EQ(m.game().State().PlayState, PlayState::Finished);
    EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg19.gif");
    EXPECT_FALSE(m.tmrGuys.Enabled);
    EXPECT_EQ(m.tmrCutScene.Interval, interval);
    EXPECT_EQ(At(m.imgGuy1), (Point{303, 78}));
    EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg19pt1fr1.gif");
    for (const char* frame : {"fr2", "fr3", "fr4", "fr1"}) {
      d().session().AdvanceTo(m.tmrCutScene.Deadline());
      EXPECT_EQ(m.imgGuy1.Picture.name(), std::string("graphics/l1bg19pt1") + frame + ".gif");
      EXPECT_TRUE(m.imgGuy1.Visible);
      EXPECT_FALSE(m.imgTraining.Visible);
    }
    for (int wait = 0; wait < 20; ++wait) {  // the fifth tick and any number after it
      d().session().AdvanceTo(m.tmrCutScene.Deadline());
      EXPECT_FALSE(m.imgGuy1.Visible);
      EXPECT_TRUE(m.imgTraining.Visible && m.shpTraining.Visible && m.lblTraining2.Visible);
      EXPECT_EQ(m.lblTraining1.Caption, "That's The Boss! Quicky, Go After Him!");
      EXPECT_EQ(m.game().State().GuySlot[0].Frame, 5);
      EXPECT_EQ(m.game().State().PlayState, PlayState::Finished);
    }
    // The magazine still holds 6 after the click.
    d().Click(400, 300);  // the scene takes no shot
    EXPECT_EQ(m.game().State().Bullets, 6);
  }
}

TEST_F(Boss, ARunningMessageDoesNotEndTheGameDuringTheCutScene) {
  StartGame();
  EnterBackground(16);
  Run([&] {
    // With no bullets, UpdateHud raises the RELOAD message before the cut scene loads.
    w().game().State().Bullets = 0;
    w().UpdateHud();  // "RELOAD" blinks as the last man falls
    w().game().State().PartNumber = static_cast<int16_t>(w().game().State().PartsInBackground + 1);
    w().LoadScenePart();
  });
  // Twenty seconds later the window and the instructor are still up, so the message did not end
  // the game while the cut scene was running.
  d().Advance(20000);
  EXPECT_TRUE(w().IsVisible());
  EXPECT_TRUE(w().imgTraining.Visible);
}

TEST_F(Boss, TheInstructorLeadsIntoTheLairAndTheFirstTickComesFiveIntervalsLater) {
  StartCutScene();
  MainWindow& m = w();
  for (int t = 0; t < 5; ++t) d().session().AdvanceTo(m.tmrCutScene.Deadline());
  const int64_t clicked = d().Now();
  d().ClickOn("imgTraining");
  EXPECT_FALSE(m.tmrCutScene.Enabled);
  EXPECT_FALSE(m.imgTraining.Visible || m.shpTraining.Visible || m.lblTraining1.Visible);
  EXPECT_EQ(m.lblTraining2.Caption, "");
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::InLair);
  EXPECT_EQ(m.game().State().PlayState, PlayState::Playing);
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg17.gif");
  EXPECT_EQ(At(m.imgGuy1), (Point{148, 133}));
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg17pt1fr1.gif");
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(At(m.imgGuy2), (Point{259, 8}));
  // Five lair intervals of 525 ms, so the first guy tick comes 2625 ms after the click.
  EXPECT_EQ(m.tmrGuys.Deadline(), clicked + 5 * 525);
  Ticks(1);
  EXPECT_EQ(m.game().State().TrainingStep, 0);  // the click went on into the lessons' step; the lair puts it back
  EXPECT_EQ(m.tmrGuys.Interval, 525);
  EXPECT_EQ(m.game().State().GuySlot[0].Frame, 1);
  EXPECT_EQ(m.game().State().BossPick, 1);  // the wait counts its ticks
}

TEST_F(Boss, ChallengesFiveAndSevenEndBeforeTheBoss) {
  for (int challenge : {5, 7}) {
    SCOPED_TRACE(challenge);
    // These challenges end at background 16's end with "YOU DID IT!" and the challenge number as
    // SecretsUnlocked. Eight seconds later the title is back.
    StartCutScene("Normal", challenge);
    EXPECT_FALSE(w().tmrCutScene.Enabled);
    EXPECT_EQ(w().lblOnScreenMessage1[0].Caption, "YOU DID IT!");
    EXPECT_EQ(w().game().State().SecretsUnlocked, challenge);
    d().Advance(8000);
    EXPECT_TRUE(title().IsVisible());
  }
}

TEST_F(Boss, TheCodeLengthFollowsTheRoundsLeft) {
  struct Case {
    int roundsLeft, length;
  };
  EnterLair(GodMode);
  // Rounds left give the code length: 7 gives 1, 6 gives 3, 5 gives 4, 4 down to 2 give 5, and 1
  // gives 2. The rounds are set straight into the state between codes.
  for (const Case c : {Case{7, 1}, Case{6, 3}, Case{5, 4}, Case{4, 5}, Case{3, 5}, Case{2, 5}, Case{1, 2}}) {
    SCOPED_TRACE(c.roundsLeft);
    w().game().State().BossRoundsLeft = static_cast<int16_t>(c.roundsLeft);
    EXPECT_EQ(ToTheInput(), c.length);
    EXPECT_EQ(w().game().State().BossCodeLength, c.length);
    ASSERT_TRUE(TickUntil([&] { return w().game().State().BossPhase == BossPhase::InLair; }));  // time runs out
  }
  // Challenge 3 always shows five.
  StartGame("Normal", 3, GodMode);
  for (int code = 0; code < 2; ++code) {
    EXPECT_EQ(ToTheInput(), 5);
    ASSERT_TRUE(TickUntil([&] { return w().game().State().BossPhase == BossPhase::InLair; }));
  }
}

TEST_F(Boss, DisplayStepsPlaceTheTargetsByTheTableAndNeverLightACornerTwiceInARow) {
  // The lit first target stands on the corner drawn; the others fill the rest.
  const std::array<std::array<int, 4>, 5> placement = {{{}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 3, 2}}};
  EnterLair(GodMode);
  w().game().State().BossRoundsLeft = 4;  // five steps a code
  std::set<int> seen;
  int last = 0, steps = 0;
  // Eight codes of five steps each make the 40 steps checked at the end, and all four corners must
  // turn up.
  for (int code = 0; code < 8; ++code) {
    ASSERT_TRUE(TickUntil([&] { return w().game().State().BossPhase > BossPhase::InLair; }));
    while (ShowingCode(w().game().State().BossPhase)) {
      const int pick = w().game().State().BossLastPick;
      ASSERT_GE(pick, 1);
      ASSERT_LE(pick, 4);
      // `last` is not reset between codes, so a repeat across the boundary between two codes also
      // fails.
      EXPECT_NE(pick, last);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(At(*Targets()[static_cast<size_t>(k)]),
                  kCorner[static_cast<size_t>(placement[static_cast<size_t>(pick)][static_cast<size_t>(k)])]);
        EXPECT_TRUE(Targets()[static_cast<size_t>(k)]->Visible);
      }
      // Each step writes its pick into BossCode at the position of the phase being shown.
      EXPECT_EQ(w().game().State().BossCode[static_cast<size_t>(CodePosition(w().game().State().BossPhase))], pick);
      // Indexed by the phase's number. For numbers 2 to 6, imgTarget1 is expected to show target1,
      // target2, target3, target2, target1.
      const char* lit[] = {"", "", "target1", "target2", "target3", "target2", "target1"};
      EXPECT_EQ(w().imgTarget1.Picture.name(),
                std::string("graphics/") + lit[Number(w().game().State().BossPhase)] + ".gif");
      EXPECT_EQ(w().imgTarget2.Picture.name(), "graphics/targetbad.gif");
      seen.insert(pick);
      last = pick;
      ++steps;
      Ticks(1);
    }
    ASSERT_TRUE(TickUntil([&] { return w().game().State().BossPhase == BossPhase::InLair; }));
  }
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Boss, InputRightWrongAndWithAnEmptyMagazine) {
  EnterLair();
  MainWindow& m = w();
  // A freshly entered lair asks for a one-entry code.
  ASSERT_EQ(ToTheInput(), 1);
  for (PictureBox* t : Targets()) EXPECT_EQ(t->Picture.name(), "graphics/targetno9.gif");
  EXPECT_EQ(At(m.imgTarget3), kCorner[3]);
  // The countdown starts at 9, matching the targetno9 pictures.
  EXPECT_EQ(m.game().State().BossInputTime, 9);
  // right % 4 + 1 is the next corner round the square (4 gives 1), so it never equals right.
  const int right = m.game().State().BossCode[1], wrong = right % 4 + 1;

  // A wrong corner costs a life (5 to 4) and a bullet (6 to 5), sets BossPick back to 0 and blanks
  // the targets, but the input goes on.
  ClickCorner(wrong);
  EXPECT_EQ(m.game().State().Lives, 4);
  EXPECT_EQ(m.game().State().BossPick, 0);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::EnteringCode);  // the input goes on
  EXPECT_EQ(m.game().State().Bullets, 5);
  for (PictureBox* t : Targets()) EXPECT_TRUE(t->Picture.empty());

  // With an empty magazine the right corner is still judged: target1.gif shows on its target and
  // no life is lost.
  Run([&] { m.game().State().Bullets = 0; });
  ClickCorner(right);  // still judged
  EXPECT_EQ(m.game().State().BossPick, 1);
  EXPECT_EQ(Targets()[static_cast<size_t>(right - 1)]->Picture.name(), "graphics/target1.gif");
  EXPECT_EQ(m.game().State().Lives, 4);

  Ticks(1);  // the code is complete: the boss comes out, two ticks late in the first round
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::InLair);
  EXPECT_TRUE(m.imgGuy2.Visible);
  EXPECT_EQ(m.game().State().GuySlot[1].Frame, -1);  // out at -2, and the same tick moves him on
  EXPECT_EQ(m.game().State().BossPick, 1);           // the wait has begun
  for (PictureBox* t : Targets()) EXPECT_TRUE(t->Picture.empty());
}

TEST_F(Boss, TheCodeGameAndTheBossArePlayedWithThePad) {
  EnterLair();
  MainWindow& m = w();
  test::PadPlayer pad(d());
  d().PadAdded();
  const int lives = m.game().State().Lives, rounds = m.game().State().BossRoundsLeft;
  ToTheInput();
  // Reload is pressed once before the code is entered.
  pad.Reload();  // X: the magazine filled for the code and the boss
  for (int i = 1; i <= m.game().State().BossCodeLength; ++i) {
    const Point corner = kCorner[static_cast<size_t>(m.game().State().BossCode[static_cast<size_t>(i)])];
    // Aim fails when the pad cannot bring the pointer to the point. The phase check then catches a
    // countdown that ended while aiming.
    ASSERT_TRUE(pad.Aim({corner.x + 20, corner.y + 21}));
    ASSERT_EQ(m.game().State().BossPhase, BossPhase::EnteringCode) << "the time for the input ran out";
    pad.Fire();
    EXPECT_EQ(m.game().State().BossPick, i);
  }
  EXPECT_EQ(m.game().State().Lives, lives) << "every corner right";
  ASSERT_TRUE(TickUntil([&] { return m.imgGuy2.Visible && m.game().State().GuySlot[1].Frame >= 0; }, 5));
  ASSERT_TRUE(pad.Aim({53 + 206 + 20 + 10, 8 + 0 + 5 + 12}));
  // A full right trigger fires at the boss's head point and takes one round off.
  d().PadAxis("righttrigger", 32767);
  EXPECT_EQ(m.game().State().BossRoundsLeft, rounds - 1);
  EXPECT_EQ(m.lblScoreBonus.Caption, "HIT!");
}

TEST_F(Boss, TimeRunsOutAfterTheCountdownAndANewCodeFollows) {
  EnterLair();
  MainWindow& m = w();
  ToTheInput();
  const int64_t start = d().Now();
  Ticks(1);
  EXPECT_EQ(d().Now() - start, 1050);  // the input's first tick is a long one
  // After the long first tick, imgTarget4 counts targetno8 down to targetno1, one per 525 ms tick.
  // The input then ends at 1050 + 8 * 525 = 5250 ms with targetnox, no life lost, and back InLair.
  for (int n = 8; n >= 1; --n) {
    EXPECT_EQ(m.imgTarget4.Picture.name(), "graphics/targetno" + std::to_string(n) + ".gif");
    EXPECT_EQ(m.game().State().BossPhase, BossPhase::EnteringCode);
    Ticks(1);
  }
  EXPECT_EQ(d().Now() - start, 1050 + 8 * 525);
  EXPECT_EQ(m.imgTarget1.Picture.name(), "graphics/targetnox.gif");
  EXPECT_EQ(m.game().State().Lives, 4);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::InLair);
  EXPECT_FALSE(m.imgTarget1.Visible);
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(ToTheInput(), 1);  // the same round again, with a new code
}

TEST_F(Boss, AnExtraClickIsJudgedAgainstTheEntryBeyondTheCode) {
  EnterLair();
  MainWindow& m = w();
  ToTheInput();
  ClickCorner(m.game().State().BossCode[1]);
  ClickCorner(1);  // entry 2 was never drawn: no corner matches it
  EXPECT_EQ(m.game().State().Lives, 4);
  EXPECT_EQ(m.game().State().BossPick, 1);

  // An older code's corner that matches takes the count past the code: no boss, time runs out.
  ASSERT_TRUE(TickUntil([&] { return m.game().State().BossPhase == BossPhase::InLair; }));
  // Seven rounds left give a one-entry code, so BossCode[2] lies beyond it; the test sets it to 3.
  m.game().State().BossRoundsLeft = 7;
  ToTheInput();
  m.game().State().BossCode[2] = 3;
  ClickCorner(m.game().State().BossCode[1]);
  ClickCorner(3);
  // BossPick 2 is past the length of 1, so the code never counts as complete: the boss stays
  // hidden and the input runs on.
  EXPECT_EQ(m.game().State().BossPick, 2);
  Ticks(1);
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::EnteringCode);
}

TEST_F(Boss, TheLastCodeIsEnteredOnTheOppositeCornersAfterTheConstructionTurns) {
  EnterLair();
  MainWindow& m = w();
  m.game().State().BossRoundsLeft = 1;
  // One round left gives a two-entry code, shown up to the fifth display phase before the turn.
  ASSERT_TRUE(TickUntil([&] { return m.game().State().BossPhase == BossPhase::ShowingCode5; }));
  const int16_t first = m.game().State().BossCode[1], second = m.game().State().BossCode[2];
  const char* frames[] = {"fr2", "fr3", "fr4"};
  // Three turning ticks show the construction at fr2, fr3 and fr4 with the targets hidden. The
  // fourth tick returns to fr1 and opens the input with a countdown of 10.
  for (const char* frame : frames) {
    Ticks(1);
    EXPECT_TRUE(TurningRound(m.game().State().BossPhase));
    EXPECT_FALSE(m.imgTarget1.Visible);
    EXPECT_EQ(m.imgGuy1.Picture.name(), std::string("graphics/l1bg17pt1") + frame + ".gif");
  }
  Ticks(1);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::EnteringCode);
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg17pt1fr1.gif");
  EXPECT_EQ(m.game().State().BossInputTime, 10);
  // Maps each corner to the one across: 1 to 3, 2 to 4, 3 to 1, 4 to 2.
  auto opposite = [](int c) { return (c + 1) % 4 + 1; };
  EXPECT_EQ(m.game().State().BossCode[1], opposite(first));
  EXPECT_EQ(m.game().State().BossCode[2], opposite(second));
  ClickCorner(first);  // as shown: wrong
  EXPECT_EQ(m.game().State().Lives, 4);
  ClickCorner(opposite(first));
  ClickCorner(opposite(second));
  EXPECT_EQ(m.game().State().BossPick, 2);
  EXPECT_EQ(m.game().State().Lives, 4);
  Ticks(1);
  EXPECT_TRUE(m.imgGuy2.Visible);
  // After the turned code the boss is already at frame 1 on the next tick.
  EXPECT_EQ(m.game().State().GuySlot[1].Frame, 1);
}

TEST_F(Boss, TheHitShowsOverTheBossOnAFrameWithoutABody) {
  EnterLair();
  MainWindow& m = w();
  // The boss's first frames show only his head above the construction.
  test::FixturePart boss;
  boss.x = 206;
  boss.y = 0;
  boss.frames[0].body = boss.frames[1].body = {0, 0, 0, 0};
  // Rewrites part 2 of background 17, the boss, at X 206, Y 0 with empty body areas on frames 0
  // and 1.
  test::WriteScenePart(folders_.data, 17, 2, boss);
  // Two rounds, so the label is placed by the head on each hit.
  for (int round = 0; round < 2; ++round) {
    BossComesOut();
    ASSERT_LE(m.game().State().GuySlot[1].Frame, 1);
    ShootTheBoss();
    ASSERT_TRUE(m.lblScoreBonus.Visible);
    // At the head that was hit, inside the boss's picture, not at the top of the scene.
    EXPECT_EQ(m.lblScoreBonus.Left, 53 + 206 + 20);
    EXPECT_EQ(m.lblScoreBonus.Top, 8 + 0 + 5);
  }
}

TEST_F(Boss, HitsCountTheRoundsDownToTheDefeat) {
  EnterLair();
  MainWindow& m = w();
  // Three rounds: the first hit leaves 2 ("HIT!"), the second leaves 1 ("ONCE MORE!"), and the
  // last ends the fight.
  m.game().State().BossRoundsLeft = 3;
  BossComesOut();
  ShootTheBoss();
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(m.game().State().BossRoundsLeft, 2);
  EXPECT_EQ(m.lblScoreBonus.Caption, "HIT!");
  EXPECT_TRUE(m.lblScoreBonus.Visible);

  BossComesOut();
  ShootTheBoss();
  EXPECT_EQ(m.lblScoreBonus.Caption, "ONCE MORE!");

  // Not shot, he fires on his last frame and ducks away on the next tick.
  ToTheInput();
  EnterTheCode();
  ASSERT_TRUE(TickUntil([&] { return m.imgGuy2.Visible; }, 5));
  const int lives = m.game().State().Lives;
  EXPECT_EQ(m.game().State().GuySlot[1].Frame, 1);
  // Two ticks take him from frame 1 to 3, where his shot costs one life.
  Ticks(2);
  EXPECT_EQ(m.game().State().GuySlot[1].Frame, 3);
  EXPECT_EQ(m.game().State().Lives, lives - 1);
  Ticks(1);
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::InLair);

  BossComesOut();
  ShootTheBoss();
  EXPECT_EQ(m.game().State().BossRoundsLeft, 0);
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::NoBoss);
  EXPECT_EQ(m.game().State().PlayState, PlayState::Ended);
  EXPECT_TRUE(m.tmrTheEnding.Enabled);
  EXPECT_FALSE(m.tmrGuys.Enabled);
  EXPECT_FALSE(m.imgGuy1.Visible);
  EXPECT_EQ(m.lblScoreBonus.Caption, "");
  for (int i = 0; i <= 5; ++i) {
    // The sparks start from staggered tags 0, -30, ... -150 with zero width.
    EXPECT_EQ(m.shpExplosion[i].Tag, std::to_string(-30 * i));
    EXPECT_EQ(m.shpExplosion[i].Width, 0);
  }
  EXPECT_EQ(Sounds("bigexplosion.wav"), 1);
}

// Adds ways to reach the ending and to step the ending and credits timers one deadline at a time.
class Ending : public Boss {
 protected:
  /// The boss just beaten, in a lair entered the ordinary way.
  void Defeat(const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    EnterLair(adjust);
    Ticks(1);  // the first tick in the lair
    Run([&] {
      // The phase is set to NoBoss before BossDefeated, as a real last hit leaves it.
      w().game().State().BossPhase = BossPhase::NoBoss;
      w().BossDefeated();
    });
  }
  void EndingTicks(int n) {
    for (int i = 0; i < n; ++i) {
      // Asserts the timer is still on at each step, so asking for ticks past the ending fails
      // rather than waiting forever.
      ASSERT_TRUE(w().tmrTheEnding.Enabled);
      d().session().AdvanceTo(w().tmrTheEnding.Deadline());
    }
  }
  void CreditsTicks(int n) {
    // Stops once the window unloads, so a call may ask for more ticks than remain.
    for (int i = 0; i < n && w().IsLoaded(); ++i) {
      ASSERT_TRUE(w().tmrCreditsScroll.Enabled);
      d().session().AdvanceTo(w().tmrCreditsScroll.Deadline());
    }
  }
};

TEST_F(Ending, SparksBurstInTurnThenTheFlashChangesColourOverTheFallenLair) {
  Defeat();
  MainWindow& m = w();
  // The tick on which each spark is first visible; 0 means not yet.
  std::array<int, 6> firstSeen{};
  bool apart = false;  // two sparks of one tick around different points
  for (int tick = 1; tick <= 29; ++tick) {
    EndingTicks(1);
    std::set<std::pair<int, int>> centres;
    for (int i = 0; i <= 5; ++i) {
      const Shape& s = m.shpExplosion[i];
      if (!s.Visible) continue;
      if (firstSeen[static_cast<size_t>(i)] == 0) firstSeen[static_cast<size_t>(i)] = tick;
      EXPECT_GE(s.Width, 20);
      EXPECT_LE(s.Width, 100);
      const int cx = s.Left + s.Width / 2, cy = s.Top + s.Height / 2;
      // Every spark is centred inside the 100 x 100 square from 263,253 to 363,353.
      EXPECT_TRUE(cx >= 263 && cx <= 363 && cy >= 253 && cy <= 353) << cx << "," << cy;
      centres.insert({cx, cy});
    }
    apart = apart || centres.size() > 1;
    if (tick == 5) {
      EXPECT_EQ(m.shpExplosion[0].Width, 100);
    }
    if (tick == 6) {
      EXPECT_FALSE(m.shpExplosion[0].Visible);
    }
    if (tick == 12) {
      EXPECT_TRUE(m.shpExplosion[0].Visible);  // it bursts again
    }
  }
  // Sparks first burst on ticks 1, 2, 4, 5, 7 and 8. Spark 0 reaches width 100 on tick 5, is gone
  // on 6 and bursts again by 12.
  EXPECT_EQ(firstSeen, (std::array<int, 6>{1, 2, 4, 5, 7, 8}));
  EXPECT_TRUE(apart);

  EndingTicks(1);  // 30: the flash
  const Shape& flash = m.shpExplosion[5];
  EXPECT_TRUE(flash.Visible);
  // On tick 30 only the last spark shape is shown, grown over the scene as the flash.
  EXPECT_EQ(flash.Bounds(), (Rect{53, 8, 681, 441}));
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(m.shpExplosion[i].Visible);
  EXPECT_EQ(flash.FillColor, Color::Hex(0xFFFF00));
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg18.gif");
  EXPECT_EQ(Sounds("nuke.wav"), 1);
  struct Colour {
    int tick;
    uint32_t rgb;
  };
  // `at` holds the ticks already played, so each step advances by the difference: 30 to 33 is 3
  // ticks.
  int at = 30;
  // Checkpoints of the flash's colour: yellow at 33, red at 36, orange at 39, yellow at 42 and red
  // at 64. It is gone at 65.
  for (const Colour c :
       {Colour{33, 0xFFFF00}, Colour{36, 0xFF0000}, Colour{39, 0xFF8000}, Colour{42, 0xFFFF00}, Colour{64, 0xFF0000}}) {
    EndingTicks(c.tick - at);
    at = c.tick;
    EXPECT_EQ(flash.FillColor, Color::Hex(c.rgb)) << c.tick;
    EXPECT_TRUE(flash.Visible);
  }
  EndingTicks(1);  // 65
  EXPECT_FALSE(flash.Visible);
  EndingTicks(15);  // 80: the beaten boss
  EXPECT_TRUE(m.imgGuy1.Visible);
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg18pt1fr1.gif");
  EXPECT_EQ(At(m.imgGuy1), (Point{488, 333}));
  EndingTicks(20);  // 100
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "THE END");
  EXPECT_EQ(m.lblOnScreenMessage2[0].Caption, "Click Him To Continue");
  EXPECT_FALSE(m.tmrTheEnding.Enabled);
  EXPECT_EQ(m.game().State().EndingTick, 100);
  // Thirty seconds with no click leaves the game on the ending.
  d().Advance(30000);  // it waits for the click
  EXPECT_TRUE(m.IsVisible());
  EXPECT_EQ(m.game().State().PlayState, PlayState::Ended);
}

TEST_F(Ending, WithTheSoundOffTheEndingIsSilent) {
  EnterLair();
  Ticks(1);
  // S turns the sound off before the defeat, so neither ending sound is recorded.
  d().Key("S");
  Run([&] { w().BossDefeated(); });
  EndingTicks(100);
  EXPECT_EQ(Sounds("bigexplosion.wav") + Sounds("nuke.wav"), 0);
  EXPECT_EQ(w().lblOnScreenMessage1[0].Caption, "THE END");
}

TEST_F(Ending, OnlyTheFirstClickOnTheBeatenBossAfterTheEndShowsTheJail) {
  Defeat([](TitleSaveVariables& t) { t.ModesUnlocked = 1; });
  MainWindow& m = w();
  // At tick 90 the click on the boss is ignored: no credits, and EndingTick stays 90.
  EndingTicks(90);
  d().ClickOn("imgGuy1");
  EXPECT_FALSE(m.tmrCreditsScroll.Enabled);
  EXPECT_EQ(m.game().State().EndingTick, 90);
  EndingTicks(10);
  const Point boss{m.imgGuy1.Left + 20, m.imgGuy1.Top + 20};
  // After tick 100 the first click shows the jail, starts the credits, resets EndingTick and
  // raises ModesUnlocked from 1 to 2. A second click changes none of these.
  d().Click(boss.x, boss.y);
  EXPECT_FALSE(m.imgGuy1.Visible);
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/thejail.gif");
  EXPECT_TRUE(m.tmrCreditsScroll.Enabled);
  EXPECT_EQ(m.game().State().EndingTick, 0);
  EXPECT_EQ(m.game().State().ModesUnlocked, 2);
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "");
  EXPECT_EQ(m.game().State().Bullets, 6);  // no shot in the ending
  d().Click(boss.x, boss.y);
  EXPECT_EQ(m.game().State().ModesUnlocked, 2);
  EXPECT_EQ(m.game().State().EndingTick, 0);
}

TEST_F(Ending, TheCreditsScrollFadeAndHandBackAtTick346) {
  Defeat([](TitleSaveVariables& t) { t.ModesUnlocked = 2; });
  MainWindow& m = w();
  EndingTicks(100);
  d().ClickOn("imgGuy1");
  for (Label* l : {&m.lblCredits1, &m.lblCredits5}) {
    EXPECT_EQ(l->Left, 120);
    EXPECT_EQ(l->Top, 420);
    EXPECT_FALSE(l->Visible);
  }
  // Rows of the game's own text: when and where each enters.
  struct Row {
    int tick;
    Label* label;
    const char* text;
  };
  const Row rows[] = {{1, &m.lblCredits1, "Credits"},
                      {20, &m.lblCredits2, "Design / Programming"},
                      {50, &m.lblCredits4, "Mouse Location / Play Wav"},
                      {80, &m.lblCredits1, "Boss Design"},
                      {120, &m.lblCredits4, "Sound"},
                      {160, &m.lblCredits2, "Produced With"},
                      {220, &m.lblCredits2, "Special Thanks To"},
                      {230, &m.lblCredits3, "You For Playing"},
                      {250, &m.lblCredits4, "Winners Don't Do Drugs"}};
  std::vector<int> brightness;  // of the first row, tick by tick
  int tick = 0;
  for (const Row& r : rows) {
    // On the ticks before a row's tick, its label must not yet show the text. On the row's tick it
    // is visible at Top 412, 8 above its starting 420.
    while (tick < r.tick - 1) {
      CreditsTicks(1);
      ++tick;
      // lblCredits1's brightness is read from its Tag over the first 49 ticks, with -1 while
      // hidden.
      if (tick <= 49) brightness.push_back(m.lblCredits1.Visible ? std::stoi(m.lblCredits1.Tag) : -1);
      EXPECT_NE(r.label->Caption, r.text);
    }
    CreditsTicks(1);
    ++tick;
    if (tick <= 49) brightness.push_back(std::stoi(m.lblCredits1.Tag));
    EXPECT_EQ(r.label->Caption, r.text) << r.tick;
    EXPECT_TRUE(r.label->Visible);
    EXPECT_EQ(r.label->Top, 412);
  }
  // Brighter by 20 a tick up to full while low, darker by 20 once above y 128, gone at 49.
  const std::vector<int> expected = {20,  40,  60,  80,  100, 120, 140, 160, 180, 200, 220, 240, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 235, 215, 195,
                                     175, 155, 135, 115, 95,  75,  55,  35,  15,  -1};
  EXPECT_EQ(brightness, expected);

  // At tick 303 the last rows stand 80 apart (148, 228, 308) and lblCredits5 is at F0F0F0.
  CreditsTicks(303 - tick);
  EXPECT_EQ(m.lblCredits5.Top, 148);
  EXPECT_EQ(m.lblCredits1.Top, 228);
  EXPECT_EQ(m.lblCredits2.Top, 308);
  EXPECT_EQ(m.lblCredits5.ForeColor, Color::Hex(0xF0F0F0));
  CreditsTicks(11);  // 314: the list stands still
  EXPECT_EQ(m.lblCredits5.Top, 148);
  // On tick 315 the fade reaches lblCredits1 at F7F7F7.
  CreditsTicks(1);
  EXPECT_EQ(m.lblCredits1.ForeColor, Color::Hex(0xF7F7F7));
  CreditsTicks(30);  // 345
  EXPECT_TRUE(m.IsVisible());
  // Tick 346 unloads the window and hands back to the title.
  CreditsTicks(1);  // 346
  EXPECT_FALSE(m.IsLoaded());
  EXPECT_TRUE(title().IsVisible());
  EXPECT_EQ(title().ModesUnlocked, 2);  // never above 2
}

TEST_F(Ending, ChallengeThreeIsTenCodesWithoutTheBoss) {
  StartGame("Normal", 3);
  test::AutoPlayer player(d(), w());
  // The player enters every code it is shown; in challenge 3 that is ten codes of five corners,
  // after which the title returns with SecretsUnlocked 3.
  player.PlayTheBoss(5000);
  EXPECT_EQ(player.codes.size(), 10u);
  for (const auto& code : player.codes) EXPECT_EQ(code.size(), 5u);
  EXPECT_TRUE(title().IsVisible());
  EXPECT_EQ(title().SecretsUnlocked, 3);
}

}  // namespace
}  // namespace plink
