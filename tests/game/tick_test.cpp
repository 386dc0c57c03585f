// The guy tick: frames, fire, hostages walking off, the tick held still, the next part.
#include <gtest/gtest.h>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::FixturePart;
using test::GameTest;

class GuyTick : public GameTest {};

TEST_F(GuyTick, ABadGuyStepsThroughHisFramesAndFiresEverySecondTick) {
  StartGame();
  EnterBackground(7);
  Ticks(1);
  ASSERT_TRUE(Slot(0).Taken);
  EXPECT_EQ(Shown(Slot(0).Picture), "graphics/guyfr1.gif");
  for (const char* picture : {"graphics/guyfr2.gif", "graphics/guyfr3.gif", "graphics/guyfr4.gif"}) {
    Ticks(1);
    EXPECT_EQ(Shown(Slot(0).Picture), picture);
    EXPECT_EQ(g().Lives, 5);
  }
  struct Step {
    int lives;
    int shotDelay;
  };
  for (const Step s : {Step{4, 2}, Step{4, 1}, Step{3, 2}, Step{3, 1}, Step{2, 2}}) {
    Ticks(1);
    EXPECT_EQ(g().GuySlot[0].Frame, 3);
    EXPECT_EQ(g().Lives, s.lives);
    EXPECT_EQ(g().ShotDelay, s.shotDelay);
  }
  EXPECT_EQ(ports().Sounds("Shoot2.wav"), 3);
  EXPECT_FALSE(g().Screen.Hud.FullHearts[2]);
  EXPECT_TRUE(g().Screen.Hud.FullHearts[1]);
}

TEST_F(GuyTick, TwoShootersCostOneLifePerShot) {
  StartGame();
  EnterBackground(2);  // part 1 brings part 2 in on its first tick
  Ticks(4);
  EXPECT_TRUE(Slot(1).Taken);
  EXPECT_EQ(g().GuySlot[0].Frame, 3);
  EXPECT_EQ(g().GuySlot[1].Frame, 2);
  Ticks(1);
  EXPECT_EQ(g().Lives, 4);
  Ticks(1);  // both on their last frame now: still a single shot, held back by the delay
  EXPECT_EQ(g().IncomingFire, IncomingFire::Gun);
  EXPECT_EQ(g().Lives, 4);
  Ticks(1);
  EXPECT_EQ(g().Lives, 3);
}

TEST_F(GuyTick, TheChainsawSoundsAndTheLaterSlotChoosesTheShot) {
  StartGame();
  EnterBackground(13);
  Run([&] { g().PartNumber = 4; });
  Ticks(1);                                      // part 5, the chainsaw, in slot 0
  Ticks(1);                                      // he brings part 6 into slot 1
  EXPECT_EQ(ports().Sounds("Chainsaw.wav"), 1);  // the noise, on every tick that finds him there
  Ticks(3);                                      // slot 0 reaches his last frame and fires first
  EXPECT_EQ(g().IncomingFire, IncomingFire::Chainsaw);
  EXPECT_EQ(g().Lives, 4);
  EXPECT_EQ(ports().sounds.back(), Sound("Chainsaw.wav"));
  Ticks(2);  // now both fire: the gunman in slot 1 was processed later
  EXPECT_EQ(g().IncomingFire, IncomingFire::Gun);
  EXPECT_EQ(g().Lives, 3);
  EXPECT_EQ(ports().sounds.back(), Sound("Shoot2.wav"));

  g().SoundOn = false;
  const size_t before = ports().sounds.size();
  Ticks(2);
  EXPECT_EQ(ports().sounds.size(), before);
}

TEST_F(GuyTick, AHostageWalksOffAndHoldsUpTheSlotsAfterHim) {
  FixturePart hostage;
  hostage.kind = 2;
  StartGame("Normal", 0, {}, {{{2, 1}, hostage}});
  EnterBackground(2);
  Ticks(4);
  EXPECT_EQ(g().GuySlot[0].Frame, 3);
  EXPECT_EQ(g().GuySlot[1].Frame, 2);
  Ticks(1);  // he walks off; slot 1 waits for the next tick
  EXPECT_FALSE(Slot(0).Taken);
  EXPECT_EQ(g().GuySlot[1].Frame, 2);
  EXPECT_EQ(g().Lives, 5);
  Ticks(1);
  EXPECT_EQ(g().GuySlot[1].Frame, 3);
}

TEST_F(GuyTick, NothingMovesWhileTheGameIsNotBeingPlayed) {
  StartGame();
  EnterBackground(7);
  Ticks(2);
  for (const PlayState state : {PlayState::Cleared, PlayState::Finished, PlayState::Ended}) {
    g().PlayState = state;
    const int16_t frame = g().GuySlot[0].Frame;
    Ticks(3);
    EXPECT_EQ(g().GuySlot[0].Frame, frame) << Number(state);
    EXPECT_EQ(g().Lives, 5);
  }
  // The lessons hold the whole tick, even the first change of state.
  StartGame("Training");
  Ticks(5);
  EXPECT_EQ(g().PlayState, PlayState::JustLoaded);
  EXPECT_EQ(g().GuySlot[0].Frame, -4);
  g().TrainingStep = 6;  // the practical lesson: the parts come one at a time
  Ticks(3);
  EXPECT_EQ(g().PlayState, PlayState::Playing);
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg1pt1.dat");
}

TEST_F(GuyTick, EmptySlotsAskForTheNextPartOnEveryTick) {
  StartGame();
  EnterBackground(8);
  for (int part = 1; part <= 3; ++part) {
    ClearSlots();
    Ticks(1);
    EXPECT_EQ(g().PartNumber, part);
  }
}

}  // namespace
}  // namespace plink
