// The arrow at the end of a background: where it points, its blink, its nagging and its click.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

class Arrow : public GameTest {
 protected:
  /// Plays background `b` to its end: the next tick brings the arrow.
  void FinishBackground(int b) {
    // Sets the part counter equal to the part count and clears every slot, so the next guy tick
    // sees the last part done with nobody left and shows the arrow.
    Run([&] {
      g().BackgroundNumber = static_cast<int16_t>(b);
      // Backgrounds count from 1, so background `b` reads its fixture part count at index b - 1.
      g().PartsInBackground = test::kFixtureParts[b - 1];
      g().PartNumber = g().PartsInBackground;
      g().GuySlot[0].Frame = 0;
      g().PlayState = PlayState::Playing;
      ClearSlots();
    });
    Ticks(1);
  }
  const ArrowScreen& TheArrow() { return g().Screen.Arrow; }
  const OnScreenMessage& Message() { return g().Screen.Message; }
};

TEST_F(Arrow, TheArrowBlinksWhereItPoints) {
  StartGame();
  FinishBackground(2);
  EXPECT_EQ(g().PlayState, PlayState::Cleared);
  EXPECT_EQ(TheArrow().At, (Position{80, 204}));
  EXPECT_EQ(TheArrow().Direction, 1);  // left
  // Blink flips on each arrow tick. The clock check means four ticks take at most 1000 ms, so 250
  // ms or less apiece.
  const int64_t start = clock().Now();
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(TheArrow().Blink);
    Next(&PlayTimers::tmrArrow);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_LE(clock().Now() - start, 4 * 250);
  struct Place {
    int background, left, top;
  };
  // Each background points the arrow from its own place: for example, background 3 gives (384,
  // 18).
  for (const Place p : {Place{3, 384, 18}, Place{1, 680, 204}, Place{7, 384, 398}}) {
    StartGame();
    FinishBackground(p.background);
    EXPECT_EQ(TheArrow().At, (Position{p.left, p.top}));
  }
}

TEST_F(Arrow, AWaitingArrowNags) {
  StartGame();
  FinishBackground(4);
  // From 34, the first tick reaches 35 with no message, and the second reaches 36, where the first
  // nag appears.
  Run([&] { g().ArrowTicks = 34; });
  Next(&PlayTimers::tmrArrow);
  EXPECT_EQ(Message().Headline, "");
  Next(&PlayTimers::tmrArrow);  // the 36th tick
  EXPECT_EQ(Message().Headline, "TO CONTINUE");
  EXPECT_EQ(Message().SubLine, "Click On The Arrow");
  // Once the count is past the first nag, each tick shows the second nag and leaves the count at
  // 501.
  Run([&] { g().ArrowTicks = 500; });
  for (int i = 0; i < 3; ++i) {
    Next(&PlayTimers::tmrArrow);
    EXPECT_EQ(Message().Headline, "HELLO? HELLO?");
    EXPECT_EQ(g().ArrowTicks, 501);
  }
  Run([&] { game().ArrowClick(); });  // after more than 15 ticks the click takes the message away
  EXPECT_FALSE(Message().Shown);
  EXPECT_EQ(g().BackgroundNumber, 5);
  EXPECT_EQ(g().PartsInBackground, 4);
  EXPECT_EQ(Shown(g().Screen.Background), "graphics/l1bg5.gif");
  EXPECT_EQ(g().PlayState, PlayState::Playing);
  EXPECT_FALSE(TheArrow().Shown);
  Ticks(1);
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg5pt1.dat");

  // A quick click leaves whatever message is up.
  StartGame();
  FinishBackground(15);
  // The message goes up right after the arrow appears, so the arrow count is still low: a click
  // this early moves on but leaves the message showing.
  Run([&] {
    g().Screen.Message.Headline = "RELOAD";
    game().ShowOnScreenMessage();
  });
  Run([&] { game().ArrowClick(); });
  EXPECT_TRUE(Message().Shown);
  EXPECT_EQ(g().BackgroundNumber, 16);
  EXPECT_EQ(g().PartsInBackground, 15);
}

TEST_F(Arrow, RemixMovesOnAtOnce) {
  StartGame("Remix");
  FinishBackground(9);
  EXPECT_EQ(g().BackgroundNumber, 10);
  EXPECT_EQ(g().PlayState, PlayState::Playing);
  EXPECT_FALSE(TheArrow().Shown);
  EXPECT_FALSE(g().tmrArrow.Enabled());
  // Remix draws a choice of 1 or 2, and that choice picks whether the next background opens with
  // part 4 or part 1.
  EXPECT_TRUE(g().RemixChoice == 1 || g().RemixChoice == 2);
  Ticks(1);
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg10pt" + std::to_string(g().RemixChoice == 1 ? 4 : 1) + ".dat");
}

}  // namespace
}  // namespace plink
