/*
 * Tests the debug panel that the DebugModeSetting shows. It covers the Hit, God, Credit, Kill and
 * Off buttons, the hits, hostages and misses statistics, the pointer read-out and the clipping
 * rectangles. StartDebugGame turns the setting on and lets a test change other settings or write
 * fixture parts before the game starts. Each test then clicks panel buttons by name through the
 * driver and checks State(), the captions and the visibility of the controls.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

// Panel returns the 13 controls the setting shows; Rectangles returns the 20 clipping shapes, five
// per guy picture.
class DebugPanel : public PlayTest {
 protected:
  void StartDebugGame(const std::function<void(TitleSaveVariables&)>& more = {},
                      const std::map<std::pair<int, int>, test::FixturePart>& parts = {}) {
    StartGame(
        "Normal", 0,
        [&](TitleSaveVariables& t) {
          t.DebugModeSetting = "On";
          // `more` runs after DebugModeSetting is set, so it adds other settings on top of it.
          if (more) more(t);
        },
        parts);
  }

  std::vector<Element*> Panel() {
    MainWindow& m = w();
    return {&m.lblMousePos, &m.cmdHit,    &m.cmdGod,    &m.cmdCredit, &m.cmdKill,   &m.cmdOff,   &m.lblGuyNumber,
            &m.lblStats1,   &m.lblStats2, &m.lblStats3, &m.lblStats4, &m.lblStats5, &m.lblStats6};
  }

  std::vector<Shape*> Rectangles() {
    MainWindow& m = w();
    return {&m.shpGuy1Clipping1, &m.shpGuy1Clipping2, &m.shpGuy1Clipping3, &m.shpGuy1Clipping4, &m.shpGuy1Clipping5,
            &m.ShpGuy2Clipping1, &m.ShpGuy2Clipping2, &m.ShpGuy2Clipping3, &m.shpGuy2Clipping4, &m.shpGuy2Clipping5,
            &m.ShpGuy3Clipping1, &m.ShpGuy3Clipping2, &m.ShpGuy3Clipping3, &m.shpGuy3Clipping4, &m.shpGuy3Clipping5,
            &m.ShpGuy4Clipping1, &m.ShpGuy4Clipping2, &m.ShpGuy4Clipping3, &m.shpGuy4Clipping4, &m.shpGuy4Clipping5};
  }
};

TEST_F(DebugPanel, HitTakesALifeOnlyWhenOneCanBeLost) {
  struct Case {
    const char* when;
    PlayState playState;
    bool godMode;
    int16_t livesAfter;
  };
  // Only Playing without God Mode loses a life (5 to 4) and shows shpHit. God Mode, the cut scene
  // and the ending keep 5 lives, and the click never changes PlayState.
  for (const Case c : {Case{"playing", PlayState::Playing, false, 4}, Case{"God Mode", PlayState::Playing, true, 5},
                       Case{"cut scene", PlayState::Finished, false, 5}, Case{"ending", PlayState::Ended, false, 5}}) {
    SCOPED_TRACE(c.when);
    StartDebugGame([&](TitleSaveVariables& t) { t.GodModeSetting = c.godMode ? "On" : "Off"; });
    Run([&] { w().game().State().PlayState = c.playState; });
    d().ClickOn("cmdHit");
    EXPECT_EQ(w().game().State().Lives, c.livesAfter);
    EXPECT_EQ(w().shpHit.Visible, c.livesAfter == 4);
    EXPECT_EQ(w().game().State().PlayState, c.playState);
  }
}

TEST_F(DebugPanel, GodSwitchesGodModeAndLeavesTheKeyboardToTheGame) {
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "stored On" : "stored Off");
    StartDebugGame([&](TitleSaveVariables& t) { t.GodModeSetting = stored ? "On" : "Off"; });
    MainWindow& m = w();
    EXPECT_EQ(m.cmdGod.Caption, "God 0") << "the caption starts at 0 whatever is stored";
    EXPECT_EQ(m.game().State().GodMode, stored);
    d().ClickOn("cmdGod");
    EXPECT_EQ(m.game().State().GodMode, !stored);
    // After a click the caption follows GodMode, 1 for on and 0 for off; only the starting caption
    // ignores the stored value.
    EXPECT_EQ(m.cmdGod.Caption, stored ? "God 0" : "God 1");
    d().ClickOn("cmdGod");
    EXPECT_EQ(m.game().State().GodMode, stored);
    EXPECT_EQ(m.cmdGod.Caption, stored ? "God 1" : "God 0");
    // A click on the panel leaves the keys with the game: S still switches the sound.
    d().Key("S");
    EXPECT_FALSE(m.game().State().SoundOn);
    // A click on Kill between the two keys still leaves S working.
    d().ClickOn("cmdKill");
    d().Key("S");
    EXPECT_TRUE(m.game().State().SoundOn);
  }
}

TEST_F(DebugPanel, CreditAddsOneAndStopsAtTheLargest) {
  StartDebugGame();
  MainWindow& m = w();
  d().ClickOn("cmdCredit");
  // The game starts with 2 credits, so one click gives 3.
  EXPECT_EQ(m.game().State().Credits, 3);
  EXPECT_EQ(m.lblCredits.Caption, "x 3");
  Run([&] { m.game().State().Credits = 32766; });
  d().ClickOn("cmdCredit");
  d().ClickOn("cmdCredit");
  // From 32766 the first click gives 32767 and the second leaves it there.
  EXPECT_EQ(m.game().State().Credits, 32767);
  EXPECT_EQ(m.lblCredits.Caption, "x 32767");
}

TEST_F(DebugPanel, KillSkipsTheNextPartWhileTheGameIsPlayed) {
  StartDebugGame();
  MainWindow& m = w();
  EnterBackground(8);
  Ticks(1);
  ASSERT_EQ(m.game().State().GuySlot[0].DataName, "l1bg8pt1.dat");
  // With NextSlot at 2, Kill skips part 2 and resets NextSlot to 0, so the next tick loads part 3.
  Run([&] { m.game().State().NextSlot = 2; });
  d().ClickOn("cmdKill");
  EXPECT_EQ(m.game().State().PartNumber, 2);
  EXPECT_EQ(m.game().State().NextSlot, 0);
  ClearSlots();
  Ticks(1);
  EXPECT_EQ(m.game().State().GuySlot[0].DataName, "l1bg8pt3.dat") << "part 2 was skipped";

  // A cleared background, a finished game, the ending, the start wait: nothing to skip.
  for (const PlayState state : {PlayState::Cleared, PlayState::Finished, PlayState::Ended, PlayState::JustLoaded}) {
    Run([&] {
      m.game().State().PlayState = state;
      m.game().State().PartNumber = 5;
      m.game().State().NextSlot = 1;
    });
    d().ClickOn("cmdKill");
    EXPECT_EQ(m.game().State().PartNumber, 5) << Number(state);
    EXPECT_EQ(m.game().State().NextSlot, 1) << Number(state);
  }

  // At the last part there is nothing left to skip: the background ends as usual instead
  // of asking for a part that does not exist.
  Run([&] {
    m.game().State().PlayState = PlayState::Playing;
    m.game().State().PartNumber = 12;
  });
  // From 12, the first click gives 13 and the second does not go past it. The tick then clears the
  // background and points the arrow with direction 2 instead of ending the run.
  d().ClickOn("cmdKill");
  d().ClickOn("cmdKill");
  EXPECT_EQ(m.game().State().PartNumber, 13);
  ClearSlots();
  Ticks(1);
  EXPECT_FALSE(d().Ended());
  EXPECT_EQ(m.game().State().PlayState, PlayState::Cleared);
  EXPECT_EQ(m.game().State().ArrowDirection, 2);
}

TEST_F(DebugPanel, KillInTrainingStopsAtTheLastPracticeTarget) {
  StartGame("Training", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  MainWindow& m = w();
  // Step 6 and three ticks bring up practice part 1. Six Kill clicks stop PartNumber at 5, and the
  // next tick moves the lesson on to step 7.
  Run([&] { m.game().State().TrainingStep = 6; });
  Ticks(3);
  ASSERT_EQ(m.game().State().GuySlot[0].DataName, "l1bg1pt1.dat");
  for (int i = 0; i < 6; ++i) d().ClickOn("cmdKill");
  EXPECT_EQ(m.game().State().PartNumber, 5);
  ClearSlots();
  Ticks(1);
  EXPECT_EQ(m.game().State().TrainingStep, 7) << "the practice is over, and the lesson goes on";
  EXPECT_FALSE(d().Ended());
}

TEST_F(DebugPanel, TheStatisticsFollowTheShots) {
  test::FixturePart hostage;
  // Kind 2 makes part 2 of background 8 a hostage, placed at 400,100.
  hostage.kind = 2;
  hostage.x = 400;
  hostage.y = 100;
  StartDebugGame({}, {{{8, 2}, hostage}});
  MainWindow& m = w();
  EnterBackground(8);
  Ticks(1);  // part 1, and part 2 joins him at once: a hostage
  Ticks(1);
  ASSERT_TRUE(m.imgGuy2.Visible);
  auto head = [&](int slot) {
    const GuySlotRecord& g = m.game().State().GuySlot[static_cast<size_t>(slot)];
    return Point{m.game().State().SceneLeft + g.X + 20 + 10,
                 m.game().State().SceneTop + g.Y + 5 + 12};  // fixture head 20, 5, 20 x 25
  };
  // Hostage, then guy, then empty scenery: one hit, one hostage, and two misses, since the hostage
  // shot also counts as a miss.
  d().Click(head(1).x, head(1).y);
  d().Click(head(0).x, head(0).y);
  d().Click(700, 400);
  EXPECT_EQ(m.lblStats2.Caption, "1");
  EXPECT_EQ(m.lblStats4.Caption, "1");
  EXPECT_EQ(m.lblStats6.Caption, "2") << "the hostage shot and the scenery";
  EXPECT_EQ(m.lblStats1.Caption, "Hits:");
  EXPECT_EQ(m.lblStats3.Caption, "Hosts:");
  EXPECT_EQ(m.lblStats5.Caption, "Misses:");
}

TEST_F(DebugPanel, TheReadOutShowsThePointerEveryTenthOfASecond) {
  StartDebugGame();
  MainWindow& m = w();
  // The pointer is read on a 100 ms tick into both the caption and CursorX and CursorY.
  d().Move(120, 45);
  d().Advance(100);
  EXPECT_EQ(m.lblMousePos.Caption, "X:120 Y:45");
  EXPECT_EQ(m.game().State().CursorX, 120);
  EXPECT_EQ(m.game().State().CursorY, 45);
  d().Move(7, 530);
  d().Advance(100);
  EXPECT_EQ(m.lblMousePos.Caption, "X:7 Y:530");

  // Without the setting the panel is hidden and the read-out never runs.
  StartGame();
  for (Element* e : Panel()) EXPECT_FALSE(e->Visible) << e->Name();
  d().Move(120, 45);
  d().Advance(1000);
  EXPECT_EQ(w().lblMousePos.Caption, "");
  EXPECT_EQ(w().game().State().CursorX, 0);
}

TEST_F(DebugPanel, OffPutsThePanelAndTheRectanglesAway) {
  StartDebugGame();
  MainWindow& m = w();
  EnterBackground(7);
  Ticks(2);
  ASSERT_TRUE(m.imgGuy1.Visible);
  EXPECT_EQ(m.shpGuy1Clipping1.Width, 40) << "the body area is drawn";
  for (Element* e : Panel()) EXPECT_TRUE(e->Visible) << e->Name();

  // Off clears DebugMode, stops tmrHitCheck, hides the panel and sets every rectangle to 0,0,0,0.
  d().ClickOn("cmdOff");
  EXPECT_FALSE(m.game().State().DebugMode);
  EXPECT_FALSE(m.tmrHitCheck.Enabled);
  for (Element* e : Panel()) EXPECT_FALSE(e->Visible) << e->Name();
  auto allAway = [&] {
    for (Shape* r : Rectangles()) {
      if (r->Left != 0 || r->Top != 0 || r->Width != 0 || r->Height != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(allAway());
  // For the rest of the game: the tick draws no areas, the statistics stand still.
  Ticks(1);
  EXPECT_TRUE(allAway());
  // The miss still counts in the state, but lblStats6 stays at "0" and the read-out no longer
  // follows the pointer.
  d().Click(700, 400);
  EXPECT_EQ(m.game().State().Misses, 1);
  EXPECT_EQ(m.lblStats6.Caption, "0");
  d().Move(120, 45);
  d().Advance(300);
  EXPECT_EQ(m.lblMousePos.Caption.find("X:120"), std::string::npos);
}

}  // namespace
}  // namespace plink
