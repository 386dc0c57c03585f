// The boss: the cut scene, the lair and its code game, the boss's rounds, the ending and the
// credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "game/boss_rules.h"
#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

/// Window positions of the four corners of the construction in the lair.
constexpr std::array<Position, 5> kCorner = {{{0, 0}, {199, 181}, {403, 178}, {404, 388}, {198, 388}}};

class Boss : public GameTest {
 protected:
  /// A game whose last background has just ended: the cut scene runs.
  void StartCutScene(const std::string& mode = "Normal", int challenge = 0,
                     const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    StartGame(mode, challenge, adjust);
    EnterBackground(16);
    Run([&] {
      g().PartNumber = static_cast<int16_t>(g().PartsInBackground + 1);
      game().LoadScenePart();
    });
  }

  /// The cut scene played out and the instructor clicked: the first tick in the lair is due.
  void EnterLair(const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    StartCutScene("Normal", 0, adjust);
    for (int t = 0; t < 5; ++t) Next(&PlayTimers::tmrCutScene);
    ClickTheInstructor();
  }

  static void GodMode(TitleSaveVariables& t) { t.GodModeSetting = "On"; }

  /// Guy ticks until `done` holds; false when it did not within `limit` ticks.
  bool TickUntil(const std::function<bool()>& done, int limit = 200) {
    for (int i = 0; i < limit && !Ended(); ++i) {
      if (done()) return true;
      Ticks(1);
    }
    return done();
  }

  const std::array<TargetScreen, 4>& Targets() { return g().Screen.Targets; }
  /// A click on a corner of the construction: a shot at the target that stands there.
  void ClickCorner(int corner) {
    for (int k = 1; k <= 4; ++k) {
      const TargetScreen& t = Targets()[static_cast<size_t>(k - 1)];
      if (t.Shown && t.At == kCorner[static_cast<size_t>(corner)]) {
        Run([&] { game().ShootTarget(k); });
        return;
      }
    }
    ADD_FAILURE() << "no target on corner " << corner;
  }
  void ClickTheInstructor() {
    Run([&] { game().InstructorClick(); });
  }
  /// A click on the beaten boss, or where he stood: the scenery once he has gone.
  void ClickTheBeatenBoss() {
    Run([&] {
      if (Slot(0).Taken) {
        game().ShootGuy(0, Slot(0).At->Left + 20, Slot(0).At->Top + 20);
      } else {
        game().ShootScenery();
      }
    });
  }

  /// Ticks to the start of the input of the next code, counting its display steps.
  int ToTheInput() {
    int steps = 0;
    EXPECT_TRUE(TickUntil([&] {
      if (ShowingCode(g().BossPhase) && Shown(Targets()[0].Picture) != "graphics/targetbad.gif") ++steps;
      return g().BossPhase == BossPhase::EnteringCode;
    }));
    return steps;
  }

  /// Enters the code the game expects (for the turned last code, the opposite corners).
  void EnterTheCode() {
    for (int i = 1; i <= g().BossCodeLength; ++i) ClickCorner(g().BossCode[static_cast<size_t>(i)]);
  }

  /// The boss out of the construction, on a frame that can be hit.
  void BossComesOut() {
    Run([&] { game().Reload(); });
    ToTheInput();
    EnterTheCode();
    ASSERT_TRUE(TickUntil([&] { return Slot(1).Taken && g().GuySlot[1].Frame >= 0; }, 5));
  }

  void ShootTheBoss() {
    // The fixture's boss file has the default head area at every frame.
    Run([&] { game().ShootGuy(1, 53 + 206 + 20 + 10, 8 + 0 + 5 + 12); });
  }

  int Sounds(const std::string& name) { return ports().Sounds(name); }
};

TEST_F(Boss, TheCutSceneRunsFourFramesThenTheInstructorWaitsForTheClick) {
  for (const auto& [mode, interval] : {std::pair{"Normal", 1050}, std::pair{"Remix", 850}}) {
    SCOPED_TRACE(mode);
    StartCutScene(mode);
    EXPECT_EQ(g().PlayState, PlayState::Finished);
    EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg19.gif");
    EXPECT_FALSE(g().tmrGuys.Enabled());
    EXPECT_EQ(g().tmrCutScene.Interval(), interval);
    EXPECT_EQ(*Slot(0).At, (Position{303, 78}));
    EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg19pt1fr1.gif");
    for (const char* frame : {"fr2", "fr3", "fr4", "fr1"}) {
      Next(&PlayTimers::tmrCutScene);
      EXPECT_EQ(Shown(Slot(0).Picture), std::string("graphics/l1bg19pt1") + frame + ".gif");
      EXPECT_TRUE(Slot(0).Taken);
      EXPECT_FALSE(g().Screen.Instructor.Shown);
    }
    for (int wait = 0; wait < 20; ++wait) {  // the fifth tick and any number after it
      Next(&PlayTimers::tmrCutScene);
      EXPECT_FALSE(Slot(0).Taken);
      EXPECT_TRUE(g().Screen.Instructor.Shown);
      EXPECT_EQ(g().Screen.Instructor.Title, "That's The Boss! Quicky, Go After Him!");
      EXPECT_EQ(g().GuySlot[0].Frame, 5);
      EXPECT_EQ(g().PlayState, PlayState::Finished);
    }
    Run([&] { game().ShootScenery(); });  // the scene takes no shot
    EXPECT_EQ(g().Bullets, 6);
  }
}

TEST_F(Boss, ARunningMessageDoesNotEndTheGameDuringTheCutScene) {
  StartGame();
  EnterBackground(16);
  Run([&] {
    g().Bullets = 0;
    game().UpdateHud();  // "RELOAD" blinks as the last man falls
    g().PartNumber = static_cast<int16_t>(g().PartsInBackground + 1);
    game().LoadScenePart();
  });
  Advance(20000);
  EXPECT_EQ(ports().handBacks, 0);
  EXPECT_TRUE(g().Screen.Instructor.Shown);
}

TEST_F(Boss, TheInstructorLeadsIntoTheLairAndTheFirstTickComesFiveIntervalsLater) {
  StartCutScene();
  for (int t = 0; t < 5; ++t) Next(&PlayTimers::tmrCutScene);
  const int64_t clicked = clock().Now();
  ClickTheInstructor();
  EXPECT_FALSE(g().tmrCutScene.Enabled());
  EXPECT_FALSE(g().Screen.Instructor.Shown);
  EXPECT_EQ(g().Screen.Instructor.Text, "");
  EXPECT_EQ(g().BossPhase, BossPhase::InLair);
  EXPECT_EQ(g().PlayState, PlayState::Playing);
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg17.gif");
  EXPECT_EQ(*Slot(0).At, (Position{148, 133}));
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg17pt1fr1.gif");
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(*Slot(1).At, (Position{259, 8}));
  EXPECT_EQ(clock().Deadline(&PlayTimers::tmrGuys), clicked + 5 * 525);
  Ticks(1);
  EXPECT_EQ(g().TrainingStep, 0);  // the click went on into the lessons' step; the lair puts it back
  EXPECT_EQ(g().tmrGuys.Interval(), 525);
  EXPECT_EQ(g().GuySlot[0].Frame, 1);
  EXPECT_EQ(g().BossPick, 1);  // the wait counts its ticks
}

TEST_F(Boss, ChallengesFiveAndSevenEndBeforeTheBoss) {
  for (int challenge : {5, 7}) {
    SCOPED_TRACE(challenge);
    StartCutScene("Normal", challenge);
    EXPECT_FALSE(g().tmrCutScene.Enabled());
    EXPECT_EQ(g().Screen.Message.Headline, "YOU DID IT!");
    EXPECT_EQ(g().SecretsUnlocked, challenge);
    Advance(8000);
    EXPECT_EQ(ports().handBacks, 1);
  }
}

TEST_F(Boss, TheCodeLengthFollowsTheRoundsLeft) {
  struct Case {
    int roundsLeft, length;
  };
  EnterLair(GodMode);
  for (const Case c : {Case{7, 1}, Case{6, 3}, Case{5, 4}, Case{4, 5}, Case{3, 5}, Case{2, 5}, Case{1, 2}}) {
    SCOPED_TRACE(c.roundsLeft);
    g().BossRoundsLeft = static_cast<int16_t>(c.roundsLeft);
    EXPECT_EQ(ToTheInput(), c.length);
    EXPECT_EQ(g().BossCodeLength, c.length);
    ASSERT_TRUE(TickUntil([&] { return g().BossPhase == BossPhase::InLair; }));  // time runs out
  }
  // Challenge 3 always shows five.
  StartGame("Normal", 3, GodMode);
  for (int code = 0; code < 2; ++code) {
    EXPECT_EQ(ToTheInput(), 5);
    ASSERT_TRUE(TickUntil([&] { return g().BossPhase == BossPhase::InLair; }));
  }
}

TEST_F(Boss, DisplayStepsPlaceTheTargetsByTheTableAndNeverLightACornerTwiceInARow) {
  // The lit first target stands on the corner drawn; the others fill the rest.
  const std::array<std::array<int, 4>, 5> placement = {{{}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 3, 2}}};
  EnterLair(GodMode);
  g().BossRoundsLeft = 4;  // five steps a code
  std::set<int> seen;
  int last = 0, steps = 0;
  for (int code = 0; code < 8; ++code) {
    ASSERT_TRUE(TickUntil([&] { return g().BossPhase > BossPhase::InLair; }));
    while (ShowingCode(g().BossPhase)) {
      const int pick = g().BossLastPick;
      ASSERT_GE(pick, 1);
      ASSERT_LE(pick, 4);
      EXPECT_NE(pick, last);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(*Targets()[static_cast<size_t>(k)].At,
                  kCorner[static_cast<size_t>(placement[static_cast<size_t>(pick)][static_cast<size_t>(k)])]);
        EXPECT_TRUE(Targets()[static_cast<size_t>(k)].Shown);
      }
      EXPECT_EQ(g().BossCode[static_cast<size_t>(CodePosition(g().BossPhase))], pick);
      const char* lit[] = {"", "", "target1", "target2", "target3", "target2", "target1"};
      EXPECT_EQ(Shown(Targets()[0].Picture), std::string("graphics/") + lit[Number(g().BossPhase)] + ".gif");
      EXPECT_EQ(Shown(Targets()[1].Picture), "graphics/targetbad.gif");
      seen.insert(pick);
      last = pick;
      ++steps;
      Ticks(1);
    }
    ASSERT_TRUE(TickUntil([&] { return g().BossPhase == BossPhase::InLair; }));
  }
  EXPECT_EQ(steps, 40);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(Boss, InputRightWrongAndWithAnEmptyMagazine) {
  EnterLair();
  ASSERT_EQ(ToTheInput(), 1);
  for (const TargetScreen& t : Targets()) EXPECT_EQ(Shown(t.Picture), "graphics/targetno9.gif");
  EXPECT_EQ(*Targets()[2].At, kCorner[3]);
  EXPECT_EQ(g().BossInputTime, 9);
  const int right = g().BossCode[1], wrong = right % 4 + 1;

  ClickCorner(wrong);
  EXPECT_EQ(g().Lives, 4);
  EXPECT_EQ(g().BossPick, 0);
  EXPECT_EQ(g().BossPhase, BossPhase::EnteringCode);  // the input goes on
  EXPECT_EQ(g().Bullets, 5);
  for (const TargetScreen& t : Targets()) EXPECT_EQ(t.Picture, "");

  Run([&] { g().Bullets = 0; });
  ClickCorner(right);  // still judged
  EXPECT_EQ(g().BossPick, 1);
  EXPECT_EQ(Shown(Targets()[static_cast<size_t>(right - 1)].Picture), "graphics/target1.gif");
  EXPECT_EQ(g().Lives, 4);

  Ticks(1);  // the code is complete: the boss comes out, two ticks late in the first round
  EXPECT_EQ(g().BossPhase, BossPhase::InLair);
  EXPECT_TRUE(Slot(1).Taken);
  EXPECT_EQ(g().GuySlot[1].Frame, -1);  // out at -2, and the same tick moves him on
  EXPECT_EQ(g().BossPick, 1);           // the wait has begun
  for (const TargetScreen& t : Targets()) EXPECT_EQ(t.Picture, "");
}

TEST_F(Boss, TimeRunsOutAfterTheCountdownAndANewCodeFollows) {
  EnterLair();
  ToTheInput();
  const int64_t start = clock().Now();
  Ticks(1);
  EXPECT_EQ(clock().Now() - start, 1050);  // the input's first tick is a long one
  for (int n = 8; n >= 1; --n) {
    EXPECT_EQ(Shown(Targets()[3].Picture), "graphics/targetno" + std::to_string(n) + ".gif");
    EXPECT_EQ(g().BossPhase, BossPhase::EnteringCode);
    Ticks(1);
  }
  EXPECT_EQ(clock().Now() - start, 1050 + 8 * 525);
  EXPECT_EQ(Shown(Targets()[0].Picture), "graphics/targetnox.gif");
  EXPECT_EQ(g().Lives, 4);
  EXPECT_EQ(g().BossPhase, BossPhase::InLair);
  EXPECT_FALSE(Targets()[0].Shown);
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(ToTheInput(), 1);  // the same round again, with a new code
}

TEST_F(Boss, AnExtraClickIsJudgedAgainstTheEntryBeyondTheCode) {
  EnterLair();
  ToTheInput();
  ClickCorner(g().BossCode[1]);
  ClickCorner(1);  // entry 2 was never drawn: no corner matches it
  EXPECT_EQ(g().Lives, 4);
  EXPECT_EQ(g().BossPick, 1);

  // An older code's corner that matches takes the count past the code: no boss, time runs out.
  ASSERT_TRUE(TickUntil([&] { return g().BossPhase == BossPhase::InLair; }));
  g().BossRoundsLeft = 7;
  ToTheInput();
  g().BossCode[2] = 3;
  ClickCorner(g().BossCode[1]);
  ClickCorner(3);
  EXPECT_EQ(g().BossPick, 2);
  Ticks(1);
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(g().BossPhase, BossPhase::EnteringCode);
}

TEST_F(Boss, TheLastCodeIsEnteredOnTheOppositeCornersAfterTheConstructionTurns) {
  EnterLair();
  g().BossRoundsLeft = 1;
  ASSERT_TRUE(TickUntil([&] { return g().BossPhase == BossPhase::ShowingCode5; }));
  const int16_t first = g().BossCode[1], second = g().BossCode[2];
  const char* frames[] = {"fr2", "fr3", "fr4"};
  for (const char* frame : frames) {
    Ticks(1);
    EXPECT_TRUE(TurningRound(g().BossPhase));
    EXPECT_FALSE(Targets()[0].Shown);
    EXPECT_EQ(Shown(Slot(0).Picture), std::string("graphics/l1bg17pt1") + frame + ".gif");
  }
  Ticks(1);
  EXPECT_EQ(g().BossPhase, BossPhase::EnteringCode);
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg17pt1fr1.gif");
  EXPECT_EQ(g().BossInputTime, 10);
  auto opposite = [](int c) { return (c + 1) % 4 + 1; };
  EXPECT_EQ(g().BossCode[1], opposite(first));
  EXPECT_EQ(g().BossCode[2], opposite(second));
  ClickCorner(first);  // as shown: wrong
  EXPECT_EQ(g().Lives, 4);
  ClickCorner(opposite(first));
  ClickCorner(opposite(second));
  EXPECT_EQ(g().BossPick, 2);
  EXPECT_EQ(g().Lives, 4);
  Ticks(1);
  EXPECT_TRUE(Slot(1).Taken);
  EXPECT_EQ(g().GuySlot[1].Frame, 1);
}

TEST_F(Boss, TheHitShowsOverTheBossOnAFrameWithoutABody) {
  EnterLair();
  // The boss's first frames show only his head above the construction.
  test::FixturePart boss;
  boss.x = 206;
  boss.y = 0;
  boss.frames[0].body = boss.frames[1].body = {0, 0, 0, 0};
  ports().files["l1bg17pt2.dat"] = test::FixturePartText(17, 2, boss);
  for (int round = 0; round < 2; ++round) {
    BossComesOut();
    ASSERT_LE(g().GuySlot[1].Frame, 1);
    ShootTheBoss();
    ASSERT_TRUE(g().Screen.Points.Shown);
    // At the head that was hit, inside the boss's picture, not at the top of the scene.
    EXPECT_EQ(g().Screen.Points.At->Left, 53 + 206 + 20);
    EXPECT_EQ(g().Screen.Points.At->Top, 8 + 0 + 5);
  }
}

TEST_F(Boss, HitsCountTheRoundsDownToTheDefeat) {
  EnterLair();
  g().BossRoundsLeft = 3;
  BossComesOut();
  ShootTheBoss();
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(g().BossRoundsLeft, 2);
  EXPECT_EQ(g().Screen.Points.Text.value_or(""), "HIT!");
  EXPECT_TRUE(g().Screen.Points.Shown);

  BossComesOut();
  ShootTheBoss();
  EXPECT_EQ(g().Screen.Points.Text.value_or(""), "ONCE MORE!");

  // Not shot, he fires on his last frame and ducks away on the next tick.
  ToTheInput();
  EnterTheCode();
  ASSERT_TRUE(TickUntil([&] { return Slot(1).Taken; }, 5));
  const int lives = g().Lives;
  EXPECT_EQ(g().GuySlot[1].Frame, 1);
  Ticks(2);
  EXPECT_EQ(g().GuySlot[1].Frame, 3);
  EXPECT_EQ(g().Lives, lives - 1);
  Ticks(1);
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(g().BossPhase, BossPhase::InLair);

  BossComesOut();
  ShootTheBoss();
  EXPECT_EQ(g().BossRoundsLeft, 0);
  EXPECT_EQ(g().BossPhase, BossPhase::NoBoss);
  EXPECT_EQ(g().PlayState, PlayState::Ended);
  EXPECT_TRUE(g().tmrTheEnding.Enabled());
  EXPECT_FALSE(g().tmrGuys.Enabled());
  EXPECT_FALSE(Slot(0).Taken);
  EXPECT_EQ(g().Screen.Points.Text.value_or(""), "");
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(g().Screen.Explosion[static_cast<size_t>(i)].Phase, -30 * i);
    EXPECT_EQ(g().Screen.Explosion[static_cast<size_t>(i)].Size->Width, 0);
  }
  EXPECT_EQ(Sounds("bigexplosion.wav"), 1);
}

class Ending : public Boss {
 protected:
  /// The boss just beaten, in a lair entered the ordinary way.
  void Defeat(const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    EnterLair(adjust);
    Ticks(1);  // the first tick in the lair
    Run([&] {
      g().BossPhase = BossPhase::NoBoss;
      game().BossDefeated();
    });
  }
  void EndingTicks(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(g().tmrTheEnding.Enabled());
      Next(&PlayTimers::tmrTheEnding);
    }
  }
  const std::array<SparkScreen, 6>& Sparks() { return g().Screen.Explosion; }
  const std::array<CreditsLine, 5>& Credits() { return g().Screen.Credits; }
  void CreditsTicks(int n) {
    for (int i = 0; i < n && !Ended(); ++i) {
      ASSERT_TRUE(g().tmrCreditsScroll.Enabled());
      Next(&PlayTimers::tmrCreditsScroll);
    }
  }
};

TEST_F(Ending, SparksBurstInTurnThenTheFlashChangesColourOverTheFallenLair) {
  Defeat();
  std::array<int, 6> firstSeen{};
  bool apart = false;  // two sparks of one tick around different points
  for (int tick = 1; tick <= 29; ++tick) {
    EndingTicks(1);
    std::set<std::pair<int, int>> centres;
    for (size_t i = 0; i <= 5; ++i) {
      const SparkScreen& s = Sparks()[i];
      if (!s.Shown) continue;
      if (firstSeen[i] == 0) firstSeen[i] = tick;
      EXPECT_GE(s.Size->Width, 20);
      EXPECT_LE(s.Size->Width, 100);
      const int cx = s.At->Left + s.Size->Width / 2, cy = s.At->Top + s.Size->Height / 2;
      EXPECT_TRUE(cx >= 263 && cx <= 363 && cy >= 253 && cy <= 353) << cx << "," << cy;
      centres.insert({cx, cy});
    }
    apart = apart || centres.size() > 1;
    if (tick == 5) {
      EXPECT_EQ(Sparks()[0].Size->Width, 100);
    }
    if (tick == 6) {
      EXPECT_FALSE(Sparks()[0].Shown);
    }
    if (tick == 12) {
      EXPECT_TRUE(Sparks()[0].Shown);  // it bursts again
    }
  }
  EXPECT_EQ(firstSeen, (std::array<int, 6>{1, 2, 4, 5, 7, 8}));
  EXPECT_TRUE(apart);

  EndingTicks(1);  // 30: the flash
  const SparkScreen& flash = Sparks()[5];
  EXPECT_TRUE(flash.Shown);
  EXPECT_EQ(flash.At, (Position{53, 8}));
  EXPECT_EQ(flash.Size, (Extent{681, 441}));
  for (size_t i = 0; i <= 4; ++i) EXPECT_FALSE(Sparks()[i].Shown);
  EXPECT_FALSE(flash.Fill) << "the flash's own colour, yellow, until its cycle sets one";
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg18.gif");
  EXPECT_EQ(Sounds("nuke.wav"), 1);
  struct Colour {
    int tick;
    uint32_t rgb;
  };
  int at = 30;
  for (const Colour c :
       {Colour{33, 0xFFFF00}, Colour{36, 0xFF0000}, Colour{39, 0xFF8000}, Colour{42, 0xFFFF00}, Colour{64, 0xFF0000}}) {
    EndingTicks(c.tick - at);
    at = c.tick;
    EXPECT_EQ(flash.Fill, c.rgb) << c.tick;
    EXPECT_TRUE(flash.Shown);
  }
  EndingTicks(1);  // 65
  EXPECT_FALSE(flash.Shown);
  EndingTicks(15);  // 80: the beaten boss
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg18pt1fr1.gif");
  EXPECT_EQ(*Slot(0).At, (Position{488, 333}));
  EndingTicks(20);  // 100
  EXPECT_EQ(g().Screen.Message.Headline, "THE END");
  EXPECT_EQ(g().Screen.Message.SubLine, "Click Him To Continue");
  EXPECT_FALSE(g().tmrTheEnding.Enabled());
  EXPECT_EQ(g().EndingTick, 100);
  Advance(30000);  // it waits for the click
  EXPECT_EQ(ports().handBacks, 0);
  EXPECT_EQ(g().PlayState, PlayState::Ended);
}

TEST_F(Ending, WithTheSoundOffTheEndingIsSilent) {
  EnterLair();
  Ticks(1);
  Run([&] { game().KeyDown('S'); });
  Run([&] { game().BossDefeated(); });
  EndingTicks(100);
  EXPECT_EQ(Sounds("bigexplosion.wav") + Sounds("nuke.wav"), 0);
  EXPECT_EQ(g().Screen.Message.Headline, "THE END");
}

TEST_F(Ending, OnlyTheFirstClickOnTheBeatenBossAfterTheEndShowsTheJail) {
  Defeat([](TitleSaveVariables& t) { t.ModesUnlocked = 1; });
  EndingTicks(90);
  ClickTheBeatenBoss();
  EXPECT_FALSE(g().tmrCreditsScroll.Enabled());
  EXPECT_EQ(g().EndingTick, 90);
  EndingTicks(10);
  ClickTheBeatenBoss();
  EXPECT_FALSE(Slot(0).Taken);
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/thejail.gif");
  EXPECT_TRUE(g().tmrCreditsScroll.Enabled());
  EXPECT_EQ(g().EndingTick, 0);
  EXPECT_EQ(g().ModesUnlocked, 2);
  EXPECT_EQ(g().Screen.Message.Headline, "");
  EXPECT_EQ(g().Bullets, 6);  // no shot in the ending
  ClickTheBeatenBoss();       // he is gone: the scenery, which takes no shot either
  EXPECT_EQ(g().ModesUnlocked, 2);
  EXPECT_EQ(g().EndingTick, 0);
}

TEST_F(Ending, TheCreditsScrollFadeAndHandBackAtTick346) {
  Defeat([](TitleSaveVariables& t) { t.ModesUnlocked = 2; });
  EndingTicks(100);
  ClickTheBeatenBoss();
  EXPECT_TRUE(g().Screen.CreditsRolling);
  for (size_t label : {0, 4}) {
    EXPECT_EQ(Credits()[label].At, (Position{120, 420}));
    EXPECT_FALSE(Credits()[label].Shown);
  }
  // Rows of the game's own text: when and where each enters (labels 1 to 5).
  struct Row {
    int tick;
    size_t label;
    const char* text;
  };
  const Row rows[] = {{1, 0, "Credits"},
                      {20, 1, "Design / Programming"},
                      {50, 3, "Mouse Location / Play Wav"},
                      {80, 0, "Boss Design"},
                      {120, 3, "Sound"},
                      {160, 1, "Produced With"},
                      {220, 1, "Special Thanks To"},
                      {230, 2, "You For Playing"},
                      {250, 3, "Winners Don't Do Drugs"}};
  std::vector<int> brightness;  // of the first row, tick by tick
  int tick = 0;
  for (const Row& r : rows) {
    const CreditsLine& line = Credits()[r.label];
    while (tick < r.tick - 1) {
      CreditsTicks(1);
      ++tick;
      if (tick <= 49) brightness.push_back(Credits()[0].Shown ? Credits()[0].Brightness : -1);
      EXPECT_NE(line.Text, r.text);
    }
    CreditsTicks(1);
    ++tick;
    if (tick <= 49) brightness.push_back(Credits()[0].Brightness);
    EXPECT_EQ(line.Text, r.text) << r.tick;
    EXPECT_TRUE(line.Shown);
    EXPECT_EQ(line.At.Top, 412);
  }
  // Brighter by 20 a tick up to full while low, darker by 20 once above y 128, gone at 49.
  const std::vector<int> expected = {20,  40,  60,  80,  100, 120, 140, 160, 180, 200, 220, 240, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 235, 215, 195,
                                     175, 155, 135, 115, 95,  75,  55,  35,  15,  -1};
  EXPECT_EQ(brightness, expected);

  CreditsTicks(303 - tick);
  EXPECT_EQ(Credits()[4].At.Top, 148);
  EXPECT_EQ(Credits()[0].At.Top, 228);
  EXPECT_EQ(Credits()[1].At.Top, 308);
  EXPECT_EQ(Credits()[4].Colour, 0xF0F0F0u);
  CreditsTicks(11);  // 314: the list stands still
  EXPECT_EQ(Credits()[4].At.Top, 148);
  CreditsTicks(1);
  EXPECT_EQ(Credits()[0].Colour, 0xF7F7F7u);
  CreditsTicks(30);  // 345
  EXPECT_EQ(ports().handBacks, 0);
  CreditsTicks(1);  // 346
  EXPECT_EQ(ports().handBacks, 1);
  ASSERT_FALSE(ports().saves.empty());
  EXPECT_EQ(ports().saves.back().ModesUnlocked, 2);  // never above 2
}

}  // namespace
}  // namespace plink
