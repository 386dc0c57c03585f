// The training on the generated Data folder, as a new player meets it: from the mode
// select through every lesson, the practice targets and the hostage, to the arrow and back
// to the title window.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/autoplayer.h"
#include "tests/real_game.h"
#include "title/title_screen.h"

namespace plink {
namespace {

constexpr const char* kRefusal = "You Must Finish The Lesson First";

/// Called at the moments worth a picture, with a name for it.
using Look = std::function<void(const std::string&)>;

class RealTraining : public test::RealDataTest {
 protected:
  /// Starts the program and picks Training, the first mode button.
  void Start() {
    folders_ = test::RealData(test::ScratchFolder());
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    record_.str("");
    driver_->session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
    test::LaunchFromModeSelect(*driver_, 0);
  }

  HeadlessDriver& d() { return *driver_; }
  MainWindow& w() { return driver_->session().program().frmMainWindow(); }
  TitleScreen& title() { return driver_->session().program().frmTitleScreen(); }

  /// The player reads the lesson, then clicks the instructor.
  void ClickInstructor() {
    d().Advance(800);
    d().ClickOn("imgTraining");
  }

  void NextTick() { d().session().AdvanceTo(w().tmrGuys.Deadline()); }

  /// Plays the whole training, sparing or shooting the hostage.
  void PlayTraining(
      bool shootHostage, const Look& look = [](const std::string&) {}) {
    MainWindow& m = w();
    ASSERT_TRUE(m.IsVisible()) << "the mode select did not launch the training";
    ASSERT_EQ(m.TrainingStep, 1);
    EXPECT_EQ(m.GuyTickInterval, 650);
    EXPECT_EQ(m.lblTraining1.Caption, "Welcome to Police Training");
    look("01-welcome");

    const char* lessons[] = {"02-lesson1-firing", "03-lesson1-shooting", "04-lesson1-points", "05-lesson1-reloading",
                             "06-lesson2-targets"};
    for (int step = 2; step <= 6; ++step) {
      ClickInstructor();
      ASSERT_EQ(m.TrainingStep, step);
      look(lessons[step - 2]);
    }
    EXPECT_EQ(m.lblTraining1.Caption, "Lesson 2 - Shoot The Targets");
    ClickInstructor();
    EXPECT_EQ(m.lblTraining1.Caption, kRefusal);
    EXPECT_EQ(m.lblTraining2.Caption, "Ok shoot these five targets before they shoot you...");
    look("07-finish-the-lesson-first");

    // The five practice targets, one at a time.
    test::AutoPlayer player(d(), m);
    bool looked = false;
    for (int tick = 0; tick < 100 && m.TrainingStep == 6; ++tick) {
      NextTick();
      const bool two = m.imgGuy2.Visible || m.imgGuy3.Visible || m.imgGuy4.Visible;
      EXPECT_FALSE(two) << "the practice parts come one at a time";
      if (!looked && m.imgGuy1.Visible && m.GuySlot[0].Frame >= 0) {
        look("08-practice-target");
        looked = true;
      }
      player.Act();
    }
    ASSERT_EQ(m.TrainingStep, 7);
    EXPECT_EQ(m.Hits, 5);
    EXPECT_EQ(m.Lives, 5);
    EXPECT_GT(m.Score, 5 * 1000);
    EXPECT_EQ(m.lblTraining1.Caption, "Lesson 3 - Sound");
    look("09-lesson3-sound");

    ClickInstructor();
    ASSERT_EQ(m.TrainingStep, 8);
    look("10-lesson4-hostages");
    ClickInstructor();
    ASSERT_EQ(m.TrainingStep, 9);
    EXPECT_EQ(m.GuySlot[0].DataName, "l1bg1pt6.dat");
    EXPECT_EQ(m.GuySlot[0].Kind, PersonKind::Hostage);
    NextTick();
    NextTick();
    look("11-hostage-walks-out");

    if (shootHostage) {
      player.Shoot(0);
    } else {
      for (int tick = 0; tick < 5 && m.TrainingStep == 9; ++tick) NextTick();
    }
    ASSERT_EQ(m.TrainingStep, 99);
    EXPECT_EQ(m.lblTraining1.Caption, "Lesson 5 - Moving On");
    EXPECT_EQ(m.lblTraining2.Caption.substr(0, 10), shootHostage ? "Your lucky" : "When it's ");
    EXPECT_EQ(m.Lives, shootHostage ? 4 : 5);
    EXPECT_EQ(m.HostagesShot, shootHostage ? 1 : 0);
    EXPECT_TRUE(m.imgArrow.Visible);
    EXPECT_EQ(m.imgArrow.Left, 680);
    d().Advance(400);
    look(shootHostage ? "13-lesson5-after-the-hostage-was-shot" : "12-lesson5-moving-on");

    ClickInstructor();
    EXPECT_EQ(m.lblTraining1.Caption, kRefusal);
    EXPECT_EQ(m.TrainingStep, 99);
    look("14-the-arrow-ends-the-training");
    d().Advance(800);
    d().ClickOn("imgArrow");
    EXPECT_FALSE(m.IsLoaded());
    ASSERT_TRUE(title().IsVisible());
    EXPECT_EQ(m.ReturnAction, 1) << "a training score never enters the table";
    d().Advance(1000);
    EXPECT_FALSE(title().txtNewHighScore.Visible);
    look("15-back-at-the-title");
  }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream record_;
};

TEST_F(RealTraining, ANewPlayerIsTaughtTheGame) {
  for (const bool shoot : {false, true}) {
    SCOPED_TRACE(shoot ? "the hostage shot" : "the hostage spared");
    Start();
    PlayTraining(shoot);
    EXPECT_FALSE(d().Ended());
  }
}

/// Writes tests/replays/training.txt, a training in which the hostage is shot (run by hand
/// when the content changes, like the recordings in real_game_test.cpp).
TEST_F(RealTraining, DISABLED_RecordTheTrainingGame) {
  Start();
  PlayTraining(true);
  test::WriteRecording("training.txt",
                       "# From the start of the program: Training, every lesson, the five practice targets, the\n"
                       "# hostage shot, the arrow and back to the title window.\n",
                       record_.str());
}

/// Screenshots of every lesson, for a person to look at (run by hand:
/// PLINK_SHOTS=/tmp/shots build/tests/play_tests --gtest_also_run_disabled_tests
/// --gtest_filter='*Screenshots*').
TEST_F(RealTraining, DISABLED_TakeTheTrainingScreenshots) {
  const std::filesystem::path out = test::ShotsFolder("training");
  for (const bool shoot : {false, true}) {
    Start();
    PlayTraining(shoot, [&](const std::string& name) {
      ASSERT_TRUE(d().SavePng((out / ((shoot ? "shot-" : "") + name + ".png")).string()));
    });
  }
}

}  // namespace
}  // namespace plink
