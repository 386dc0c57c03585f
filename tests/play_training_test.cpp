/*
 * Tests the training mode: the instructor panel each step shows, the refusal while a lesson is
 * unfinished, and which steps let the guy tick, shots and part loading run. It also covers the
 * practice parts coming one by one and the hostage lesson ending on the arrow back to the title.
 * StartTraining makes part 6 of background 1 a hostage. Steps move on by clicks on the instructor,
 * by ticks, or by setting TrainingStep inside Run.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

// Title shown when the instructor is clicked at steps 6, 9 or 99; the lesson text under it stays.
constexpr const char* kRefusal = "You Must Finish The Lesson First";
// Step 99's text after the hostage walked out; it is compared whole, so it must match the game's
// text exactly.
constexpr const char* kSparedText =
    "When it's time to move on, simply click on the arrow. I recommened reloading first. Ok, click the arrow to end "
    "your training. Well done!";
// Step 99's text after the hostage was shot.
constexpr const char* kShotText =
    "Your lucky this is just a simulation. Ok, click the arrow to end your training, but remember not to shoot "
    "hostages in the future.";

class Training : public PlayTest {
 protected:
  /// A training game whose sixth lesson part (background 1, part 6) is a hostage.
  void StartTraining() {
    // The hostage stands at scene (60, 100), window (113, 108); ShootTheHostage adds the body's
    // centre (30, 65) to reach (143, 173).
    test::FixturePart hostage;
    hostage.kind = 2;
    hostage.x = 60;
    hostage.y = 100;
    StartGame("Training", 0, {}, {{{1, 6}, hostage}});
  }

  /// The end of the practice targets as the tick sees it: part 5 is over and no one is left.
  void FinishThePracticeTargets() {
    // Inside Run, so the next tick finds part 5 done and every slot empty, and moves step 6 on to
    // 7.
    Run([&] {
      w().game().State().PartNumber = 5;
      w().game().State().GuySlot[0].Frame = 0;
      ClearSlots();
    });
    Ticks(1);
  }

  /// Clicks the middle of the hostage's body (fixture areas: body 10, 40, 40 x 50).
  void ShootTheHostage() { d().Click(53 + 60 + 10 + 20, 8 + 100 + 40 + 25); }
};

// Steps 2 to 6 and 8 to 9 come from clicks on the instructor. Step 7 needs the targets finished
// and 99 the hostage walking out, since clicks at 6 and 9 are refused.
TEST_F(Training, EachStepShowsItsLesson) {
  StartTraining();
  MainWindow& m = w();
  struct Row {
    int step;  // the step reached
    const char* title;
    const char* text;
    const char* picture;
  };
  // The panel after each step; where the lesson table leaves a cell blank the element keeps
  // what the step before gave it.
  const Row rows[] = {
      {2, "Lesson 1 - Firing Your Weapon",
       "Your first target will appear in a moment. Before that you'll learn what to do. Click on me again...",
       "instructor.gif"},
      {3, "Lesson 1 - Firing Your Weapon",
       "When a bad guy appears, move your cross over him, then click to shoot. You must shoot him before he shoots "
       "you.",
       "instructor.gif"},
      {4, "Lesson 1 - Firing Your Weapon",
       "The faster you shoot him, the more points you earn. Bonus points also come from shooting his head, or more "
       "so, from shooting his gun.",
       "instructor.gif"},
      {5, "Lesson 1 - Reloading",
       "To reload, click on your Ammo down the bottom left of the screen. Right next to that are your lives, then "
       "the number of credits and score.",
       "graphics/training2.gif"},
      {6, "Lesson 2 - Shoot The Targets", "Ok shoot these five targets before they shoot you...",
       "graphics/training1.gif"},
      {7, "Lesson 3 - Sound", "By the way, you can press the 'S' key during game play to turn on or off the sound.",
       "graphics/training1.gif"},
      {8, "Lesson 4 - Hostages",
       "Sometimes people will come out with their hands up. These are hostages. Don't shoot them, but click me to "
       "watch one walk out.",
       "graphics/training2.gif"},
      {9, "Lesson 4 - Hostages", "Here comes a Hostage. Remember, don't shoot or you'll loose a life.",
       "graphics/training2.gif"},
      {99, "Lesson 5 - Moving On", kSparedText, "graphics/training1.gif"},
  };
  EXPECT_EQ(m.imgTraining.Picture.name(), "instructor.gif");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    if (r.step == 7) {
      FinishThePracticeTargets();
    } else if (r.step == 99) {
      Ticks(4);  // the hostage walks out: frames 1, 2, 3, then he is gone
    } else {
      d().Advance(300);
      d().ClickOn("imgTraining");
    }
    EXPECT_EQ(m.game().State().TrainingStep, r.step);
    EXPECT_EQ(m.lblTraining1.Caption, r.title);
    EXPECT_EQ(m.lblTraining2.Caption, r.text);
    EXPECT_EQ(m.imgTraining.Picture.name(), r.picture);
    EXPECT_TRUE(m.imgTraining.Visible && m.shpTraining.Visible && m.lblTraining1.Visible && m.lblTraining2.Visible);
    if (r.step == 9) {
      // The next part, the hostage, comes on at once and alone.
      EXPECT_EQ(m.game().State().PartNumber, 6);
      EXPECT_EQ(m.game().State().GuySlot[0].DataName, "l1bg1pt6.dat");
      EXPECT_TRUE(m.imgGuy1.Visible);
      EXPECT_EQ(m.game().State().GuySlot[0].Frame, 0);
      EXPECT_FALSE(m.imgGuy2.Visible);
    }
  }
  EXPECT_FALSE(d().Ended());
}

TEST_F(Training, TheInstructorRefusesUntilTheLessonIsDone) {
  StartTraining();
  MainWindow& m = w();
  for (const int16_t step : {6, 9, 99}) {
    SCOPED_TRACE(step);
    // The placeholder title and text show which one the refusal replaces: the title goes, the text
    // stays.
    Run([&] {
      m.game().State().TrainingStep = step;
      m.game().State().Screen.Instructor.Title = "title";
      m.game().State().Screen.Instructor.Text = "text";
    });
    const std::string picture = m.imgTraining.Picture.name();
    d().ClickOn("imgTraining");
    EXPECT_EQ(m.game().State().TrainingStep, step);
    EXPECT_EQ(m.lblTraining1.Caption, kRefusal);
    EXPECT_EQ(m.lblTraining2.Caption, "text");
    EXPECT_EQ(m.imgTraining.Picture.name(), picture);
    // The refusal never brings up the arrow, even at step 99.
    EXPECT_FALSE(m.imgArrow.Visible);
  }
}

TEST_F(Training, TheStepGatesTheTickTheShotsAndTheLoader) {
  StartTraining();
  MainWindow& m = w();
  struct Case {
    int16_t step;
    bool tickRuns, shotsCount, partsLoad;
  };
  // The tick runs at steps 6, 9, 10, 11 and 99. Shots spend bullets only at 6, 9 and 10, and parts
  // load only up to step 9.
  const Case cases[] = {
      {1, false, false, true},  {2, false, false, true},  {5, false, false, true}, {6, true, true, true},
      {7, false, false, true},  {8, false, false, true},  {9, true, true, true},   {10, true, true, false},
      {11, true, false, false}, {99, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Just loaded, the standing man waiting in slot 0.
    Run([&] {
      m.game().State().TrainingStep = c.step;
      m.game().State().PlayState = PlayState::JustLoaded;
      m.game().State().GuySlot[0].Frame = -4;
      // The standing man at window (241, 182), where a normal start puts him.
      m.imgGuy1.Left = 53 + 188;
      m.imgGuy1.Top = 8 + 174;
      m.imgGuy1.Visible = true;
    });
    Ticks(1);
    EXPECT_EQ(m.game().State().PlayState, c.tickRuns ? PlayState::Playing : PlayState::JustLoaded);
    // A running tick moves the waiting frame from -4 to -3 and the state to Playing.
    EXPECT_EQ(m.game().State().GuySlot[0].Frame, c.tickRuns ? -3 : -4);

    Run([&] {
      // Forced into Playing with six bullets, so the step alone decides whether the two clicks
      // spend any: 6, 5, 4 when they count.
      m.game().State().PlayState = PlayState::Playing;
      m.game().State().Bullets = 6;
    });
    d().Click(700, 400);  // the scenery
    EXPECT_EQ(m.game().State().Bullets, c.shotsCount ? 5 : 6);
    d().Click(53 + 188 + 30, 8 + 174 + 60);  // the standing man
    EXPECT_EQ(m.game().State().Bullets, c.shotsCount ? 4 : 6);

    Run([&] {
      ClearSlots();
      m.game().State().PartNumber = 1;
      m.game().State().NextSlot = 0;
      // LoadScenePart is called directly with the slots cleared and part 1 next, so a step that
      // allows loading shows l1bg1pt1.dat in slot 0.
      m.LoadScenePart();
    });
    EXPECT_EQ(m.imgGuy1.Visible, c.partsLoad);
    if (c.partsLoad) {
      EXPECT_EQ(m.game().State().GuySlot[0].DataName, "l1bg1pt1.dat");
    }
  }
}

TEST_F(Training, ThePracticePartsComeOneByOneUntilTheFifthIsOver) {
  StartTraining();
  MainWindow& m = w();
  Run([&] { m.game().State().TrainingStep = 6; });
  Ticks(3);  // the start wait
  // Lesson positions 1 to 5 are parts 1, 2, 7, 8 and 9 of background 1, each alone.
  for (const char* part : {"l1bg1pt1.dat", "l1bg1pt2.dat", "l1bg1pt7.dat", "l1bg1pt8.dat", "l1bg1pt9.dat"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(m.game().State().GuySlot[0].DataName, part);
    Ticks(2);  // nothing joins him, whatever the table of background 1 says
    EXPECT_TRUE(m.imgGuy1.Visible);
    EXPECT_FALSE(m.imgGuy2.Visible);
    EXPECT_EQ(m.game().State().TrainingStep, 6);
    Run([&] { ClearSlots(); });  // he is dealt with
    // With the slot empty, one tick brings the next lesson position; after the fifth it moves the
    // step to 7 instead.
    Ticks(1);
  }
  EXPECT_EQ(m.game().State().TrainingStep, 7);
  EXPECT_EQ(m.lblTraining1.Caption, "Lesson 3 - Sound");
  EXPECT_FALSE(m.imgGuy1.Visible) << "the hostage waits for the instructor";
}

TEST_F(Training, TheHostageLessonEndsOnTheArrowAndTheTitleReturns) {
  // Runs the hostage lesson twice, once sparing him and once shooting him; both end at step 99.
  for (const bool shoot : {false, true}) {
    SCOPED_TRACE(shoot ? "shot" : "spared");
    StartTraining();
    MainWindow& m = w();
    Run([&] { m.game().State().TrainingStep = 6; });
    FinishThePracticeTargets();
    // Two clicks move the step from 7 to 8 and then to 9, which brings the hostage on.
    d().ClickOn("imgTraining");
    d().ClickOn("imgTraining");
    ASSERT_EQ(m.game().State().TrainingStep, 9);
    // This tick moves him to frame 1; three more walk him out, or the click shoots him.
    Ticks(1);
    if (shoot) {
      ShootTheHostage();
    } else {
      Ticks(3);
    }
    EXPECT_EQ(m.game().State().TrainingStep, 99) << "step 10 or 11 goes straight on to 99";
    EXPECT_EQ(m.lblTraining2.Caption, shoot ? kShotText : kSparedText);
    // Shooting him costs one of five lives and shows "-1 LIFE"; sparing him leaves all five.
    EXPECT_EQ(m.game().State().Lives, shoot ? 4 : 5);
    EXPECT_EQ(m.game().State().HostagesShot, shoot ? 1 : 0);
    EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, shoot ? "-1 LIFE" : "");
    // The arrow points right at the right edge of the scene, and blinks.
    EXPECT_EQ(m.game().State().ArrowDirection, 3);
    EXPECT_TRUE(m.imgArrow.Visible);
    EXPECT_TRUE(m.tmrArrow.Enabled);
    EXPECT_EQ(m.imgArrow.Left, 680);
    EXPECT_EQ(m.imgArrow.Top, 204);
    EXPECT_TRUE(m.imgArrow.Picture == m.imgArrowRight[0].Picture);

    // A further click on the instructor cannot end the training, and the game waits.
    d().ClickOn("imgTraining");
    EXPECT_EQ(m.lblTraining1.Caption, kRefusal);
    Ticks(3);
    EXPECT_EQ(m.game().State().TrainingStep, 99);
    EXPECT_FALSE(m.imgGuy1.Visible) << "the hostage has walked out";
    EXPECT_TRUE(m.IsVisible());

    // Only the arrow ends the training: the window unloads, the title shows, the step becomes 100
    // and the action is 1, while the background stays 1.
    d().ClickOn("imgArrow");
    EXPECT_FALSE(m.IsLoaded());
    EXPECT_TRUE(title().IsVisible());
    EXPECT_EQ(m.game().State().TrainingStep, 100);
    EXPECT_EQ(m.game().State().BackgroundNumber, 1) << "the arrow of the training loads no background";
    EXPECT_EQ(m.game().State().ReturnAction, 1);
    EXPECT_FALSE(d().Ended());
  }
}

}  // namespace
}  // namespace plink
