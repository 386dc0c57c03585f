// The player's resources: the magazine and its reload, lives and credits, the hit flash, the
// challenges' goals.
#include <gtest/gtest.h>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

class Hud : public GameTest {};

TEST_F(Hud, TheMagazineReloadsOneBulletPerTick) {
  StartGame();
  const OnScreenMessage& message = g().Screen.Message;
  // Bullets is set outside Run; the following UpdateHud is what raises the RELOAD message.
  g().Bullets = 0;
  Run([&] { game().UpdateHud(); });
  EXPECT_EQ(message.Headline, "RELOAD");
  EXPECT_EQ(message.SubLine, "Click Your Ammo Down The Bottom Left");
  EXPECT_EQ(g().Screen.Hud.Magazine, 0);
  // Reload plays its sound, hides the message and starts the reload animation. Each 50 ms firing
  // adds one bullet until six, then the timer stops.
  Run([&] { game().Reload(); });
  EXPECT_EQ(ports().sounds.back(), Sound("Reload.wav"));
  EXPECT_FALSE(message.Shown);
  for (int expect = 1; expect <= 6; ++expect) {
    Advance(50);
    EXPECT_EQ(g().Bullets, expect);
    EXPECT_EQ(g().Screen.Hud.Magazine, expect);
  }
  EXPECT_FALSE(g().tmrReloadAnimation.Enabled());

  // A full magazine: the sound and the message go, no animation starts.
  g().Screen.Message.Headline = "TO CONTINUE";
  Run([&] { game().ShowOnScreenMessage(); });
  Run([&] { game().Reload(); });
  EXPECT_FALSE(g().tmrReloadAnimation.Enabled());
  EXPECT_FALSE(message.Shown);

  // Challenge 5 holds three bullets. From one, 500 ms is ample to fill the magazine, and the timer
  // stops at three.
  StartGame("Normal", 5);  // three bullets at a time
  g().Bullets = 1;
  Run([&] { game().Reload(); });
  Advance(500);
  EXPECT_EQ(g().Bullets, 3);
  EXPECT_EQ(g().Screen.Hud.Magazine, 3);
  EXPECT_FALSE(g().tmrReloadAnimation.Enabled());
}

TEST_F(Hud, LivesCreditsAndTheEndOfTheGame) {
  StartGame();
  const HudScreen& hud = g().Screen.Hud;
  g().PlayState = PlayState::Playing;
  g().Lives = 1;
  // A credit buys five lives, and ShotDelay 2 holds back the next incoming fire.
  Run([&] { game().LoseLife(); });  // the last life with two credits: one credit buys five lives
  EXPECT_EQ(g().Credits, 1);
  EXPECT_EQ(g().Lives, 5);
  EXPECT_EQ(g().ShotDelay, 2);
  for (const bool full : hud.FullHearts) EXPECT_TRUE(full);
  EXPECT_TRUE(hud.HitFlash);
  // The hit flash lasts under half a second.
  Advance(500);
  EXPECT_FALSE(hud.HitFlash);

  // With no credits left, the last life ends the game and the flash is not raised.
  g().Credits = 0;
  g().Lives = 1;
  Run([&] {
    game().UpdateHud();
    game().LoseLife();
  });
  EXPECT_EQ(g().PlayState, PlayState::Finished);
  EXPECT_EQ(g().Screen.Message.Headline, "GAME OVER");
  EXPECT_EQ(g().Screen.Message.SubLine, "");
  EXPECT_EQ(hud.Credits, "x 0");
  EXPECT_FALSE(hud.HitFlash);
  EXPECT_FALSE(hud.FullHearts[0]);
  Run([&] { game().LoseLife(); });  // nothing more happens once the game is over
  EXPECT_EQ(g().Lives, 0);

  // In God Mode, LoseLife leaves lives, ShotDelay and the flash untouched.
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.GodModeSetting = "On"; });
  g().PlayState = PlayState::Playing;
  g().ShotDelay = 1;
  Run([&] { game().LoseLife(); });
  EXPECT_EQ(g().Lives, 5);
  EXPECT_EQ(g().ShotDelay, 1);
  EXPECT_FALSE(g().Screen.Hud.HitFlash);
}

TEST_F(Hud, ChallengesAreMetAtTheirGoals) {
  struct Case {
    int challenge;
    int counter;
    int64_t score;
    bool met;
    const char* display;
  };
  // Challenge 2 shows 200000 minus the score, never below 0: 150000 shows 50000. Challenges 1 and
  // 6 are met at 25 and 50, 3 and 4 at the counts shown. Challenge 5 shows the score and is not
  // met.
  const Case cases[] = {
      {1, 24, 0, false, "24"},   {1, 25, 0, true, "25"}, {2, 0, 150000, false, "50000"},
      {2, 0, 250000, true, "0"}, {3, 10, 0, true, "10"}, {4, 25, 0, true, "25"},
      {6, 49, 0, false, "49"},   {6, 50, 0, true, "50"}, {5, 0, 1234, false, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("challenge " + std::to_string(c.challenge));
    StartGame("Normal", c.challenge);
    g().PlayState = PlayState::Playing;
    g().ChallengeCounter = static_cast<int16_t>(c.counter);
    g().Score = c.score;
    Run([&] { game().UpdateHud(); });
    EXPECT_EQ(g().Screen.Hud.Score, c.display);
    EXPECT_EQ(g().PlayState, c.met ? PlayState::Finished : PlayState::Playing);
    if (!c.met) continue;
    EXPECT_EQ(g().Screen.Message.Headline, "YOU DID IT!");
    EXPECT_EQ(g().Screen.Message.SubLine, "Challenge Completed");
    // Meeting a challenge writes the save at once, with the challenge as SecretsUnlocked and
    // ReturnAction 3.
    ASSERT_EQ(ports().saves.size(), 1u);  // written at once
    EXPECT_EQ(ports().saves[0].SecretsUnlocked, c.challenge);
    EXPECT_EQ(ports().saves[0].ReturnAction, 3);
  }
}

TEST_F(Hud, AutoReloadNeverEmptiesTheMagazine) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.AutoReloadSetting = "On"; });
  Ticks(1);
  // With auto reload, eight misses still leave six bullets and raise no RELOAD.
  for (int i = 0; i < 8; ++i) Run([&] { game().ShootScenery(); });
  EXPECT_EQ(g().Bullets, 6);
  EXPECT_EQ(g().Misses, 8);
  EXPECT_NE(g().Screen.Message.Headline, "RELOAD");
}

}  // namespace
}  // namespace plink
