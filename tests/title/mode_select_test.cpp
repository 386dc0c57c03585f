// The doors of the mode select in the window: the pointer reaching them, their frames and
// pictures shown at the frame timer's pace, and the prompts back. Their rules are tested
// without a window (tests/titlegame/mode_select_test.cpp).
#include <array>

#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

using States = std::array<int16_t, 5>;

TEST_F(TitleTest, AButtonOpensUnderThePointerAndClosesOnTheBackground) {
  OpenModeSelect();
  TitleScreen& t = *title_;
  PictureBox& normal = t.imgModeSelect[1];

  Move(normal);
  EXPECT_EQ(t.State().ModeButtonState, (States{1, 2, 1, 1, 1}));
  EXPECT_EQ(SoundCount(Sounds(), "menuup.wav"), 1);
  Ticks(1);
  EXPECT_EQ(normal.Tag, "1");
  EXPECT_EQ(normal.Picture.name(), "graphics/modeselect1.gif");
  // The others were sent to close from frame 0: they are back to still at frame 0.
  EXPECT_EQ(t.State().ModeButtonState, (States{0, 2, 0, 0, 0}));
  for (int i : {0, 2, 3, 4}) EXPECT_EQ(t.imgModeSelect[i].Tag, "0") << i;
  EXPECT_EQ(t.imgModeSelect[0].Picture.name(), "graphics/modeselect0.gif");
  EXPECT_EQ(t.imgModeSelect[2].Picture.name(), "graphics/modeselect.gif");

  Ticks(10);
  EXPECT_EQ(normal.Tag, "11");
  EXPECT_EQ(normal.Picture.name(), "graphics/modeselect11.gif");
  EXPECT_EQ(t.State().ModeButtonState[1], 0);
  Ticks(3);
  EXPECT_EQ(normal.Tag, "11");

  Move(normal);  // an open button stays open, quietly
  EXPECT_EQ(SoundCount(Sounds(), "menuup.wav"), 1);

  MoveOntoBackground();
  MoveOntoBackground();
  EXPECT_EQ(SoundCount(Sounds(), "menudown.wav"), 1);
  EXPECT_EQ(t.State().ModeButtonState[1], 1);
  for (int frame = 10; frame >= 0; --frame) {
    const int64_t before = Now();
    Ticks(1);
    EXPECT_EQ(Now() - before, 50);
    EXPECT_EQ(normal.Tag, std::to_string(frame));
  }
  EXPECT_EQ(normal.Picture.name(), "graphics/modeselect0.gif");
  EXPECT_EQ(t.State().ModeButtonState[1], 0);
}

TEST_F(TitleTest, TheReturnAndCancelPromptsBlinkAndLeadBackToTheButtons) {
  SeedLevels(2, 0);
  OpenModeSelect();
  TitleScreen& t = *title_;
  ChooseButton(4);
  ASSERT_EQ(t.State().TitleStage, 3);
  EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/highscoresbg.gif");
  EXPECT_EQ(t.tmrTitleScreen.Interval, 1000);
  // A prompt starts empty, then shows its picture and nothing in turn, once a second.
  const auto expectBlinks = [&](const PictureBox& prompt, const std::string& picture) {
    EXPECT_TRUE(prompt.Picture.empty());
    RunUntil(Now() + 1000);
    EXPECT_EQ(prompt.Picture.name(), picture);
    RunUntil(Now() + 1000);
    EXPECT_TRUE(prompt.Picture.empty());
  };
  expectBlinks(t.imgClick2Return, "graphics/click2return.gif");

  Click(t.imgClick2Return);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_FALSE(t.imgClick2Return.Visible);
  EXPECT_FALSE(t.lblHighScores1Name.Visible);
  EXPECT_FALSE(t.lblDivedor[0].Visible);
  EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/titlebg.gif");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(t.imgModeSelect[i].Visible) << i;
  const int64_t before = Now();
  Ticks(1);
  EXPECT_EQ(Now() - before, 1000) << "the timer keeps the table's pace for one tick";
  Ticks(1);
  EXPECT_EQ(Now() - before, 1050);

  OpenSettings();
  EXPECT_EQ(t.imgModeSelect[1].Left, 57);
  EXPECT_EQ(t.imgMode[1].Top, 384);
  EXPECT_EQ(t.imgModeSelect[2].Left, 635);
  EXPECT_FALSE(t.imgModeSelect[0].Visible);
  EXPECT_FALSE(t.imgMode[4].Visible);
  expectBlinks(t.imgClick2Cancel, "graphics/click2cancel.gif");
  Click(t.imgClick2Cancel);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_FALSE(t.imgClick2Cancel.Visible);
  EXPECT_FALSE(t.tmrClick2Cancel.Enabled);
  EXPECT_FALSE(t.imgSettingsBox[0].Visible);
  EXPECT_TRUE(t.imgTitleBG.Visible);
}

}  // namespace
}  // namespace plink::test
