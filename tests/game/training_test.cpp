#include <gtest/gtest.h>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

constexpr const char* kRefusal = "You Must Finish The Lesson First";
constexpr const char* kSparedText =
    "When it's time to move on, simply click on the arrow. I recommened reloading first. Ok, click the arrow to end "
    "your training. Well done!";
constexpr const char* kShotText =
    "Your lucky this is just a simulation. Ok, click the arrow to end your training, but remember not to shoot "
    "hostages in the future.";

class Training : public GameTest {
 protected:
  /// A training game whose sixth lesson part (background 1, part 6) is a hostage.
  void StartTraining() {
    test::FixturePart hostage;
    hostage.kind = 2;
    hostage.x = 60;
    hostage.y = 100;
    StartGame("Training", 0, {}, {{{1, 6}, hostage}});
  }

  /// The end of the practice targets as the tick sees it: part 5 is over and no one is left.
  void FinishThePracticeTargets() {
    Run([&] {
      g().PartNumber = 5;
      g().GuySlot[0].Frame = 0;
      ClearSlots();
    });
    Ticks(1);
  }

  /// Clicks the middle of the hostage's body (fixture areas: body 10, 40, 40 x 50).
  void ShootTheHostage() {
    Run([&] { game().ShootGuy(0, 53 + 60 + 10 + 20, 8 + 100 + 40 + 25); });
  }
  void ClickTheInstructor() {
    Run([&] { game().InstructorClick(); });
  }
  const InstructorScreen& Instructor() { return g().Screen.Instructor; }
};

TEST_F(Training, EachStepShowsItsLesson) {
  StartTraining();
  struct Row {
    int step;  // the step reached
    const char* title;
    const char* text;
    const char* picture;
  };
  // The panel after each step; where the lesson table leaves a cell blank the element keeps
  // what the step before gave it ("" for the picture: the instructor's own).
  const Row rows[] = {
      {2, "Lesson 1 - Firing Your Weapon",
       "Your first target will appear in a moment. Before that you'll learn what to do. Click on me again...", ""},
      {3, "Lesson 1 - Firing Your Weapon",
       "When a bad guy appears, move your cross over him, then click to shoot. You must shoot him before he shoots "
       "you.",
       ""},
      {4, "Lesson 1 - Firing Your Weapon",
       "The faster you shoot him, the more points you earn. Bonus points also come from shooting his head, or more "
       "so, from shooting his gun.",
       ""},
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
  EXPECT_EQ(Shown(Instructor().Picture), "");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    if (r.step == 7) {
      FinishThePracticeTargets();
    } else if (r.step == 99) {
      Ticks(4);  // the hostage walks out: frames 1, 2, 3, then he is gone
    } else {
      Advance(300);
      ClickTheInstructor();
    }
    EXPECT_EQ(g().TrainingStep, r.step);
    EXPECT_EQ(Instructor().Title, r.title);
    EXPECT_EQ(Instructor().Text, r.text);
    EXPECT_EQ(Shown(Instructor().Picture), r.picture);
    EXPECT_TRUE(Instructor().Shown);
    if (r.step == 9) {
      // The next part, the hostage, comes on at once and alone.
      EXPECT_EQ(g().PartNumber, 6);
      EXPECT_EQ(g().GuySlot[0].DataName, "l1bg1pt6.dat");
      EXPECT_TRUE(Slot(0).Taken);
      EXPECT_EQ(g().GuySlot[0].Frame, 0);
      EXPECT_FALSE(Slot(1).Taken);
    }
  }
  EXPECT_FALSE(Ended());
}

TEST_F(Training, TheInstructorRefusesUntilTheLessonIsDone) {
  StartTraining();
  for (const int16_t step : {6, 9, 99}) {
    SCOPED_TRACE(step);
    Run([&] {
      g().TrainingStep = step;
      g().Screen.Instructor.Title = "title";
      g().Screen.Instructor.Text = "text";
    });
    const PictureFile picture = Instructor().Picture;
    ClickTheInstructor();
    EXPECT_EQ(g().TrainingStep, step);
    EXPECT_EQ(Instructor().Title, kRefusal);
    EXPECT_EQ(Instructor().Text, "text");
    EXPECT_EQ(Instructor().Picture, picture);
    EXPECT_FALSE(g().Screen.Arrow.Shown);
  }
}

TEST_F(Training, TheStepGatesTheTickTheShotsAndTheLoader) {
  StartTraining();
  struct Case {
    int16_t step;
    bool tickRuns, shotsCount, partsLoad;
  };
  const Case cases[] = {
      {1, false, false, true},  {2, false, false, true},  {5, false, false, true}, {6, true, true, true},
      {7, false, false, true},  {8, false, false, true},  {9, true, true, true},   {10, true, true, false},
      {11, true, false, false}, {99, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Just loaded, the standing man waiting in slot 0.
    Run([&] {
      g().TrainingStep = c.step;
      g().PlayState = PlayState::JustLoaded;
      g().GuySlot[0].Frame = -4;
      g().Screen.Slots[0].At = Position{53 + 188, 8 + 174};
      g().Screen.Slots[0].Taken = true;
    });
    Ticks(1);
    EXPECT_EQ(g().PlayState, c.tickRuns ? PlayState::Playing : PlayState::JustLoaded);
    EXPECT_EQ(g().GuySlot[0].Frame, c.tickRuns ? -3 : -4);

    Run([&] {
      g().PlayState = PlayState::Playing;
      g().Bullets = 6;
    });
    Run([&] { game().ShootScenery(); });
    EXPECT_EQ(g().Bullets, c.shotsCount ? 5 : 6);
    Run([&] { game().ShootGuy(0, 53 + 188 + 30, 8 + 174 + 60); });  // the standing man
    EXPECT_EQ(g().Bullets, c.shotsCount ? 4 : 6);

    Run([&] {
      ClearSlots();
      g().PartNumber = 1;
      g().NextSlot = 0;
      game().LoadScenePart();
    });
    EXPECT_EQ(Slot(0).Taken, c.partsLoad);
    if (c.partsLoad) {
      EXPECT_EQ(g().GuySlot[0].DataName, "l1bg1pt1.dat");
    }
  }
}

TEST_F(Training, ThePracticePartsComeOneByOneUntilTheFifthIsOver) {
  StartTraining();
  Run([&] { g().TrainingStep = 6; });
  Ticks(3);  // the start wait
  // Lesson positions 1 to 5 are parts 1, 2, 7, 8 and 9 of background 1, each alone.
  for (const char* part : {"l1bg1pt1.dat", "l1bg1pt2.dat", "l1bg1pt7.dat", "l1bg1pt8.dat", "l1bg1pt9.dat"}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(g().GuySlot[0].DataName, part);
    Ticks(2);  // nothing joins him, whatever the table of background 1 says
    EXPECT_TRUE(Slot(0).Taken);
    EXPECT_FALSE(Slot(1).Taken);
    EXPECT_EQ(g().TrainingStep, 6);
    Run([&] { ClearSlots(); });  // he is dealt with
    Ticks(1);
  }
  EXPECT_EQ(g().TrainingStep, 7);
  EXPECT_EQ(Instructor().Title, "Lesson 3 - Sound");
  EXPECT_FALSE(Slot(0).Taken) << "the hostage waits for the instructor";
}

TEST_F(Training, TheHostageLessonEndsOnTheArrowAndTheTitleReturns) {
  for (const bool shoot : {false, true}) {
    SCOPED_TRACE(shoot ? "shot" : "spared");
    StartTraining();
    Run([&] { g().TrainingStep = 6; });
    FinishThePracticeTargets();
    ClickTheInstructor();
    ClickTheInstructor();
    ASSERT_EQ(g().TrainingStep, 9);
    Ticks(1);
    if (shoot) {
      ShootTheHostage();
    } else {
      Ticks(3);
    }
    EXPECT_EQ(g().TrainingStep, 99) << "step 10 or 11 goes straight on to 99";
    EXPECT_EQ(Instructor().Text, shoot ? kShotText : kSparedText);
    EXPECT_EQ(g().Lives, shoot ? 4 : 5);
    EXPECT_EQ(g().HostagesShot, shoot ? 1 : 0);
    EXPECT_EQ(g().Screen.Message.Headline, shoot ? "-1 LIFE" : "");
    // The arrow points right at the right edge of the scene, and blinks.
    const ArrowScreen& arrow = g().Screen.Arrow;
    EXPECT_EQ(g().ArrowDirection, 3);
    EXPECT_TRUE(arrow.Shown);
    EXPECT_TRUE(g().tmrArrow.Enabled());
    EXPECT_EQ(arrow.At, (Position{680, 204}));
    EXPECT_EQ(arrow.Direction, 3);
    EXPECT_EQ(arrow.Blink, 0);

    // A further click on the instructor cannot end the training, and the game waits.
    ClickTheInstructor();
    EXPECT_EQ(Instructor().Title, kRefusal);
    Ticks(3);
    EXPECT_EQ(g().TrainingStep, 99);
    EXPECT_FALSE(Slot(0).Taken) << "the hostage has walked out";
    EXPECT_FALSE(Ended());

    Run([&] { game().ArrowClick(); });
    EXPECT_EQ(ports().handBacks, 1);
    EXPECT_EQ(g().TrainingStep, 100);
    EXPECT_EQ(g().BackgroundNumber, 1) << "the arrow of the training loads no background";
    EXPECT_EQ(g().ReturnAction, 1);
    EXPECT_FALSE(ports().ended);
  }
}

}  // namespace
}  // namespace plink
