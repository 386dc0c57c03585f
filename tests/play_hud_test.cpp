/*
 * Checks the play window's display of bullets, lives, credits and challenge goals. Each test
 * starts a game through PlayTest, sets fields of the game state directly, and then either runs a
 * window method or advances the clock in milliseconds. The magazine, the hit flash and the end of
 * the game are all checked through what the labels and pictures show afterwards.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

class Hud : public PlayTest {};

TEST_F(Hud, TheMagazineReloadsOneBulletPerTick) {
  StartGame();
  MainWindow& m = w();
  m.game().State().Bullets = 0;
  Run([&] { m.UpdateHud(); });
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "RELOAD");
  EXPECT_EQ(m.lblOnScreenMessage2[0].Caption, "Click Your Ammo Down The Bottom Left");
  EXPECT_TRUE(m.imgAmmoCounter.Picture == m.imgAmmo[0].Picture);
  d().ClickOn("imgAmmoCounter");
  EXPECT_EQ(d().Sounds().back(), folders_.data + "/Reload.wav");
  EXPECT_FALSE(m.lblOnScreenMessage1[0].Visible);
  // Each 50 ms tick adds one bullet and shows the matching ammo picture, so six ticks take the
  // magazine from 0 to 6 and stop the animation.
  for (int expect = 1; expect <= 6; ++expect) {
    d().Advance(50);
    EXPECT_EQ(m.game().State().Bullets, expect);
    EXPECT_TRUE(m.imgAmmoCounter.Picture == m.imgAmmo[expect].Picture);
  }
  EXPECT_FALSE(m.tmrReloadAnimation.Enabled);

  // A full magazine: the sound and the message go, no animation starts.
  m.lblOnScreenMessage1[0].Caption = "TO CONTINUE";
  // The message is put up again, so the click below has a shown message to take away.
  Run([&] { m.ShowOnScreenMessage(); });
  d().ClickOn("imgAmmoCounter");
  EXPECT_FALSE(m.tmrReloadAnimation.Enabled);
  EXPECT_FALSE(m.lblOnScreenMessage1[0].Visible);

  StartGame("Normal", 5);  // three bullets at a time
  w().game().State().Bullets = 1;
  d().ClickOn("imgAmmoCounter");
  // Starting from 1, half a second of ticks ends at 3 with the animation stopped, so this magazine
  // holds three.
  d().Advance(500);
  EXPECT_EQ(w().game().State().Bullets, 3);
  EXPECT_TRUE(w().imgAmmoCounter.Picture == w().imgAmmo[3].Picture);
  EXPECT_FALSE(w().tmrReloadAnimation.Enabled);
}

TEST_F(Hud, LivesCreditsAndTheEndOfTheGame) {
  StartGame();
  MainWindow& m = w();
  m.game().State().PlayState = PlayState::Playing;
  m.game().State().Lives = 1;
  Run([&] { m.LoseLife(); });  // the last life with two credits: one credit buys five lives
  EXPECT_EQ(m.game().State().Credits, 1);
  EXPECT_EQ(m.game().State().Lives, 5);
  // Losing the life also sets ShotDelay to 2 and shows shpHit, which is hidden again within 500
  // ms.
  EXPECT_EQ(m.game().State().ShotDelay, 2);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(m.imgLives[i].Picture == m.imgHeartFull.Picture);
  EXPECT_TRUE(m.shpHit.Visible);
  d().Advance(500);
  EXPECT_FALSE(m.shpHit.Visible);

  m.game().State().Credits = 0;
  m.game().State().Lives = 1;
  // UpdateHud runs first, so lblCredits shows the zero credits before LoseLife ends the game.
  Run([&] {
    m.UpdateHud();
    m.LoseLife();
  });
  EXPECT_EQ(m.game().State().PlayState, PlayState::Finished);
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "GAME OVER");
  EXPECT_EQ(m.lblOnScreenMessage2[0].Caption, "");
  EXPECT_EQ(m.lblCredits.Caption, "x 0");
  EXPECT_FALSE(m.shpHit.Visible);
  EXPECT_TRUE(m.imgLives[0].Picture == m.imgHeartEmpty.Picture);
  Run([&] { m.LoseLife(); });  // nothing more happens once the game is over
  EXPECT_EQ(m.game().State().Lives, 0);

  // With god mode on, LoseLife leaves lives and ShotDelay unchanged and shows no flash.
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.GodModeSetting = "On"; });
  w().game().State().PlayState = PlayState::Playing;
  w().game().State().ShotDelay = 1;
  Run([&] { w().LoseLife(); });
  EXPECT_EQ(w().game().State().Lives, 5);
  EXPECT_EQ(w().game().State().ShotDelay, 1);
  EXPECT_FALSE(w().shpHit.Visible);
}

TEST_F(Hud, ChallengesAreMetAtTheirGoals) {
  struct Case {
    int challenge;
    int counter;
    int64_t score;
    bool met;
    const char* display;
  };
  // Challenges 1 and 6 are met at counters of 25 and 50, and the label shows the counter.
  // Challenge 2 shows 200000 minus the score (150000 leaves 50000) and is met with 0 shown at
  // 250000. Challenge 5 has no goal here and shows the plain score.
  const Case cases[] = {
      {1, 24, 0, false, "24"},   {1, 25, 0, true, "25"}, {2, 0, 150000, false, "50000"},
      {2, 0, 250000, true, "0"}, {3, 10, 0, true, "10"}, {4, 25, 0, true, "25"},
      {6, 49, 0, false, "49"},   {6, 50, 0, true, "50"}, {5, 0, 1234, false, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("challenge " + std::to_string(c.challenge));
    StartGame("Normal", c.challenge);
    MainWindow& m = w();
    m.game().State().PlayState = PlayState::Playing;
    m.game().State().ChallengeCounter = static_cast<int16_t>(c.counter);
    m.game().State().Score = c.score;
    Run([&] { m.UpdateHud(); });
    EXPECT_EQ(m.lblScore.Caption, c.display);
    EXPECT_EQ(m.game().State().PlayState, c.met ? PlayState::Finished : PlayState::Playing);
    if (!c.met) continue;
    EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "YOU DID IT!");
    EXPECT_EQ(m.lblOnScreenMessage2[0].Caption, "Challenge Completed");
    TitleSaveVariables t;
    ReadSaveFile(t, folders_.data + "/l1hs.dat", [](const std::string&) {});
    EXPECT_EQ(t.SecretsUnlocked, c.challenge);  // written at once
    EXPECT_EQ(t.ReturnAction, 3);
  }
}

TEST_F(Hud, AutoReloadNeverEmptiesTheMagazine) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.AutoReloadSetting = "On"; });
  Ticks(1);
  // Eight clicks on an empty spot are all misses, yet the magazine still ends full.
  for (int i = 0; i < 8; ++i) d().Click(700, 30);
  EXPECT_EQ(w().game().State().Bullets, 6);
  EXPECT_EQ(w().game().State().Misses, 8);
  EXPECT_NE(w().lblOnScreenMessage1[0].Caption, "RELOAD");
}

}  // namespace
}  // namespace plink
