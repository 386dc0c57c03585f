// The settings boxes, the start of a challenge and the hidden keyboard codes.
#include <array>
#include <string>

#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

struct BoxTexts {
  const char* title;
  const char* help;
  const char* status;
};

TEST_F(TitleTest, TheBoxesFollowTheSecretsLevel) {
  const BoxTexts locked = {"Cannot Be Opened Yet", "Must unlock previous secrets first.", ""};
  struct Case {
    int secrets;
    std::array<const char*, 7> captions;
    std::array<BoxTexts, 7> hover;
  };
  const Case cases[] = {
      {0,
       {"?", "?", "?", "?", "?", "?", "?"},
       {{{"Click It To Unlock", "You must score 25 head shots with just 1 life.", ""},
         locked,
         locked,
         locked,
         locked,
         locked,
         locked}}},
      {3,
       {"1", "2", "3", "?", "?", "?", "?"},
       {{{"Secret Groin Shot Mode", "Click to turn it on or off.", "Status: Off"},
         {"Auto Reload", "Click to turn it on or off.", "Status: Off"},
         {"Credit Select", "Click to add a credit.", "Credits: 2"},
         {"Click It To Unlock", "You must score 25 gun shots with just 1 life.", ""},
         locked,
         locked,
         locked}}},
      {7,
       {"1", "2", "3", "4", "5", "6", "7"},
       {{{"Secret Groin Shot Mode", "Click to turn it on or off.", "Status: Off"},
         {"Auto Reload", "Click to turn it on or off.", "Status: Off"},
         {"Credit Select", "Click to add a credit.", "Credits: 2"},
         {"Shoot Hostages Mode", "Click to turn it on or off.", "Status: Off"},
         {"God Mode", "Click to turn it on or off.", "Status: Off"},
         {"Bullet Proof Guys", "Click to turn it on or off.", "Status: Off"},
         {"Debug Mode", "Click to turn it on or off.", "Status: Off"}}}},
  };
  for (const Case& c : cases) {
    Restart();
    SeedLevels(2, c.secrets);
    OpenModeSelect();
    OpenSettings();
    TitleScreen& t = *title_;
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("secrets " + std::to_string(c.secrets) + ", box " + std::to_string(k));
      EXPECT_TRUE(t.imgSettingsBox[k].Visible);
      EXPECT_EQ(t.lblSettingsBox[k].Caption, c.captions[static_cast<size_t>(k)]);
      Move(t.imgSettingsBox[k]);  // through the question mark to the box
      const BoxTexts& want = c.hover[static_cast<size_t>(k)];
      EXPECT_EQ(t.lblSettingsTitle.Caption, want.title);
      EXPECT_EQ(t.lblSettingsHelp.Caption, want.help);
      EXPECT_EQ(t.lblSettingsStatus.Caption, want.status);
      MoveOntoBackground();
      EXPECT_EQ(t.lblSettingsTitle.Caption, "");
      EXPECT_EQ(t.lblSettingsHelp.Caption, "");
    }
    // Boxes beyond the next one do nothing at all.
    const std::string file = Line(2) + Line(3) + Line(13) + Line(26);
    for (int k = c.secrets + 1; k < 7; ++k) {
      Click(t.imgSettingsBox[k]);
      EXPECT_EQ(t.TitleStage, 4) << k;
    }
    EXPECT_EQ(Line(2) + Line(3) + Line(13) + Line(26), file);
  }
}

TEST_F(TitleTest, UnlockedBoxesSwitchTheirSettingAndTheNextStartsItsChallenge) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  TitleScreen& t = *title_;
  Move(t.imgSettingsBox[0]);
  Click(t.lblSettingsBox[0]);  // the question mark and the box are one
  EXPECT_EQ(t.GroinShotSetting, "On");
  EXPECT_EQ(t.lblSettingsStatus.Caption, "Status: On");
  EXPECT_EQ(Line(13), "On");
  Click(Point{t.imgSettingsBox[1].Left + 2, t.imgSettingsBox[1].Top + 2});  // the box's rim
  EXPECT_EQ(t.AutoReloadSetting, "On");
  EXPECT_EQ(Line(14), "On");
  Click(t.imgSettingsBox[0]);
  EXPECT_EQ(t.GroinShotSetting, "Off");
  EXPECT_EQ(Line(13), "Off");

  Click(t.imgSettingsBox[3]);
  EXPECT_EQ(t.ChallengeNumber, 4);
  EXPECT_EQ(t.lblSlogan.Caption, "Get Ready!");
  FinishLaunch();
  EXPECT_EQ(play_->received.ChallengeNumber, 4);
  EXPECT_EQ(play_->received.AutoReloadSetting, "Off") << "challenges are played without secrets";
}

TEST_F(TitleTest, TheCreditBoxCountsUpToNineAndStartsAgainAtZero) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  TitleScreen& t = *title_;
  const std::array<int, 10> expected = {3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
  for (const int credits : expected) {
    Click(t.imgSettingsBox[2]);
    EXPECT_EQ(t.CreditSetting, credits);
    EXPECT_EQ(t.lblSettingsStatus.Caption, "Credits: " + std::to_string(credits));
    EXPECT_EQ(Line(15), std::to_string(credits));
  }
}

TEST_F(TitleTest, StartingAChallengeWritesTheFileTwice) {
  struct Case {
    int secrets;  // the box of the next secret starts its challenge
    const char* mode;
  };
  for (const Case c : {Case{5, "Normal"}, Case{6, "Remix"}}) {
    Restart();
    SeedLevels(2, c.secrets);
    OpenModeSelect();
    OpenSettings();
    TitleScreen& t = *title_;
    SCOPED_TRACE(c.secrets);
    Click(t.imgSettingsBox[4]);  // God Mode on
    Click(t.imgSettingsBox[2]);  // three credits

    Click(t.imgSettingsBox[c.secrets]);
    // First write: the settings as they were, and the challenge.
    EXPECT_EQ(Line(26), std::to_string(c.secrets + 1));
    EXPECT_EQ(Line(17), "On");
    EXPECT_EQ(Line(15), "3");
    EXPECT_EQ(Line(20), "Normal");
    EXPECT_EQ(t.lblSlogan.Caption, "Get Ready!");
    EXPECT_EQ(t.lblSlogan.ForeColor, Color::Hex(0xFFFF00));
    EXPECT_FALSE(t.imgTitleBG.Visible);
    EXPECT_FALSE(t.imgSettingsBox[0].Visible);
    EXPECT_FALSE(t.imgModeSelect[1].Visible);
    EXPECT_FALSE(t.imgClick2Cancel.Visible);
    EXPECT_EQ(play_->Loads, 0);

    // Second write, at the launch: the defaults and the mode.
    FinishLaunch();
    EXPECT_EQ(Line(26), std::to_string(c.secrets + 1));
    EXPECT_EQ(Line(17), "Off");
    EXPECT_EQ(Line(15), "2");
    EXPECT_EQ(Line(20), c.mode);
    EXPECT_EQ(play_->received.ChallengeNumber, c.secrets + 1);
    EXPECT_EQ(play_->received.GodModeSetting, "Off");
  }
}

TEST_F(TitleTest, TheCodeKeyOpensCompletesAndResetsInTurnOnTheModeSelectOnly) {
  PlaySaveVariables v = DefaultSave();
  v.HighScore1 = 20000;
  v.HighScore1Name = "Ann";
  Seed(v);
  Open();
  TitleScreen& t = *title_;
  const auto press = [&](int times) {
    for (int i = 0; i < times; ++i) PressKey(TitleScreen::kCodeKey);
  };

  press(10);  // during the intro
  RunUntil(100);
  Click(t.lblSlogan);
  press(10);  // on the title background
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.CodeKeyCount, 0);

  Click(t.imgClick2Start);
  press(5);
  for (const int other : {int{'S'}, int{'A'}, int{' '}, int{'\r'}, 27}) PressKey(other);  // neither count nor reset
  press(4);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(t.CodeKeyCount, 9);
  press(1);
  ASSERT_EQ(Messages().size(), 1U);
  EXPECT_EQ(Messages().back(), "All Modes Open");
  EXPECT_EQ(t.ModesUnlocked, 2);
  EXPECT_EQ(Line(2), ModesMarker(2));
  EXPECT_EQ(t.CodeKeyCount, 0);
  EXPECT_EQ(t.imgModeSelect[2].ToolTipText, "Bad Guys Can Appear In Different Orders");
  EXPECT_EQ(t.imgModeSelect[3].ToolTipText, "Complete Challenges To Unlock Secrets");
  // The pictures stay until the buttons first move.
  EXPECT_EQ(t.imgModeSelect[3].Picture.name(), "graphics/modeselect.gif");
  OpenButton(3);
  EXPECT_EQ(t.imgModeSelect[3].Picture.name(), "graphics/modeselect11.gif");

  press(10);
  ASSERT_EQ(Messages().size(), 2U);
  EXPECT_EQ(Messages().back(), "All Challenges Complete");
  EXPECT_EQ(t.SecretsUnlocked, 7);
  EXPECT_EQ(Line(3), SecretsCode(7));

  press(10);
  ASSERT_EQ(Messages().size(), 3U);
  EXPECT_EQ(Messages().back(), "Game Save File Reset");
  EXPECT_EQ(t.ModesUnlocked, 0);
  EXPECT_EQ(t.SecretsUnlocked, 0);
  EXPECT_EQ(Line(2), ModesMarker(0));
  EXPECT_EQ(Line(3), "0");
  EXPECT_EQ(Line(4), "20000") << "the reset leaves the table alone";
  EXPECT_EQ(Line(5), "Ann");
  EXPECT_EQ(t.imgModeSelect[2].ToolTipText, "Complete Normal Mode First");
  EXPECT_EQ(t.imgModeSelect[3].ToolTipText, "Complete All Other Modes First");
  // A button locked again keeps its picture but no longer opens.
  MoveOntoBackground();
  EXPECT_EQ(t.ModeButtonState[3], 0);
  EXPECT_EQ(t.imgModeSelect[3].Picture.name(), "graphics/modeselect11.gif");

  // On the high-score table the key does nothing.
  ChooseButton(4);
  ASSERT_EQ(t.TitleStage, 3);
  press(10);
  EXPECT_EQ(Messages().size(), 3U);
  EXPECT_EQ(t.CodeKeyCount, 0);
}

TEST_F(TitleTest, WithEverythingUnlockedTheTenthPressResets) {
  SeedLevels(2, 7);
  OpenModeSelect();
  for (int i = 0; i < 10; ++i) PressKey(TitleScreen::kCodeKey);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Game Save File Reset"}));
  EXPECT_EQ(title_->ModesUnlocked, 0);
  EXPECT_EQ(title_->SecretsUnlocked, 0);
}

}  // namespace
}  // namespace plink::test
