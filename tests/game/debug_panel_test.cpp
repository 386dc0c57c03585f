// The tester's panel of Debug Mode: its buttons, its statistics, the cursor read-out and the
// hit rectangles.
#include <gtest/gtest.h>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

class DebugPanel : public GameTest {
 protected:
  // Starts a Normal game at challenge 0 with DebugModeSetting "On"; `more` runs after that and may
  // change any other setting, including this one. The lambda captures `more` by reference, which
  // holds because StartGame calls the adjustment before it returns.
  void StartDebugGame(const std::function<void(TitleSaveVariables&)>& more = {},
                      const std::map<test::PartKey, test::FixturePart>& parts = {}) {
    StartGame(
        "Normal", 0,
        [&](TitleSaveVariables& t) {
          t.DebugModeSetting = "On";
          if (more) more(t);
        },
        parts);
  }
  // The reference points into the current Game, which the next StartGame replaces, so it must be
  // taken again after a restart.
  const DebugPanelScreen& Panel() { return g().Screen.Debug; }
  /// Every slot's five rectangles are drawn on nothing.
  bool RectanglesAway() {
    // A clipping counts as drawn if it differs at all from a default Area, in any of the four
    // slots.
    for (const SlotScreen& slot : g().Screen.Slots) {
      for (const Area& a : slot.Clippings) {
        if (a != Area()) return false;
      }
    }
    return true;
  }
};

// DebugHit costs a life only while Playing without God Mode; a hit with no life lost raises no
// flash.
TEST_F(DebugPanel, HitTakesALifeOnlyWhenOneCanBeLost) {
  struct Case {
    const char* when;
    PlayState playState;
    bool godMode;
    int16_t livesAfter;
  };
  // Each case starts a new game with five lives, so 4 means one life went and 5 means nothing
  // changed.
  for (const Case c : {Case{"playing", PlayState::Playing, false, 4}, Case{"God Mode", PlayState::Playing, true, 5},
                       Case{"cut scene", PlayState::Finished, false, 5}, Case{"ending", PlayState::Ended, false, 5}}) {
    SCOPED_TRACE(c.when);
    StartDebugGame([&](TitleSaveVariables& t) { t.GodModeSetting = c.godMode ? "On" : "Off"; });
    // The state is set in its own Run, so the clock follows the timers before the hit comes.
    Run([&] { g().PlayState = c.playState; });
    Run([&] { game().DebugHit(); });
    EXPECT_EQ(g().Lives, c.livesAfter);
    EXPECT_EQ(g().Screen.Hud.HitFlash, c.livesAfter == 4);
    // Not even a hit that costs a life changes the play state.
    EXPECT_EQ(g().PlayState, c.playState);
  }
}

TEST_F(DebugPanel, GodSwitchesGodMode) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "stored On" : "stored Off");
    StartDebugGame([&](TitleSaveVariables& t) { t.GodModeSetting = stored ? "On" : "Off"; });
    EXPECT_FALSE(Panel().GodCaption) << "the button's own caption, God 0, whatever is stored";
    EXPECT_EQ(g().GodMode, stored);
    // From stored Off, one press turns God Mode on and shows "God 1"; a second press puts both
    // back. From stored On the captions run the other way.
    Run([&] { game().DebugGod(); });
    EXPECT_EQ(g().GodMode, !stored);
    EXPECT_EQ(Panel().GodCaption, stored ? "God 0" : "God 1");
    Run([&] { game().DebugGod(); });
    EXPECT_EQ(g().GodMode, stored);
    EXPECT_EQ(Panel().GodCaption, stored ? "God 1" : "God 0");
  }
}

// The game starts with two credits, so one press gives three.
TEST_F(DebugPanel, CreditAddsOneAndStopsAtTheLargest) {
  StartDebugGame();
  Run([&] { game().DebugCredit(); });
  EXPECT_EQ(g().Credits, 3);
  EXPECT_EQ(g().Screen.Hud.Credits, "x 3");
  // From 32766, two presses stop at 32767, the largest 16-bit signed value, and the HUD shows that
  // number.
  Run([&] { g().Credits = 32766; });
  Run([&] { game().DebugCredit(); });
  Run([&] { game().DebugCredit(); });
  EXPECT_EQ(g().Credits, 32767);
  EXPECT_EQ(g().Screen.Hud.Credits, "x 32767");
}

TEST_F(DebugPanel, KillSkipsTheNextPartWhileTheGameIsPlayed) {
  StartDebugGame();
  // Background 8 starts with its slots empty, and the first tick brings part 1.
  EnterBackground(8);
  Ticks(1);
  ASSERT_EQ(g().GuySlot[0].DataName, "l1bg8pt1.dat");
  // NextSlot is set only so the test can see DebugKill reset it to 0.
  Run([&] { g().NextSlot = 2; });
  Run([&] { game().DebugKill(); });
  EXPECT_EQ(g().PartNumber, 2);
  EXPECT_EQ(g().NextSlot, 0);
  // The slots are emptied so the next tick can bring the next part, which is part 3.
  ClearSlots();
  Ticks(1);
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg8pt3.dat") << "part 2 was skipped";

  // A cleared background, a finished game, the ending, the start wait: nothing to skip.
  for (const PlayState state : {PlayState::Cleared, PlayState::Finished, PlayState::Ended, PlayState::JustLoaded}) {
    Run([&] {
      g().PlayState = state;
      g().PartNumber = 5;
      g().NextSlot = 1;
    });
    Run([&] { game().DebugKill(); });
    EXPECT_EQ(g().PartNumber, 5) << Number(state);
    EXPECT_EQ(g().NextSlot, 1) << Number(state);
  }

  // At the last part there is nothing left to skip: the background ends as usual instead
  // of asking for a part that does not exist.
  Run([&] {
    g().PlayState = PlayState::Playing;
    g().PartNumber = 12;
  });
  // The first press goes from 12 to 13. The second finds nothing further and leaves 13.
  Run([&] { game().DebugKill(); });
  Run([&] { game().DebugKill(); });
  EXPECT_EQ(g().PartNumber, 13);
  // With the slots empty, the next tick clears the background instead of ending the game.
  ClearSlots();
  Ticks(1);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(g().PlayState, PlayState::Cleared);
  EXPECT_EQ(g().ArrowDirection, 2);
}

// Training lesson 6: the practice targets come from background 1.
TEST_F(DebugPanel, KillInTrainingStopsAtTheLastPracticeTarget) {
  StartGame("Training", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  Run([&] { g().TrainingStep = 6; });
  Ticks(3);
  ASSERT_EQ(g().GuySlot[0].DataName, "l1bg1pt1.dat");
  // Six presses from part 1 would carry it past 5. Stopping at 5 shows that training caps Kill at
  // its last practice part.
  for (int i = 0; i < 6; ++i) Run([&] { game().DebugKill(); });
  EXPECT_EQ(g().PartNumber, 5);
  ClearSlots();
  Ticks(1);
  // One tick after the slots empty, training moves to its next step rather than ending the game.
  EXPECT_EQ(g().TrainingStep, 7) << "the practice is over, and the lesson goes on";
  EXPECT_FALSE(Ended());
}

TEST_F(DebugPanel, TheStatisticsFollowTheShots) {
  // Part 2 of background 8 becomes a hostage (kind 2) at 400, 100. It comes on the same tick as
  // part 1, so by the second tick slot 1 is taken.
  test::FixturePart hostage;
  hostage.kind = 2;
  hostage.x = 400;
  hostage.y = 100;
  StartDebugGame({}, {{{8, 2}, hostage}});
  EnterBackground(8);
  Ticks(1);  // part 1, and part 2 joins him at once: a hostage
  Ticks(1);
  ASSERT_TRUE(Slot(1).Taken);
  // Aims at the middle of the fixture head: 20 across plus half of 20 gives 30, and 5 down plus
  // half of 25 (rounded down) gives 17. Both are taken from the guy's place, moved into window
  // coordinates by the scene's corner.
  auto shootHead = [&](int slot) {
    const GuySlotRecord& guy = g().GuySlot[static_cast<size_t>(slot)];
    Run([&] {  // fixture head 20, 5, 20 x 25
      game().ShootGuy(slot, g().SceneLeft + guy.X + 20 + 10, g().SceneTop + guy.Y + 5 + 12);
    });
  };
  // Three shots: the hostage in slot 1, the bad guy in slot 0, then the scenery.
  shootHead(1);
  shootHead(0);
  Run([&] { game().ShootScenery(); });
  EXPECT_EQ(Panel().Stats[0], "1");
  EXPECT_EQ(Panel().Stats[1], "1");
  EXPECT_EQ(Panel().Stats[2], "2") << "the hostage shot and the scenery";
}

TEST_F(DebugPanel, TheReadOutShowsTheCursorEveryTenthOfASecond) {
  StartDebugGame();
  clock().cursorX = 120;
  clock().cursorY = 45;
  // The first 100 ms reach the hit-check timer. It hands the clock's cursor to CursorTick, which
  // writes both the read-out and the game's cursor.
  Advance(100);
  EXPECT_EQ(Panel().MousePos, "X:120 Y:45");
  EXPECT_EQ(g().CursorX, 120);
  EXPECT_EQ(g().CursorY, 45);
  // Large or small values are shown as they are, with no padding.
  clock().cursorX = 7;
  clock().cursorY = 530;
  Advance(100);
  EXPECT_EQ(Panel().MousePos, "X:7 Y:530");

  // Without the setting the panel is hidden and the read-out never runs.
  StartGame();
  EXPECT_FALSE(Panel().Shown);
  clock().cursorX = 120;
  Advance(1000);
  EXPECT_EQ(Panel().MousePos, "");
  EXPECT_EQ(g().CursorX, 0);
}

TEST_F(DebugPanel, OffPutsThePanelAndTheRectanglesAway) {
  StartDebugGame();
  // Background 7's first part, after two ticks, shows its body area 40 wide in slot 0.
  EnterBackground(7);
  Ticks(2);
  ASSERT_TRUE(Slot(0).Taken);
  EXPECT_EQ(Slot(0).Clippings[0].Width, 40) << "the body area is drawn";
  EXPECT_TRUE(Panel().Shown);

  // One press turns the mode off, stops the read-out timer, hides the panel and empties every
  // slot's rectangles.
  Run([&] { game().DebugOff(); });
  EXPECT_FALSE(g().DebugMode);
  EXPECT_FALSE(g().tmrHitCheck.Enabled());
  EXPECT_FALSE(Panel().Shown);
  EXPECT_TRUE(RectanglesAway());
  // For the rest of the game: the tick draws no areas, the statistics stand still.
  Ticks(1);
  EXPECT_TRUE(RectanglesAway());
  // A shot still counts as a miss, but the panel's third statistic stays as it was.
  Run([&] { game().ShootScenery(); });
  EXPECT_EQ(g().Misses, 1);
  EXPECT_EQ(Panel().Stats[2], "0") << "as the start showed it";
  clock().cursorX = 120;
  // Three read-out periods pass, and the cursor is still not shown.
  Advance(300);
  EXPECT_EQ(Panel().MousePos.find("X:120"), std::string::npos);
}

}  // namespace
}  // namespace plink
