/*
 * Tests the arrow that appears once a background's last part is done. The arrow sits at a spot
 * that depends on the background and blinks between two pictures. The longer it waits, the more it
 * nags with messages, and a click on it moves play to the next background. A Remix game skips the
 * arrow entirely. The Arrow fixture puts the state at the last part of a chosen background with
 * empty slots, so one guy tick clears it. Each test then steps time to tmrArrow's deadline and
 * checks State() and the window's controls.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

class Arrow : public PlayTest {
 protected:
  /// Plays background `b` to its end: the next tick brings the arrow.
  void FinishBackground(int b) {
    Run([&] {
      w().game().State().BackgroundNumber = static_cast<int16_t>(b);
      // kFixtureParts counts from zero while backgrounds count from one, so background 2 reads
      // kFixtureParts[1].
      w().game().State().PartsInBackground = test::kFixtureParts[b - 1];
      // With PartNumber equal to the part count and the slots emptied below, the tick that follows
      // has no part left to play.
      w().game().State().PartNumber = w().game().State().PartsInBackground;
      w().game().State().GuySlot[0].Frame = 0;
      w().game().State().PlayState = PlayState::Playing;
      ClearSlots();
    });
    // One tick is enough to clear the background and bring up the arrow.
    Ticks(1);
  }
};

TEST_F(Arrow, TheArrowBlinksWhereItPoints) {
  StartGame();
  FinishBackground(2);
  MainWindow& m = w();
  EXPECT_EQ(m.game().State().PlayState, PlayState::Cleared);
  EXPECT_EQ(m.imgArrow.Left, 80);
  EXPECT_EQ(m.imgArrow.Top, 204);
  const int64_t start = d().Now();
  std::vector<int> shown;
  // Four samples, each taken before stepping to the next tmrArrow deadline; 0 and 1 name which
  // imgArrowLeft picture is shown, -1 neither.
  for (int i = 0; i < 4; ++i) {
    shown.push_back(m.imgArrow.Picture == m.imgArrowLeft[0].Picture   ? 0
                    : m.imgArrow.Picture == m.imgArrowLeft[1].Picture ? 1
                                                                      : -1);
    d().session().AdvanceTo(m.tmrArrow.Deadline());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1}));
  // Four steps within 1000 ms means no blink interval is longer than 250 ms.
  EXPECT_LE(d().Now() - start, 4 * 250);
  struct Place {
    int background, left, top;
  };
  // Each case restarts the game, so only the background number decides where the arrow stands.
  for (const Place p : {Place{3, 384, 18}, Place{1, 680, 204}, Place{7, 384, 398}}) {
    StartGame();
    FinishBackground(p.background);
    EXPECT_EQ(w().imgArrow.Left, p.left);
    EXPECT_EQ(w().imgArrow.Top, p.top);
  }
}

TEST_F(Arrow, AWaitingArrowNags) {
  StartGame();
  FinishBackground(4);
  MainWindow& m = w();
  // From 34, the next deadline is the 35th tick with no message yet.
  Run([&] { m.game().State().ArrowTicks = 34; });
  d().session().AdvanceTo(m.tmrArrow.Deadline());
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "");
  d().session().AdvanceTo(m.tmrArrow.Deadline());  // the 36th tick
  EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "TO CONTINUE");
  EXPECT_EQ(m.lblOnScreenMessage2[0].Caption, "Click On The Arrow");
  Run([&] { m.game().State().ArrowTicks = 500; });
  // Past 500 the counter holds at 501 and every tick keeps the second nag up.
  for (int i = 0; i < 3; ++i) {
    d().session().AdvanceTo(m.tmrArrow.Deadline());
    EXPECT_EQ(m.lblOnScreenMessage1[0].Caption, "HELLO? HELLO?");
    EXPECT_EQ(m.game().State().ArrowTicks, 501);
  }
  d().ClickOn("imgArrow");  // after more than 15 ticks the click takes the message away
  EXPECT_FALSE(m.lblOnScreenMessage1[0].Visible);
  // The click moves on to background 5, whose fixture has 4 parts, with the arrow hidden.
  EXPECT_EQ(m.game().State().BackgroundNumber, 5);
  EXPECT_EQ(m.game().State().PartsInBackground, 4);
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg5.gif");
  EXPECT_EQ(m.game().State().PlayState, PlayState::Playing);
  EXPECT_FALSE(m.imgArrow.Visible);
  // The first tick after the click loads part 1 of the new background.
  Ticks(1);
  EXPECT_EQ(m.game().State().GuySlot[0].DataName, "l1bg5pt1.dat");

  // A quick click leaves whatever message is up.
  StartGame();
  FinishBackground(15);
  Run([&] {
    w().game().State().Screen.Message.Headline = "RELOAD";
    w().ShowOnScreenMessage();
  });
  // Clicked at once, well under 15 ticks, so RELOAD stays up while play still moves to background
  // 16.
  d().ClickOn("imgArrow");
  EXPECT_TRUE(w().lblOnScreenMessage1[0].Visible);
  EXPECT_EQ(w().game().State().BackgroundNumber, 16);
  EXPECT_EQ(w().game().State().PartsInBackground, 15);
}

TEST_F(Arrow, RemixMovesOnAtOnce) {
  StartGame("Remix");
  // In Remix the background ends straight into the next one, with no arrow and no arrow timer.
  FinishBackground(9);
  EXPECT_EQ(w().game().State().BackgroundNumber, 10);
  EXPECT_EQ(w().game().State().PlayState, PlayState::Playing);
  EXPECT_FALSE(w().imgArrow.Visible);
  EXPECT_FALSE(w().tmrArrow.Enabled);
  EXPECT_TRUE(w().game().State().RemixChoice == 1 || w().game().State().RemixChoice == 2);
  Ticks(1);
  // RemixChoice picks the first part of background 10: choice 1 starts at part 4, choice 2 at part
  // 1.
  EXPECT_EQ(w().game().State().GuySlot[0].DataName,
            "l1bg10pt" + std::to_string(w().game().State().RemixChoice == 1 ? 4 : 1) + ".dat");
}

}  // namespace
}  // namespace plink
