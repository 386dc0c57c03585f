/*
 * Tests what a click on the play window does to the one bad guy the fixture puts at scene (100,
 * 150) of background 7: which area it counts as, what it scores and shows, and what cover, a
 * hostage, an empty gun or a waiting guy change. Each case starts a new game through
 * StartWithBadGuy. BadGuyOnScreen then brings him on with a tick and forces his frame and kind, so
 * the click meets a known pose.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::FixturePart;
using test::PlayTest;

class Shots : public PlayTest {
 protected:
  /// Background 7's one bad guy stands at (100, 150) of the scene, frame `frame` showing.
  void BadGuyOnScreen(int frame, int kind = 1) {
    // One tick after entering the background brings its first part on; the assert ends the case if
    // he is missing.
    EnterBackground(7);
    Ticks(1);
    ASSERT_TRUE(w().imgGuy1.Visible);
    w().game().State().GuySlot[0].Frame = static_cast<int16_t>(frame);
    w().game().State().GuySlot[0].Kind = static_cast<PersonKind>(kind);
  }
  // The fixture's areas, in window pixels, for a person at scene (100, 150).
  static constexpr int kX = 53 + 100, kY = 8 + 150;
  // With kX = 153 and kY = 158 the head point is window (183, 175); each point is an offset from
  // the person's top left.
  static Point Head() { return {kX + 30, kY + 17}; }
  static Point Gun() { return {kX + 52, kY + 50}; }
  static Point Body() { return {kX + 20, kY + 70}; }
  static Point Groin() { return {kX + 30, kY + 100}; }

  // Replaces part 1 of background 7 with a part of the given kind; adjust edits the save variables
  // handed to the game.
  void StartWithBadGuy(const std::function<void(TitleSaveVariables&)>& adjust = {}, int kind = 1) {
    FixturePart p;
    p.kind = kind;
    StartGame("Normal", 0, adjust, {{{7, 1}, p}});
  }
};

TEST_F(Shots, WhereTheShotLandsDecidesTheArea) {
  struct Case {
    const char* what;
    Point at;
    bool groinMode, bulletProof;
    int area;
  };
  // Area 0 is a miss. A click at offset 20 across or 5 down misses the head, while 21 and 6 hit
  // it. The groin counts only with the groin mode on, and bullet proof makes a body shot a miss.
  const Case cases[] = {
      {"head", Head(), false, false, 4},
      {"gun", Gun(), false, false, 3},
      {"body", Body(), false, false, 5},
      {"body, bullet proof", Body(), false, true, 0},
      {"groin without the mode", Groin(), false, false, 0},
      {"groin", Groin(), true, false, 2},
      {"head's left edge", {kX + 20, kY + 17}, false, false, 0},
      {"head's top edge", {kX + 30, kY + 5}, false, false, 0},
      {"just inside the head", {kX + 21, kY + 6}, false, false, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWithBadGuy([&](TitleSaveVariables& t) {
      t.GroinShotSetting = c.groinMode ? "On" : "Off";
      t.BulletProofSetting = c.bulletProof ? "On" : "Off";
    });
    BadGuyOnScreen(1);
    d().Click(c.at.x, c.at.y);
    EXPECT_EQ(Number(w().game().State().HitArea), c.area);
    // Any area of 2 or more is a hit and takes him off screen; a miss leaves him standing.
    EXPECT_EQ(w().imgGuy1.Visible, c.area < 2);
    // Hit or miss, the shot spends one of the six bullets a Normal game starts with.
    EXPECT_EQ(w().game().State().Bullets, 5);
    EXPECT_EQ(w().game().State().Hits + w().game().State().Misses, 1);
    EXPECT_EQ(w().game().State().Hits, c.area >= 2 ? 1 : 0);
  }
}

TEST_F(Shots, CoverStopsAShotAtTheHead) {
  FixturePart p;
  p.cover = {10, 0, 40, 40};  // a wall in front of his head
  StartGame("Normal", 0, {}, {{{7, 1}, p}});
  BadGuyOnScreen(2);
  // The click is inside both the cover rectangle and the head, and the cover wins: a miss that
  // leaves him visible and scores nothing.
  d().Click(Head().x, Head().y);
  EXPECT_EQ(w().game().State().HitArea, HitArea::Cover);
  EXPECT_TRUE(w().imgGuy1.Visible);
  EXPECT_EQ(w().game().State().Misses, 1);
  EXPECT_EQ(w().game().State().Score, 0);
}

TEST_F(Shots, FasterAndBetterShotsScoreMore) {
  struct Case {
    Point (*at)();
    int frame;
    int points;
    const char* text;
  };
  // Points depend on area and frame: a head shot gives 2500 at frame 0 but 1000 at frame 3, and a
  // body shot gives no title message.
  const Case cases[] = {
      {&Head, 0, 2500, "Head Shot"}, {&Head, 3, 1000, "Head Shot"},  {&Gun, 1, 3000, "Gun Shot"},
      {&Body, 2, 750, ""},           {&Groin, 0, 4500, "Ouch Man!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    StartWithBadGuy([](TitleSaveVariables& t) { t.GroinShotSetting = "On"; });
    BadGuyOnScreen(c.frame);
    const Point at = c.at();
    d().Click(at.x, at.y);
    EXPECT_EQ(w().game().State().Score, c.points);
    EXPECT_EQ(w().lblScore.Caption, std::to_string(c.points));
    EXPECT_EQ(w().lblScoreBonus.Caption, std::to_string(c.points));
    EXPECT_TRUE(w().lblScoreBonus.Visible);
    EXPECT_EQ(w().lblScoreBonus.Left, kX + 10);  // on the body
    EXPECT_EQ(w().lblTitleMessage.Caption, c.text);
    EXPECT_EQ(w().game().State().ShotDelay, 0);
  }
}

TEST_F(Shots, ThePointsDisplayCountsDown) {
  StartWithBadGuy([](TitleSaveVariables& t) { t.GroinShotSetting = "On"; });
  BadGuyOnScreen(0);
  d().Click(Groin().x, Groin().y);
  // The first caption is read at once after the click; after 500 ms the label steps down every 50
  // ms.
  std::vector<std::string> shown{w().lblScoreBonus.Caption};
  d().Advance(500);
  // At most 12 samples, more than the list expects, so a countdown that never hides fails the
  // comparison instead of looping on.
  for (int i = 0; i < 12 && w().lblScoreBonus.Visible; ++i) {
    shown.push_back(w().lblScoreBonus.Caption);
    d().Advance(50);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4500", "3750", "3000", "2500", "2000", "1500", "1000", "750", "500",
                                             "250", "0"}));
  EXPECT_FALSE(w().lblScoreBonus.Visible);
  EXPECT_EQ(w().game().State().Score, 4500);  // the countdown is only for show
}

TEST_F(Shots, AHostageCostsALifeAndNoPoints) {
  for (const bool god : {false, true}) {
    StartWithBadGuy([&](TitleSaveVariables& t) { t.GodModeSetting = god ? "On" : "Off"; }, 2);
    BadGuyOnScreen(1, 2);
    d().Click(Body().x, Body().y);
    EXPECT_EQ(w().game().State().HitArea, HitArea::Hostage);
    EXPECT_EQ(w().game().State().Score, 0);
    EXPECT_EQ(w().game().State().Lives, god ? 5 : 4);
    EXPECT_EQ(w().game().State().HostagesShot, 1);
    EXPECT_EQ(w().game().State().Misses, 1);
    EXPECT_EQ(w().game().State().Hits, 0);
    EXPECT_EQ(w().lblOnScreenMessage1[0].Caption, "-1 LIFE");
    EXPECT_TRUE(w().lblOnScreenMessage1[1].Visible);
    const std::string reproach = w().lblOnScreenMessage2[1].Caption;
    EXPECT_TRUE(reproach == "You Shot A Hostage!" || reproach == "That Was A Hostage!" ||
                reproach == "Do You Aim For Hostages?" || reproach == "Don't Shoot The Hostages!")
        << reproach;
    EXPECT_FALSE(w().imgGuy1.Visible);
  }
}

TEST_F(Shots, NoBulletsNoShot) {
  StartWithBadGuy();
  BadGuyOnScreen(1);
  w().game().State().Bullets = 0;
  const size_t sounds = d().Sounds().size();
  d().Click(Head().x, Head().y);
  d().Click(400, 100);  // the scenery
  EXPECT_EQ(w().game().State().Misses, 0);
  EXPECT_TRUE(w().imgGuy1.Visible);
  EXPECT_EQ(d().Sounds().size(), sounds);

  w().game().State().Bullets = 6;
  d().Click(400, 100);
  EXPECT_EQ(w().game().State().Misses, 1);
  EXPECT_EQ(w().game().State().Bullets, 5);
  EXPECT_EQ(d().Sounds().back(), folders_.data + "/Shoot.wav");
  // Once the play state is Finished a click spends nothing and adds no miss, even with bullets
  // left.
  w().game().State().PlayState = PlayState::Finished;
  d().Click(400, 100);
  EXPECT_EQ(w().game().State().Misses, 1);
}

TEST_F(Shots, AWaitingGuyCannotBeHit) {
  StartGame();
  w().game().State().HitArea = HitArea::Head;  // left over from the last hit of an earlier game
  Ticks(1);                                    // playing now, while the first guy still stands waiting
  ASSERT_EQ(w().game().State().PlayState, PlayState::Playing);
  ASSERT_LT(w().game().State().GuySlot[0].Frame, 0);
  // The click lands inside the waiting guy's picture yet counts as a miss, and the stale HitArea
  // is reset to None.
  d().Click(w().imgGuy1.Left + 30, w().imgGuy1.Top + 20);
  EXPECT_EQ(w().game().State().Misses, 1);
  EXPECT_TRUE(w().imgGuy1.Visible);
  EXPECT_EQ(w().game().State().HitArea, HitArea::None);
}

}  // namespace
}  // namespace plink
