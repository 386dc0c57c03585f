// Shots: where a shot lands, what it scores, the points display, hostages, an empty magazine.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::FixturePart;
using test::GameTest;

// A click point in window pixels.
struct Cursor {
  int32_t x, y;
};

// Puts background 7's single guy in slot 0 and clicks on him through ShootGuy at chosen window
// points.
class Shots : public GameTest {
 protected:
  /// Background 7's one bad guy stands at (100, 150) of the scene, frame `frame` showing.
  void BadGuyOnScreen(int frame, int kind = 1) {
    EnterBackground(7);
    Ticks(1);
    ASSERT_TRUE(Slot(0).Taken);
    // Frame and Kind are written after the load, overriding what the part file gave.
    g().GuySlot[0].Frame = static_cast<int16_t>(frame);
    g().GuySlot[0].Kind = static_cast<PersonKind>(kind);
  }
  // The fixture's areas, in window pixels, for a person at scene (100, 150).
  static constexpr int kX = 53 + 100, kY = 8 + 150;
  // For example, the head point is (183, 175): 53 + 100 + 30 across and 8 + 150 + 17 down.
  static Cursor Head() { return {kX + 30, kY + 17}; }
  static Cursor Gun() { return {kX + 52, kY + 50}; }
  static Cursor Body() { return {kX + 20, kY + 70}; }
  static Cursor Groin() { return {kX + 30, kY + 100}; }

  void StartWithBadGuy(const std::function<void(TitleSaveVariables&)>& adjust = {}, int kind = 1) {
    FixturePart p;
    p.kind = kind;
    // The override is background 7, part 1, the guy that BadGuyOnScreen brings on.
    StartGame("Normal", 0, adjust, {{{7, 1}, p}});
  }
  /// A click on the bad guy of slot 0.
  void Shoot(Cursor at) {
    Run([&] { game().ShootGuy(0, at.x, at.y); });
  }
};

// Area codes are 4 head, 3 gun, 5 body, 2 groin and 0 none. Groin counts only with the groin mode
// on, and bullet proof turns a body hit into nothing. The head's left and top edge pixels miss
// while one pixel inside hits.
TEST_F(Shots, WhereTheShotLandsDecidesTheArea) {
  struct Case {
    const char* what;
    Cursor at;
    bool groinMode, bulletProof;
    int area;
  };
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
    Shoot(c.at);
    EXPECT_EQ(Number(g().HitArea), c.area);
    // Only a hit, an area of 2 or more, frees the slot.
    EXPECT_EQ(Slot(0).Taken, c.area < 2);
    // Every shot spends one of the six starting bullets, hit or miss.
    EXPECT_EQ(g().Bullets, 5);
    EXPECT_EQ(g().Hits + g().Misses, 1);
    EXPECT_EQ(g().Hits, c.area >= 2 ? 1 : 0);
  }
}

// A cover rectangle over the head turns a head click into Cover: a miss, no score, and the guy
// stays.
TEST_F(Shots, CoverStopsAShotAtTheHead) {
  FixturePart p;
  p.cover = {10, 0, 40, 40};  // a wall in front of his head
  StartGame("Normal", 0, {}, {{{7, 1}, p}});
  BadGuyOnScreen(2);
  Shoot(Head());
  EXPECT_EQ(g().HitArea, HitArea::Cover);
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(g().Misses, 1);
  EXPECT_EQ(g().Score, 0);
}

// Points depend on the area and on the frame shown. For example, a head shot gives 2500 at frame 0
// but only 1000 at frame 3.
TEST_F(Shots, FasterAndBetterShotsScoreMore) {
  struct Case {
    // Points to one of the fixture's static helpers, so each case picks an area.
    Cursor (*at)();
    int frame;
    int points;
    const char* text;
  };
  const Case cases[] = {
      {&Head, 0, 2500, "Head Shot"}, {&Head, 3, 1000, "Head Shot"},  {&Gun, 1, 3000, "Gun Shot"},
      {&Body, 2, 750, ""},           {&Groin, 0, 4500, "Ouch Man!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    StartWithBadGuy([](TitleSaveVariables& t) { t.GroinShotSetting = "On"; });
    BadGuyOnScreen(c.frame);
    Shoot(c.at());
    const PointsDisplay& points = g().Screen.Points;
    EXPECT_EQ(g().Score, c.points);
    EXPECT_EQ(g().Screen.Hud.Score, std::to_string(c.points));
    EXPECT_EQ(points.Text, std::to_string(c.points));
    EXPECT_TRUE(points.Shown);
    EXPECT_EQ(points.At->Left, kX + 10);  // on the body
    EXPECT_EQ(g().Screen.TitleMessage.Text, c.text);
    EXPECT_EQ(g().ShotDelay, 0);
  }
}

// After 500 ms the shown number steps down every 50 ms until it reaches "0" and hides. The loop
// stops when the display hides or after 12 steps.
TEST_F(Shots, ThePointsDisplayCountsDown) {
  StartWithBadGuy([](TitleSaveVariables& t) { t.GroinShotSetting = "On"; });
  BadGuyOnScreen(0);
  Shoot(Groin());
  const PointsDisplay& points = g().Screen.Points;
  std::vector<std::string> shown{points.Text.value_or("")};
  Advance(500);
  for (int i = 0; i < 12 && points.Shown; ++i) {
    shown.push_back(points.Text.value_or(""));
    Advance(50);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4500", "3750", "3000", "2500", "2000", "1500", "1000", "750", "500",
                                             "250", "0"}));
  EXPECT_FALSE(points.Shown);
  EXPECT_EQ(g().Score, 4500);  // the countdown is only for show
}

// A hostage hit scores nothing, counts as a miss, and takes a life unless god mode is on. The
// reproach line follows the roll.
TEST_F(Shots, AHostageCostsALifeAndNoPoints) {
  for (const bool god : {false, true}) {
    StartWithBadGuy([&](TitleSaveVariables& t) { t.GodModeSetting = god ? "On" : "Off"; }, 2);
    BadGuyOnScreen(1, 2);
    ports().rolls = {0.6};  // the third of the four reproaches
    Shoot(Body());
    EXPECT_EQ(g().HitArea, HitArea::Hostage);
    EXPECT_EQ(g().Score, 0);
    EXPECT_EQ(g().Lives, god ? 5 : 4);
    EXPECT_EQ(g().HostagesShot, 1);
    EXPECT_EQ(g().Misses, 1);
    EXPECT_EQ(g().Hits, 0);
    EXPECT_EQ(g().Screen.Message.Headline, "-1 LIFE");
    EXPECT_TRUE(g().Screen.Message.Shown);
    EXPECT_EQ(g().Screen.Message.SubLine, "Do You Aim For Hostages?");
    EXPECT_FALSE(Slot(0).Taken);
  }
}

// With an empty magazine, neither ShootGuy nor ShootScenery counts a miss or plays a sound. A
// loaded shot spends a bullet, and a Finished game ignores it.
TEST_F(Shots, NoBulletsNoShot) {
  StartWithBadGuy();
  BadGuyOnScreen(1);
  g().Bullets = 0;
  const size_t sounds = ports().sounds.size();
  Shoot(Head());
  Run([&] { game().ShootScenery(); });
  EXPECT_EQ(g().Misses, 0);
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(ports().sounds.size(), sounds);

  g().Bullets = 6;
  Run([&] { game().ShootScenery(); });
  EXPECT_EQ(g().Misses, 1);
  EXPECT_EQ(g().Bullets, 5);
  EXPECT_EQ(ports().sounds.back(), Sound("Shoot.wav"));
  g().PlayState = PlayState::Finished;
  Run([&] { game().ShootScenery(); });
  EXPECT_EQ(g().Misses, 1);
}

// A guy whose Frame is still negative is waiting and cannot be hit. HitArea is reset to None even
// though it held Head.
TEST_F(Shots, AWaitingGuyCannotBeHit) {
  StartGame();
  g().HitArea = HitArea::Head;  // left over from the last hit of an earlier game
  Ticks(1);                     // playing now, while the first guy still stands waiting
  ASSERT_EQ(g().PlayState, PlayState::Playing);
  ASSERT_LT(g().GuySlot[0].Frame, 0);
  Shoot({Slot(0).At->Left + 30, Slot(0).At->Top + 20});
  EXPECT_EQ(g().Misses, 1);
  EXPECT_TRUE(Slot(0).Taken);
  EXPECT_EQ(g().HitArea, HitArea::None);
}

}  // namespace
}  // namespace plink
