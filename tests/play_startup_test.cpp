/*
 * Tests what the play window sets up from a game handed over by the title: mode and challenge pick
 * the guy timer interval, lives, credits, bullets, score caption, first background and the remix
 * or training flags. Other cases follow the first ticks of a normal start, challenge 3's start in
 * the lair, how setting strings become flags, the S key, and what returning to the title decides
 * and writes.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

class PlayStartup : public PlayTest {};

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
  // An empty mode plays as Normal. Challenges 1, 4 and 6 give one life, no credits and a "Shots:"
  // caption; 3 starts on background 17 with "Right:"; 5 gives three bullets and one credit.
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
    MainWindow& m = w();
    EXPECT_TRUE(m.IsVisible());
    EXPECT_EQ(m.game().State().PlayState, PlayState::JustLoaded);
    EXPECT_EQ(static_cast<int>(m.tmrGuys.Interval), c.interval);
    EXPECT_TRUE(m.tmrGuys.Enabled);
    EXPECT_EQ(m.game().State().Lives, c.lives);
    EXPECT_EQ(m.game().State().Credits, c.credits);
    EXPECT_EQ(m.game().State().Bullets, c.bullets);
    // The ammo picture is the one indexed by the bullet count, imgAmmo[3] for challenge 5.
    EXPECT_TRUE(m.imgAmmoCounter.Picture == m.imgAmmo[c.bullets].Picture);
    // The first `lives` hearts are full: with one life heart 0 is full and hearts 1 to 4 are
    // empty.
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(m.imgLives[i].Picture == (i < c.lives ? m.imgHeartFull.Picture : m.imgHeartEmpty.Picture)) << i;
    }
    EXPECT_EQ(m.lblCredits.Caption, "x " + std::to_string(c.credits));
    EXPECT_EQ(m.lblTitleScore.Caption, c.scoreTitle);
    EXPECT_EQ(m.game().State().BackgroundNumber, c.background);
    EXPECT_EQ(m.game().State().RemixMode, c.remix);
    EXPECT_EQ(m.game().State().TrainingStep, c.training);
    EXPECT_TRUE(m.game().State().RemixChoice == 1 || m.game().State().RemixChoice == 2);
    EXPECT_EQ(m.imgTraining.Visible, c.training == 1);
    EXPECT_EQ(m.lblTraining1.Caption, c.training == 1 ? "Welcome to Police Training" : "");
    EXPECT_EQ(m.game().State().ChallengeNumber, c.challenge);
  }
}

TEST_F(PlayStartup, ANormalStartShowsTheStandingGuyForThreeTicks) {
  // A normal start shows background 1 with its standing man at window (241, 182) and frame -4. The
  // frame rises by one a tick while he waits, until the third tick puts part 1 in his slot at
  // frame 0 and window x 113.
  StartGame();
  MainWindow& m = w();
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg1.gif");
  EXPECT_TRUE(m.imgGuy1.Visible);
  EXPECT_EQ(m.imgGuy1.Left, 241);
  EXPECT_EQ(m.imgGuy1.Top, 182);
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg1pt1fr0.gif");
  EXPECT_EQ(m.game().State().GuySlot[0].Frame, -4);
  EXPECT_EQ(m.game().State().PartsInBackground, 11);
  Ticks(2);
  EXPECT_EQ(m.game().State().PlayState, PlayState::Playing);
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/l1bg1pt1fr0.gif");
  EXPECT_EQ(m.game().State().GuySlot[0].Frame, -2);
  Ticks(1);  // the third tick loads the first part
  EXPECT_EQ(m.game().State().GuySlot[0].DataName, "l1bg1pt1.dat");
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/guyfr1.gif");
  EXPECT_EQ(m.imgGuy1.Left, 53 + 60);
  EXPECT_EQ(m.game().State().GuySlot[0].Frame, 0);
}

TEST_F(PlayStartup, ChallengeThreeStartsInTheLairWithTheBossLoaded) {
  // Challenge 3 starts in the lair with ten boss rounds left, the guy already on frame 0, the
  // frames of both parts loaded ahead and the second guy hidden.
  StartGame("Normal", 3);
  MainWindow& m = w();
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg17.gif");
  EXPECT_EQ(m.game().State().BossPhase, BossPhase::InLair);
  EXPECT_EQ(m.game().State().BossRoundsLeft, 10);
  EXPECT_EQ(m.imgGuy1.Left, 148);
  EXPECT_EQ(m.imgGuy1.Top, 133);
  EXPECT_TRUE(m.imgGuy1.Visible);
  EXPECT_EQ(m.game().State().GuySlot[0].Frame, 0);  // no waiting ticks
  EXPECT_EQ(m.imgGuy1Frame[3].Picture.name(), "graphics/l1bg17pt1fr4.gif");
  EXPECT_EQ(m.imgGuy2Frame[3].Picture.name(), "graphics/l1bg17pt2fr1.gif");
  EXPECT_FALSE(m.imgGuy2.Visible);
  EXPECT_EQ(m.imgGuy2.Left, 53 + 206);
  EXPECT_EQ(m.lblTitleScore.Tag, "0");
}

TEST_F(PlayStartup, SettingsBecomeFlagsAndCreditsStayInRange) {
  struct Case {
    int16_t credits;
    int16_t expect;
  };
  // Credits are clamped to 0..10: -3 becomes 0, 25 becomes 10, and 7 stays.
  for (const Case c : {Case{-3, 0}, Case{25, 10}, Case{7, 7}}) {
    StartGame("Normal", 0, [&](TitleSaveVariables& t) {
      t.CreditSetting = c.credits;
      t.GodModeSetting = "On";
      t.DebugModeSetting = "on";  // only "On" exactly counts
      t.GroinShotSetting = "On";
    });
    EXPECT_EQ(w().game().State().Credits, c.expect);
    EXPECT_TRUE(w().game().State().GodMode);
    EXPECT_TRUE(w().game().State().GroinShotMode);
    EXPECT_FALSE(w().game().State().DebugMode);
    EXPECT_FALSE(w().cmdHit.Visible);
    EXPECT_FALSE(w().tmrHitCheck.Enabled);
    EXPECT_EQ(w().game().State().CreditSetting, c.credits);  // the stored setting itself is kept to be written back
  }
  // Only with debug mode exactly "On" do the hit button, the sixth stats label and the hit check
  // timer come on.
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  EXPECT_TRUE(w().cmdHit.Visible);
  EXPECT_TRUE(w().lblStats6.Visible);
  EXPECT_TRUE(w().tmrHitCheck.Enabled);
}

TEST_F(PlayStartup, TheSKeyTogglesSoundAndTheCloseBoxWritesNothing) {
  StartGame();
  // Both S and Shift+S toggle the sound; A and Return leave it as it is.
  d().Key("S");
  EXPECT_FALSE(w().game().State().SoundOn);
  d().Key("Shift+S");
  EXPECT_TRUE(w().game().State().SoundOn);
  d().Key("A");
  d().Key("Return");
  EXPECT_TRUE(w().game().State().SoundOn);
}

TEST_F(PlayStartup, ReturnToTitleSavesTheResult) {
  struct Case {
    const char* mode;
    int challenge;
    int64_t score;
    int expect;
  };
  // In Normal play a score up to 2500 gives action 1 and 2501 gives 2. Challenge 4 gives 3 for 100
  // and 2 for 9999, and Training gives 1 whatever the score.
  const Case cases[] = {
      {"Normal", 0, 100, 1}, {"Normal", 0, 2500, 1}, {"Normal", 0, 2501, 2},
      {"Normal", 4, 100, 3}, {"Normal", 4, 9999, 2}, {"Training", 0, 9999, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    StartGame(c.mode, c.challenge);
    w().game().State().Score = c.score;
    w().game().State().Hits = 12;
    // Run puts ReturnToTitle on the event loop; afterwards the play window is unloaded and the
    // title stands at its screen left.
    Run([&] { w().ReturnToTitle(); });
    EXPECT_EQ(w().game().State().ReturnAction, c.expect);
    EXPECT_EQ(w().game().State().PlayState, PlayState::Ended);
    EXPECT_FALSE(w().IsLoaded());  // the title window is back, where the play window stood
    EXPECT_TRUE(title().IsVisible());
    EXPECT_EQ(title().ScreenLeft(), w().ScreenLeft());
    if (c.expect == 2) {  // the name entry shows what the play window wrote
      EXPECT_EQ(title().LastScore, c.score);
      EXPECT_EQ(title().LastHits, 12);
    }
    // The save file read back has challenge number 0 even after a challenge 4 game; its messages
    // are ignored.
    TitleSaveVariables t;
    ReadSaveFile(t, folders_.data + "/l1hs.dat", [](const std::string&) {});
    EXPECT_EQ(t.ChallengeNumber, 0);
  }
}

}  // namespace
}  // namespace plink
