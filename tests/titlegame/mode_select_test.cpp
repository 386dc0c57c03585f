// The doors of the mode select, their clicks, the launch and the settings' one launch.
#include <array>

#include "tests/titlegame/title_test.h"

namespace plink::test {
namespace {

using States = std::array<int16_t, 5>;

// Door 1 is first opened to frame 11. The hover on door 0 then finds it shut with state 0, so
// every state becomes 1 and its own becomes 2. Only imgTitleBG_MouseMove plays menudown, so door 1
// closing because another door was entered adds no sound.
TEST_F(TitleFlowTest, EnteringAnotherButtonClosesTheOpenOneWithoutASound) {
  OpenModeSelect();
  OpenButton(1);
  Hover(0);
  EXPECT_EQ(s().ModeButtonState, (States{2, 1, 1, 1, 1}));
  EXPECT_EQ(SoundCount(ports().sounds, "menuup.wav"), 2);
  EXPECT_EQ(SoundCount(ports().sounds, "menudown.wav"), 0);
  // One tick later door 1 has begun to close, so its frame is above 0. imgModeSelect_MouseMove
  // refuses the hover, leaving state 1 and playing no menuup.
  Ticks(1);
  // A closing door must shut before it opens again.
  Hover(1);
  EXPECT_EQ(s().ModeButtonState[1], 1);
  EXPECT_EQ(SoundCount(ports().sounds, "menuup.wav"), 2);
  // The tick above plus these ten make eleven. Door 0 opens from 0 to 11 while door 1 closes from
  // 11 to 0, after which the same hover is accepted.
  Ticks(10);
  EXPECT_EQ(screen().ModeButtons[0].Frame, 11);
  EXPECT_EQ(screen().ModeButtons[1].Frame, 0);
  Hover(1);
  EXPECT_EQ(s().ModeButtonState[1], 2);
}

// After seven ticks door 4 is at frame 7, below kClickableFrame of 8, so the click is dropped. One
// more tick reaches 8, and the click opens the high-score table at stage 3.
TEST_F(TitleFlowTest, OnlyAButtonOpenedToFrameEightTakesAClickButATapGoesThrough) {
  OpenModeSelect();
  Hover(4);
  Ticks(7);
  ClickButton(4);
  EXPECT_EQ(s().TitleStage, 2);
  Ticks(1);
  ClickButton(4);
  EXPECT_EQ(s().TitleStage, 3);
  EXPECT_TRUE(screen().TableVisible);

  // A finger cannot hover: its tap opens an unlocked door at once, never a locked one.
  Start();
  // With modes level 0 doors 2 and 3 are locked, while door 4 is always unlocked.
  SeedLevels(0, 0);
  OpenModeSelect();
  // The second argument marks a tap. imgModeSelect_Click lets it through the frame test only when
  // ModeButtonUnlocked holds, so the locked door at frame 0 still refuses it.
  Run([this] { flow().ClickModeButton(3, true); });
  EXPECT_EQ(s().TitleStage, 2) << "Challenges are locked";
  Run([this] { flow().ClickModeButton(4, true); });
  EXPECT_EQ(s().TitleStage, 3);
}

TEST_F(TitleFlowTest, RemixAndChallengesStayShutUntilTheirLevel) {
  struct Case {
    int modes;
    bool remixOpen;
    bool challengesOpen;
  };
  // Modes level 0 locks Remix (door 2) and Challenges (door 3). Level 1 opens Remix and level 2
  // opens both, matching the ModeButtonUnlocked thresholds.
  for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    Start();
    SeedLevels(c.modes, 0);
    OpenModeSelect();
    SCOPED_TRACE(c.modes);
    const auto& doors = screen().ModeButtons;
    EXPECT_EQ(Picture(doors[2].Picture), c.remixOpen ? "graphics/modeselect0.gif" : "graphics/modeselect.gif");
    EXPECT_EQ(doors[2].ToolTip, c.remixOpen ? "Bad Guys Can Appear In Different Orders" : "Complete Normal Mode First");
    EXPECT_EQ(Picture(doors[3].Picture), c.challengesOpen ? "graphics/modeselect0.gif" : "graphics/modeselect.gif");
    EXPECT_EQ(doors[3].ToolTip,
              c.challengesOpen ? "Complete Challenges To Unlock Secrets" : "Complete All Other Modes First");
    EXPECT_EQ(doors[0].ToolTip, "Learn How To Play");
    EXPECT_EQ(doors[4].ToolTip, "See Who Has The Top Three Scores");

    // A locked door stays at frame 0, plays no menuup and keeps the locked picture. Hovering the
    // background for eleven ticks shuts an opened door again before the next door is tried.
    for (int i : {2, 3}) {
      const bool open = i == 2 ? c.remixOpen : c.challengesOpen;
      const size_t sounds = ports().sounds.size();
      Hover(i);
      Ticks(11);
      EXPECT_EQ(doors.at(static_cast<size_t>(i)).Frame, open ? 11 : 0) << i;
      EXPECT_EQ(ports().sounds.size(), sounds + (open ? 1 : 0)) << i;
      if (!open) {
        EXPECT_EQ(Picture(doors.at(static_cast<size_t>(i)).Picture), "graphics/modeselect.gif") << i;
      }
      HoverBackground();
      Ticks(11);
    }
  }
}

TEST_F(TitleFlowTest, TheLaunchPicksTheModeAndRemixStaysForLaterChallenges) {
  SeedLevels(2, 0);
  OpenModeSelect();

  ChooseButton(0);
  FinishLaunch();
  EXPECT_EQ(Line(save_lines::kGameMode), "Training");
  EXPECT_EQ(Received().TrainingStep, 1);
  HandBack(1);

  OpenSettings();
  ClickBox(0);  // challenge 1, never played in Remix so far
  FinishLaunch();
  EXPECT_EQ(Line(save_lines::kGameMode), "Normal");
  EXPECT_EQ(Received().ChallengeNumber, 1);
  EXPECT_EQ(Received().RemixMode, 0);
  HandBack(3);
  // Return action 3 brings the title back on the settings screen at stage 4, beside the Normal and
  // Remix doors.
  ASSERT_EQ(s().TitleStage, 4);

  ChooseButton(2);  // Remix, from the settings screen
  // The return reset ChallengeNumber to 0, so tmrUnloading_Timer takes its last branch. It picks
  // Remix and sets ChallengeInRemix to 1.
  FinishLaunch();
  EXPECT_EQ(Line(save_lines::kGameMode), "Remix");
  EXPECT_EQ(Received().RemixMode, 1);
  EXPECT_EQ(Received().ChallengeNumber, 0);
  EXPECT_EQ(s().ChallengeInRemix, 1);
  HandBack(1);

  OpenSettings();
  // ChallengeInRemix is still 1 from the Remix launch, so challenge 1 now fails the Normal test
  // and plays in Remix.
  ClickBox(0);
  FinishLaunch();
  EXPECT_EQ(Line(save_lines::kGameMode), "Remix");
  EXPECT_EQ(Received().RemixMode, 1);
  EXPECT_EQ(Received().ChallengeNumber, 1);
  HandBack(3);

  // Launch is Normal here, and that is tested before the challenge and Remix flags.
  ChooseButton(1);
  FinishLaunch();
  EXPECT_EQ(Line(save_lines::kGameMode), "Normal") << "the Normal button always plays Normal";
}

TEST_F(TitleFlowTest, SettingsLastForOneLaunchAndTheNextClickPutsTheDefaultsBack) {
  SeedLevels(2, static_cast<int>(kSecrets.size()));
  OpenModeSelect();
  OpenSettings();
  Run([this] { flow().ClickReturn(); });  // still on screen since the load, but not this screen's prompt
  ASSERT_EQ(s().TitleStage, 4);
  ClickBox(4);
  ASSERT_EQ(s().GodModeSetting, "On");
  EXPECT_EQ(Line(save_lines::Setting(4)), "On");

  // Leaving by the cancel prompt and coming back keeps the choice.
  Run([this] { flow().ClickCancel(); });
  EXPECT_EQ(s().TitleStage, 2);
  // The cancel prompt puts doors 1 and 2 back on the mode-select row at lefts 196 and 348, top
  // 330.
  ASSERT_TRUE(screen().ModeButtons[1].Place && screen().ModeButtons[2].Place);
  EXPECT_EQ(screen().ModeButtons[1].Place->left, 196);
  EXPECT_EQ(screen().ModeButtons[2].Place->left, 348);
  EXPECT_EQ(screen().ModeButtons[2].Place->top, 330);
  // The click on door 3 keeps God Mode on, because imgModeSelect_Click restores defaults only
  // while SettingsShown is 0.
  OpenSettings();
  EXPECT_EQ(s().GodModeSetting, "On");

  ChooseButton(1);  // Normal, beside the boxes
  EXPECT_EQ(Line(save_lines::Setting(4)), "On");
  FinishLaunch();
  EXPECT_EQ(Received().GodModeSetting, "On");
  EXPECT_EQ(Received().CreditSetting, 2);
  HandBack(1);

  // The previous door click cleared SettingsShown. This click therefore runs DefaultSettings and
  // writes the file before the table opens.
  ChooseButton(4);  // any button click now restores the defaults
  EXPECT_EQ(s().GodModeSetting, "Off");
  EXPECT_EQ(Line(save_lines::Setting(4)), "Off");
  EXPECT_EQ(Line(save_lines::Setting(0)), "Off");
  EXPECT_EQ(Line(save_lines::Setting(2)), "2");
}

}  // namespace
}  // namespace plink::test
