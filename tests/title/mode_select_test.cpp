// The mode buttons under the pointer, their clicks, the launch and the prompts back.
#include <algorithm>
#include <array>

#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

using States = std::array<int16_t, 5>;

long SoundCount(const std::vector<std::string>& sounds, const std::string& name) {
  return std::count_if(sounds.begin(), sounds.end(), [&](const std::string& path) {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  });
}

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

TEST_F(TitleTest, EnteringAnotherButtonClosesTheOpenOneWithoutASound) {
  OpenModeSelect();
  TitleScreen& t = *title_;
  OpenButton(1);
  Move(t.imgModeSelect[0]);
  EXPECT_EQ(t.State().ModeButtonState, (States{2, 1, 1, 1, 1}));
  EXPECT_EQ(SoundCount(Sounds(), "menuup.wav"), 2);
  EXPECT_EQ(SoundCount(Sounds(), "menudown.wav"), 0);
  Ticks(1);
  // A closing button must shut before it opens again.
  Move(t.imgModeSelect[1]);
  EXPECT_EQ(t.State().ModeButtonState[1], 1);
  EXPECT_EQ(SoundCount(Sounds(), "menuup.wav"), 2);
  Ticks(10);
  EXPECT_EQ(t.imgModeSelect[0].Tag, "11");
  EXPECT_EQ(t.imgModeSelect[1].Tag, "0");
  Move(t.imgModeSelect[1]);
  EXPECT_EQ(t.State().ModeButtonState[1], 2);
}

TEST_F(TitleTest, OnlyAButtonOpenedToFrameEightTakesAClick) {
  OpenModeSelect();
  TitleScreen& t = *title_;
  Move(t.imgModeSelect[4]);
  Ticks(7);
  Click(t.imgModeSelect[4]);
  EXPECT_EQ(t.State().TitleStage, 2);
  Ticks(1);
  Click(t.imgModeSelect[4]);
  EXPECT_EQ(t.State().TitleStage, 3);
  EXPECT_TRUE(t.lblHighScores1Name.Visible);
}

TEST_F(TitleTest, RemixAndChallengesStayShutUntilTheirLevel) {
  struct Case {
    int modes;
    bool remixOpen;
    bool challengesOpen;
  };
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    Restart();
    SeedLevels(c.modes, 0);
    OpenModeSelect();
    TitleScreen& t = *title_;
    SCOPED_TRACE(c.modes);
    EXPECT_EQ(t.imgModeSelect[2].Picture.name(), c.remixOpen ? "graphics/modeselect0.gif" : "graphics/modeselect.gif");
    EXPECT_EQ(t.imgModeSelect[2].ToolTipText,
              c.remixOpen ? "Bad Guys Can Appear In Different Orders" : "Complete Normal Mode First");
    EXPECT_EQ(t.imgModeSelect[3].Picture.name(),
              c.challengesOpen ? "graphics/modeselect0.gif" : "graphics/modeselect.gif");
    EXPECT_EQ(t.imgModeSelect[3].ToolTipText,
              c.challengesOpen ? "Complete Challenges To Unlock Secrets" : "Complete All Other Modes First");
    EXPECT_EQ(t.imgModeSelect[0].ToolTipText, "Learn How To Play");
    EXPECT_EQ(t.imgModeSelect[4].ToolTipText, "See Who Has The Top Three Scores");

    for (int i : {2, 3}) {
      const bool open = i == 2 ? c.remixOpen : c.challengesOpen;
      const size_t sounds = Sounds().size();
      Move(t.imgModeSelect[i]);
      Ticks(11);
      EXPECT_EQ(t.imgModeSelect[i].Tag, open ? "11" : "0") << i;
      EXPECT_EQ(Sounds().size(), sounds + (open ? 1 : 0)) << i;
      if (!open) {
        EXPECT_EQ(t.imgModeSelect[i].Picture.name(), "graphics/modeselect.gif") << i;
      }
      MoveOntoBackground();
      Ticks(11);
    }
  }
}

TEST_F(TitleTest, TheLaunchPicksTheModeAndRemixStaysForLaterChallenges) {
  SeedLevels(2, 0);
  OpenModeSelect();
  TitleScreen& t = *title_;
  const auto back = [&](int16_t returnAction) { play_->ReturnToTitle({.returnAction = returnAction}); };

  ChooseButton(0);
  FinishLaunch();
  EXPECT_EQ(Line(20), "Training");
  EXPECT_EQ(play_->received.TrainingStep, 1);
  back(1);

  OpenSettings();
  Click(t.imgSettingsBox[0]);  // challenge 1, never played in Remix so far
  FinishLaunch();
  EXPECT_EQ(Line(20), "Normal");
  EXPECT_EQ(play_->received.ChallengeNumber, 1);
  EXPECT_EQ(play_->received.RemixMode, 0);
  back(3);
  ASSERT_EQ(t.State().TitleStage, 4);

  ChooseButton(2);  // Remix, from the settings screen
  FinishLaunch();
  EXPECT_EQ(Line(20), "Remix");
  EXPECT_EQ(play_->received.RemixMode, 1);
  EXPECT_EQ(play_->received.ChallengeNumber, 0);
  EXPECT_EQ(t.State().ChallengeInRemix, 1);
  back(1);

  OpenSettings();
  Click(t.imgSettingsBox[0]);
  FinishLaunch();
  EXPECT_EQ(Line(20), "Remix");
  EXPECT_EQ(play_->received.RemixMode, 1);
  EXPECT_EQ(play_->received.ChallengeNumber, 1);
  back(3);

  ChooseButton(1);
  FinishLaunch();
  EXPECT_EQ(Line(20), "Normal") << "the Normal button always plays Normal";
}

TEST_F(TitleTest, SettingsLastForOneLaunchAndTheNextClickPutsTheDefaultsBack) {
  SeedLevels(2, 7);
  OpenModeSelect();
  TitleScreen& t = *title_;
  OpenSettings();
  Click(t.imgClick2Return);  // still on screen since the load, but not this screen's prompt
  ASSERT_EQ(t.State().TitleStage, 4);
  Click(t.imgSettingsBox[4]);
  ASSERT_EQ(t.State().GodModeSetting, "On");
  EXPECT_EQ(Line(17), "On");

  // Leaving by the cancel prompt and coming back keeps the choice.
  Click(t.imgClick2Cancel);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_EQ(t.imgModeSelect[1].Left, 196);
  EXPECT_EQ(t.imgMode[2].Left, 348);
  EXPECT_EQ(t.imgModeSelect[2].Top, 330);
  OpenSettings();
  EXPECT_EQ(t.State().GodModeSetting, "On");

  ChooseButton(1);  // Normal, beside the boxes
  EXPECT_EQ(Line(17), "On");
  FinishLaunch();
  EXPECT_EQ(play_->received.GodModeSetting, "On");
  EXPECT_EQ(play_->received.CreditSetting, 2);
  play_->ReturnToTitle({.returnAction = 1});

  ChooseButton(4);  // any button click now restores the defaults
  EXPECT_EQ(t.State().GodModeSetting, "Off");
  EXPECT_EQ(Line(17), "Off");
  EXPECT_EQ(Line(13), "Off");
  EXPECT_EQ(Line(15), "2");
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
