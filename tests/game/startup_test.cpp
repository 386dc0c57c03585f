// A game's start from the hand-over, the sound switch, and the hand back with its result.
#include <gtest/gtest.h>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

class PlayStartup : public GameTest {};

// One row per mode and challenge: timer interval, lives, credits, bullets, counter title, first
// background, remix and training. An empty mode plays as Normal, and challenge 3 starts on
// background 17.
TEST_F(PlayStartup, ModesAndChallengesSetUpTheGame) {
  struct Case {
    const char* mode;
    int challenge;
    int interval;
    int lives, credits, bullets;
    const char* scoreTitle;
    int background;
    int remix, training;
  };
  const Case cases[] = {
      {"Normal", 0, 525, 5, 2, 6, "Score:", 1, 0, 0},
      {"", 0, 525, 5, 2, 6, "Score:", 1, 0, 0},
      {"Remix", 0, 425, 5, 2, 6, "Score:", 1, 1, 0},
      {"Training", 0, 650, 5, 2, 6, "Score:", 1, 0, 1},
      {"Normal", 1, 525, 1, 0, 6, "Shots:", 1, 0, 0},
      {"Normal", 2, 525, 5, 2, 6, "Score:", 1, 0, 0},
      {"Normal", 3, 525, 5, 0, 6, "Right:", 17, 0, 0},
      {"Normal", 4, 525, 1, 0, 6, "Shots:", 1, 0, 0},
      {"Normal", 5, 525, 5, 1, 3, "Score:", 1, 0, 0},
      {"Normal", 6, 525, 1, 0, 6, "Shots:", 1, 0, 0},
      // Challenge 7 plays Remix order, but the interval was set before it was known.
      {"Normal", 7, 525, 5, 1, 6, "Score:", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " challenge " + std::to_string(c.challenge));
    StartGame(c.mode, c.challenge);
    const HudScreen& hud = g().Screen.Hud;
    EXPECT_EQ(ports().readings, 2);  // the mode and challenge of the second reading count
    EXPECT_EQ(g().PlayState, PlayState::JustLoaded);
    EXPECT_EQ(g().tmrGuys.Interval(), c.interval);
    EXPECT_TRUE(g().tmrGuys.Enabled());
    EXPECT_EQ(g().Lives, c.lives);
    EXPECT_EQ(g().Credits, c.credits);
    EXPECT_EQ(g().Bullets, c.bullets);
    EXPECT_EQ(hud.Magazine, c.bullets);
    // One full heart per life, filled from the left, out of five.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hud.FullHearts[static_cast<size_t>(i)], i < c.lives) << i;
    EXPECT_EQ(hud.Credits, "x " + std::to_string(c.credits));
    EXPECT_EQ(hud.CounterTitle, c.scoreTitle);
    EXPECT_EQ(g().BackgroundNumber, c.background);
    EXPECT_EQ(g().RemixMode, c.remix);
    EXPECT_EQ(g().TrainingStep, c.training);
    // RemixChoice is set to 1 or 2 on every start, even with remix off.
    EXPECT_TRUE(g().RemixChoice == 1 || g().RemixChoice == 2);
    EXPECT_EQ(g().Screen.Instructor.Shown, c.training == 1);
    EXPECT_EQ(g().Screen.Instructor.Title, c.training == 1 ? "Welcome to Police Training" : "");
    EXPECT_EQ(g().ChallengeNumber, c.challenge);
  }
}

// The waiting picture sits at {241, 182}, the window point for scene (188, 174). Frame is -4 at
// start and -2 two ticks later. The third tick loads part 1 at frame 0 and moves him to scene x
// 60.
TEST_F(PlayStartup, ANormalStartShowsTheStandingGuyForThreeTicks) {
  StartGame();
  EXPECT_TRUE(g().Screen.BackgroundShown);
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg1.gif");
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(Slot(0).At, (Position{241, 182}));
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg1pt1fr0.gif");
  EXPECT_EQ(g().GuySlot[0].Frame, -4);
  EXPECT_EQ(g().PartsInBackground, 11);
  Ticks(2);
  EXPECT_EQ(g().PlayState, PlayState::Playing);
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/l1bg1pt1fr0.gif");
  EXPECT_EQ(g().GuySlot[0].Frame, -2);
  Ticks(1);  // the third tick loads the first part
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg1pt1.dat");
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/guyfr1.gif");
  EXPECT_EQ(Slot(0).At->Left, 53 + 60);
  EXPECT_EQ(g().GuySlot[0].Frame, 0);
}

// Challenge 3 opens in the lair with 10 boss rounds. Slot 0 is active at frame 0, and slot 1 is
// loaded but not taken.
TEST_F(PlayStartup, ChallengeThreeStartsInTheLairWithTheBossLoaded) {
  StartGame("Normal", 3);
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg17.gif");
  EXPECT_EQ(g().BossPhase, BossPhase::InLair);
  EXPECT_EQ(g().BossRoundsLeft, 10);
  EXPECT_EQ(Slot(0).At, (Position{148, 133}));
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(g().GuySlot[0].Frame, 0);  // no waiting ticks
  EXPECT_EQ(Shown(Slot(0).Frames[3]), "graphics/l1bg17pt1fr4.gif");
  EXPECT_EQ(Shown(Slot(1).Frames[3]), "graphics/l1bg17pt2fr1.gif");
  EXPECT_FALSE(Slot(1).Taken);
  EXPECT_EQ(Slot(1).At->Left, 53 + 206);
  EXPECT_EQ(g().ChallengeCounter, 0);
}

// Credits are clamped to 0..10 while CreditSetting keeps the raw value. A setting string counts
// only when it is exactly "On".
TEST_F(PlayStartup, SettingsBecomeFlagsAndCreditsStayInRange) {
  struct Case {
    int16_t credits;
    int16_t expect;
  };
  for (const Case c : {Case{-3, 0}, Case{25, 10}, Case{7, 7}}) {
    StartGame("Normal", 0, [&](TitleSaveVariables& t) {
      t.CreditSetting = c.credits;
      t.GodModeSetting = "On";
      t.DebugModeSetting = "on";  // only "On" exactly counts
      t.GroinShotSetting = "On";
    });
    EXPECT_EQ(g().Credits, c.expect);
    EXPECT_TRUE(g().GodMode);
    EXPECT_TRUE(g().GroinShotMode);
    EXPECT_FALSE(g().DebugMode);
    EXPECT_FALSE(g().Screen.Debug.Shown);
    EXPECT_FALSE(g().tmrHitCheck.Enabled());
    EXPECT_EQ(g().CreditSetting, c.credits);  // the stored setting itself is kept to be written back
  }
  // Debug On shows the debug panel and starts tmrHitCheck.
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  EXPECT_TRUE(g().Screen.Debug.Shown);
  EXPECT_TRUE(g().tmrHitCheck.Enabled());
}

// Only 'S' toggles SoundOn; 'A' and key 13 leave it unchanged.
TEST_F(PlayStartup, TheSKeyTogglesSound) {
  StartGame();
  Run([&] { game().KeyDown('S'); });
  EXPECT_FALSE(g().SoundOn);
  Run([&] { game().KeyDown('S'); });
  EXPECT_TRUE(g().SoundOn);
  Run([&] {
    game().KeyDown('A');
    game().KeyDown(13);
  });
  EXPECT_TRUE(g().SoundOn);
}

// In a Normal game, a score above 2500 gives 2 and up to 2500 gives 1. Challenge 4 gives 3 at 100
// and 2 at 9999, and Training gives 1.
TEST_F(PlayStartup, ReturnToTitleSavesTheResult) {
  struct Case {
    const char* mode;
    int challenge;
    int64_t score;
    int expect;
  };
  const Case cases[] = {
      {"Normal", 0, 100, 1}, {"Normal", 0, 2500, 1}, {"Normal", 0, 2501, 2},
      {"Normal", 4, 100, 3}, {"Normal", 4, 9999, 2}, {"Training", 0, 9999, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    StartGame(c.mode, c.challenge);
    g().Score = c.score;
    g().Hits = 12;
    Run([&] { game().ReturnToTitle(); });
    EXPECT_EQ(g().ReturnAction, c.expect);
    EXPECT_EQ(g().PlayState, PlayState::Ended);
    EXPECT_EQ(ports().handBacks, 1);
    ASSERT_EQ(ports().saves.size(), 1u);  // written before the title window takes over
    EXPECT_EQ(ports().saves[0].ReturnAction, c.expect);
    EXPECT_EQ(ports().saves[0].Score, c.score);
    EXPECT_EQ(ports().saves[0].Hits, 12);
    // Every play timer except tmrOnScreenMessages must be stopped after the return.
    for (const GameTimer PlayTimers::*t : PlayTimers::kAll) {
      if (t != &PlayTimers::tmrOnScreenMessages) {
        EXPECT_FALSE((g().*t).Enabled()) << (g().*t).Name();
      }
    }
  }
}

}  // namespace
}  // namespace plink
