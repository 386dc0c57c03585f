// The big message over the scene, its blinking and the end of a finished game, and the fading
// hit text.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::GameTest;

class Messages : public GameTest {
 protected:
  // The headline is set and shown in one Run, so ShowOnScreenMessage picks the sub-line from that
  // headline.
  void Raise(const std::string& headline) {
    Run([&] {
      g().Screen.Message.Headline = headline;
      game().ShowOnScreenMessage();
    });
  }
  const OnScreenMessage& Message() { return g().Screen.Message; }
};

TEST_F(Messages, EachHeadlineHasItsSubLine) {
  StartGame();
  struct Case {
    const char* headline;
    const char* subLine;
  };
  const Case cases[] = {
      {"RELOAD", "Click Your Ammo Down The Bottom Left"},
      {"GAME OVER", ""},
      {"YOU DID IT!", "Challenge Completed"},
      {"TO CONTINUE", "Click On The Arrow"},
      {"HELLO? HELLO?", "Is Anyone Even Out There?"},
      {"THE END", "Click Him To Continue"},
      {"reload", ""},
  };
  // Lower-case "reload" gets no sub-line, so headlines are matched case by case.
  for (const Case& c : cases) {
    Raise(c.headline);
    EXPECT_EQ(Message().SubLine, c.subLine) << c.headline;
    EXPECT_EQ(Message().Headline, c.headline);
    EXPECT_TRUE(Message().Shown);
  }
  // A life lost: one of four reproaches, by the roll.
  const char* reproaches[] = {"You Shot A Hostage!", "That Was A Hostage!", "Do You Aim For Hostages?",
                              "Don't Shoot The Hostages!"};
  for (int pick = 0; pick < 4; ++pick) {
    // The rolls 0.1, 0.35, 0.6 and 0.85 each fall in a different quarter and pick the four
    // reproaches in order.
    ports().rolls = {0.25 * pick + 0.1};
    Raise("-1 LIFE");
    EXPECT_EQ(Message().SubLine, reproaches[pick]);
  }
}

TEST_F(Messages, MessagesBlinkAndALifeLostIsSeenOnce) {
  StartGame();
  Raise("RELOAD");
  std::vector<bool> shown;
  // Each second toggles the message, starting from shown.
  for (int i = 0; i < 4; ++i) {
    Advance(1000);
    shown.push_back(Message().Shown);
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));

  // "-1 LIFE" is shown for one period only; then the message hides and its timer stops.
  Raise("-1 LIFE");
  Advance(1000);
  EXPECT_FALSE(Message().Shown);
  EXPECT_FALSE(g().tmrOnScreenMessages.Enabled());

  // A later headline replaces "-1 LIFE" and blinks as usual.
  Raise("-1 LIFE");
  Raise("RELOAD");  // replaces it, and blinks on
  Advance(2000);
  EXPECT_TRUE(Message().Shown);
  EXPECT_TRUE(g().tmrOnScreenMessages.Enabled());
}

TEST_F(Messages, AFinishedGameEndsSevenTicksAfterItsLastMessage) {
  StartGame();
  g().PlayState = PlayState::Finished;
  g().Score = 3000;
  // The second raise, 3 s later, starts the seven-second count again. 6 s after it the game is
  // still there; at 7 s it hands back.
  Raise("GAME OVER");
  Advance(3000);
  Raise("GAME OVER");  // a new message starts the count again
  Advance(6000);
  EXPECT_EQ(ports().handBacks, 0);
  Advance(1000);
  EXPECT_EQ(ports().handBacks, 1);  // handed back to the title window, the result saved first
  ASSERT_EQ(ports().saves.size(), 1u);
  // ReturnAction 2 comes from the score of 3000, as the assertion's comment says.
  EXPECT_EQ(ports().saves[0].ReturnAction, 2);  // a new high score: the name entry
  EXPECT_EQ(ports().saves[0].Score, 3000);
  EXPECT_EQ(g().PlayState, PlayState::Ended);
}

TEST_F(Messages, TheHitTextFadesFromRed) {
  StartGame();
  const HitText& text = g().Screen.TitleMessage;
  // Step -15 and a red colour are set as a hit would set them, and the fade timer is enabled.
  Run([&] {
    g().Screen.TitleMessage.Text = "Head Shot";
    g().tmrTitleMessage.SetEnabled(true);
    g().TitleMessageStep = -15;
    g().Screen.TitleMessage.Colour = 0xFF0000;
  });
  std::vector<int> reds;
  for (int i = 0; i < 25; ++i) {
    Advance(50);
    // The red byte is the top one of the 0xRRGGBB value.
    reds.push_back(static_cast<int>(text.Colour.value_or(0) >> 16));
  }
  const std::vector<int> held(14, 255);
  std::vector<int> expect = held;
  // Red holds at 255 for fourteen 50 ms firings, then falls by about 25 each firing down to 26.
  // The next firing clears the text, stops the timer, restores full red and resets the step to
  // -15.
  for (int r : {255, 230, 204, 178, 153, 128, 102, 76, 51, 26, 255}) expect.push_back(r);
  expect.resize(25);
  EXPECT_EQ(reds, expect);
  EXPECT_EQ(text.Text, "");
  EXPECT_FALSE(g().tmrTitleMessage.Enabled());
  EXPECT_EQ(g().TitleMessageStep, -15);
}

}  // namespace
}  // namespace plink
