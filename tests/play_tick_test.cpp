#include <gtest/gtest.h>

#include <algorithm>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::FixturePart;
using test::PlayTest;

class GuyTick : public PlayTest {
 protected:
  int CountSounds(const std::string& name) {
    return static_cast<int>(std::count_if(d().Sounds().begin(), d().Sounds().end(), [&](const std::string& s) {
      return s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
    }));
  }
};

TEST_F(GuyTick, ABadGuyStepsThroughHisFramesAndFiresEverySecondTick) {
  StartGame();
  EnterBackground(7);
  MainWindow& m = w();
  Ticks(1);
  ASSERT_TRUE(m.imgGuy1.Visible);
  EXPECT_EQ(m.imgGuy1.Picture.name(), "graphics/guyfr1.gif");
  const char* expected[] = {"graphics/guyfr2.gif", "graphics/guyfr3.gif", "graphics/guyfr4.gif"};
  for (const char* picture : expected) {
    Ticks(1);
    EXPECT_EQ(m.imgGuy1.Picture.name(), picture);
    EXPECT_EQ(m.game().State().Lives, 5);
  }
  struct Step {
    int lives;
    int shotDelay;
  };
  for (const Step s : {Step{4, 2}, Step{4, 1}, Step{3, 2}, Step{3, 1}, Step{2, 2}}) {
    Ticks(1);
    EXPECT_EQ(m.game().State().GuySlot[0].Frame, 3);
    EXPECT_EQ(m.game().State().Lives, s.lives);
    EXPECT_EQ(m.game().State().ShotDelay, s.shotDelay);
  }
  EXPECT_EQ(CountSounds("Shoot2.wav"), 3);
  EXPECT_TRUE(m.imgLives[2].Picture == m.imgHeartEmpty.Picture);
  EXPECT_TRUE(m.imgLives[1].Picture == m.imgHeartFull.Picture);
}

TEST_F(GuyTick, TwoShootersCostOneLifePerShot) {
  StartGame();
  EnterBackground(2);  // part 1 brings part 2 in on its first tick
  Ticks(4);
  EXPECT_TRUE(w().imgGuy2.Visible);
  EXPECT_EQ(w().game().State().GuySlot[0].Frame, 3);
  EXPECT_EQ(w().game().State().GuySlot[1].Frame, 2);
  Ticks(1);
  EXPECT_EQ(w().game().State().Lives, 4);
  Ticks(1);  // both on their last frame now: still a single shot, held back by the delay
  EXPECT_EQ(w().game().State().IncomingFire, IncomingFire::Gun);
  EXPECT_EQ(w().game().State().Lives, 4);
  Ticks(1);
  EXPECT_EQ(w().game().State().Lives, 3);
}

TEST_F(GuyTick, TheChainsawSoundsAndTheLaterSlotChoosesTheShot) {
  StartGame();
  EnterBackground(13);
  Run([&] { w().game().State().PartNumber = 4; });
  Ticks(1);                                   // part 5, the chainsaw, in slot 0
  Ticks(1);                                   // he brings part 6 into slot 1
  EXPECT_EQ(CountSounds("Chainsaw.wav"), 1);  // the noise, on every tick that finds him there
  Ticks(3);                                   // slot 0 reaches his last frame and fires first
  EXPECT_EQ(w().game().State().IncomingFire, IncomingFire::Chainsaw);
  EXPECT_EQ(w().game().State().Lives, 4);
  EXPECT_EQ(d().Sounds().back(), folders_.data + "/Chainsaw.wav");
  Ticks(2);  // now both fire: the gunman in slot 1 was processed later
  EXPECT_EQ(w().game().State().IncomingFire, IncomingFire::Gun);
  EXPECT_EQ(w().game().State().Lives, 3);
  EXPECT_EQ(d().Sounds().back(), folders_.data + "/Shoot2.wav");

  w().game().State().SoundOn = false;
  const size_t before = d().Sounds().size();
  Ticks(2);
  EXPECT_EQ(d().Sounds().size(), before);
}

TEST_F(GuyTick, AHostageWalksOffAndHoldsUpTheSlotsAfterHim) {
  FixturePart hostage;
  hostage.kind = 2;
  StartGame("Normal", 0, {}, {{{2, 1}, hostage}});
  EnterBackground(2);
  Ticks(4);
  EXPECT_EQ(w().game().State().GuySlot[0].Frame, 3);
  EXPECT_EQ(w().game().State().GuySlot[1].Frame, 2);
  Ticks(1);  // he walks off; slot 1 waits for the next tick
  EXPECT_FALSE(w().imgGuy1.Visible);
  EXPECT_EQ(w().game().State().GuySlot[1].Frame, 2);
  EXPECT_EQ(w().game().State().Lives, 5);
  Ticks(1);
  EXPECT_EQ(w().game().State().GuySlot[1].Frame, 3);
}

TEST_F(GuyTick, NothingMovesWhileTheGameIsNotBeingPlayed) {
  StartGame();
  EnterBackground(7);
  Ticks(2);
  for (const PlayState state : {PlayState::Cleared, PlayState::Finished, PlayState::Ended}) {
    w().game().State().PlayState = state;
    const int16_t frame = w().game().State().GuySlot[0].Frame;
    Ticks(3);
    EXPECT_EQ(w().game().State().GuySlot[0].Frame, frame) << Number(state);
    EXPECT_EQ(w().game().State().Lives, 5);
  }
  // The lessons hold the whole tick, even the first change of state.
  StartGame("Training");
  Ticks(5);
  EXPECT_EQ(w().game().State().PlayState, PlayState::JustLoaded);
  EXPECT_EQ(w().game().State().GuySlot[0].Frame, -4);
  w().game().State().TrainingStep = 6;  // the practical lesson: the parts come one at a time
  Ticks(3);
  EXPECT_EQ(w().game().State().PlayState, PlayState::Playing);
  EXPECT_EQ(w().game().State().GuySlot[0].DataName, "l1bg1pt1.dat");
}

TEST_F(GuyTick, EmptySlotsAskForTheNextPartOnEveryTick) {
  StartGame();
  EnterBackground(8);
  for (int part = 1; part <= 3; ++part) {
    ClearSlots();
    Ticks(1);
    EXPECT_EQ(w().game().State().PartNumber, part);
  }
}

}  // namespace
}  // namespace plink
