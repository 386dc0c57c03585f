/*
 * Checks the on-screen messages of the play window: the sub-line under each headline, the
 * blinking, the single showing of a lost life, the wait before a finished game returns to the
 * title window, and the fading hit text. Raise sets the headline in the game state and calls
 * ShowOnScreenMessage inside Run.
 */
#include <gtest/gtest.h>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

class Messages : public PlayTest {
 protected:
  void Raise(const std::string& headline) {
    Run([&] {
      w().game().State().Screen.Message.Headline = headline;
      w().ShowOnScreenMessage();
    });
  }
};

TEST_F(Messages, EachHeadlineHasItsSubLine) {
  StartGame();
  struct Case {
    const char* headline;
    const char* subLine;
  };
  // Headlines match exactly: a lower-case "reload" gets an empty sub-line.
  const Case cases[] = {
      {"RELOAD", "Click Your Ammo Down The Bottom Left"},
      {"GAME OVER", ""},
      {"YOU DID IT!", "Challenge Completed"},
      {"TO CONTINUE", "Click On The Arrow"},
      {"HELLO? HELLO?", "Is Anyone Even Out There?"},
      {"THE END", "Click Him To Continue"},
      {"reload", ""},
  };
  for (const Case& c : cases) {
    Raise(c.headline);
    EXPECT_EQ(w().lblOnScreenMessage2[0].Caption, c.subLine) << c.headline;
    EXPECT_EQ(w().lblOnScreenMessage2[1].Caption, c.subLine);
    EXPECT_EQ(w().lblOnScreenMessage1[1].Caption, c.headline);
    EXPECT_TRUE(w().lblOnScreenMessage2[1].Visible);
  }
}

TEST_F(Messages, MessagesBlinkAndALifeLostIsSeenOnce) {
  StartGame();
  Raise("RELOAD");
  std::vector<bool> shown;
  for (int i = 0; i < 4; ++i) {
    d().Advance(1000);
    shown.push_back(w().lblOnScreenMessage1[0].Visible);
  }
  // With one-second ticks the headline is hidden and shown in turn.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));

  Raise("-1 LIFE");
  d().Advance(1000);
  // A lost life is hidden at the next tick and its timer stops, so it never blinks back.
  EXPECT_FALSE(w().lblOnScreenMessage1[0].Visible);
  EXPECT_FALSE(w().tmrOnScreenMessages.Enabled);

  Raise("-1 LIFE");
  Raise("RELOAD");  // replaces it, and blinks on
  d().Advance(2000);
  EXPECT_TRUE(w().lblOnScreenMessage1[0].Visible);
  EXPECT_TRUE(w().tmrOnScreenMessages.Enabled);
}

TEST_F(Messages, AFinishedGameEndsSevenTicksAfterItsLastMessage) {
  StartGame();
  w().game().State().PlayState = PlayState::Finished;
  w().game().State().Score = 3000;
  Raise("GAME OVER");
  d().Advance(3000);
  Raise("GAME OVER");  // a new message starts the count again
  d().Advance(6000);
  EXPECT_TRUE(w().IsVisible());
  // Six seconds after the second raise the window is still up; the seventh tick hands the game
  // over.
  d().Advance(1000);
  EXPECT_FALSE(w().IsLoaded());  // handed back to the title window
  EXPECT_TRUE(title().IsVisible());
  EXPECT_EQ(title().TitleStage, 3);  // a new high score: the name entry
  EXPECT_EQ(title().LastScore, 3000);
}

TEST_F(Messages, TheHitTextFadesFromRed) {
  StartGame();
  MainWindow& m = w();
  Run([&] {
    m.game().State().Screen.TitleMessage.Text = "Head Shot";
    m.game().State().tmrTitleMessage.SetEnabled(true);
    m.game().State().TitleMessageStep = -15;
    m.game().State().Screen.TitleMessage.Colour = 0xFF0000;
  });
  std::vector<int> reds;
  for (int i = 0; i < 25; ++i) {
    d().Advance(50);
    reds.push_back(m.lblTitleMessage.ForeColor.r);
  }
  // The red holds at 255 for 14 ticks and then falls in tenths of 255, from 230 down to 26. The
  // caption is then emptied, the colour goes back to 255 and TitleMessageStep is back at -15.
  const std::vector<int> held(14, 255);
  std::vector<int> expect = held;
  for (int r : {255, 230, 204, 178, 153, 128, 102, 76, 51, 26, 255}) expect.push_back(r);
  expect.resize(25);
  EXPECT_EQ(reds, expect);
  EXPECT_EQ(m.lblTitleMessage.Caption, "");
  EXPECT_FALSE(m.tmrTitleMessage.Enabled);
  EXPECT_EQ(m.game().State().TitleMessageStep, -15);
}

}  // namespace
}  // namespace plink
