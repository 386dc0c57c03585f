// The settings boxes, the start of a challenge and the hidden keyboard codes.
#include <array>
#include <string>

#include "tests/titlegame/title_test.h"

namespace plink::test {
namespace {

// The three texts the settings labels show while one box is hovered: its title, its help line and
// its status.
struct BoxTexts {
  const char* title;
  const char* help;
  const char* status;
};

// Secrets level n leaves boxes 0 to n-1 as settings, makes box n the next challenge, and locks
// every box beyond it. Locked boxes keep the "?" caption.
TEST_F(TitleFlowTest, TheBoxesFollowTheSecretsLevel) {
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
  // Each row starts on a fresh folder and title, with modes level 2 so the settings door opens.
  for (const Case& c : cases) {
    Start();
    SeedLevels(2, c.secrets);
    OpenModeSelect();
    OpenSettings();
    EXPECT_TRUE(screen().SettingsVisible);
    for (int k = 0; k < 7; ++k) {
      SCOPED_TRACE("secrets " + std::to_string(c.secrets) + ", box " + std::to_string(k));
      // The "?" default stands for a caption the title never set, which is what the locked boxes
      // keep.
      EXPECT_EQ(Text(screen().SettingsBoxCaptions.at(static_cast<size_t>(k)), "?"), c.captions[static_cast<size_t>(k)]);
      HoverBox(k);
      const BoxTexts& want = c.hover[static_cast<size_t>(k)];
      EXPECT_EQ(Text(screen().SettingsTitle), want.title);
      EXPECT_EQ(Text(screen().SettingsHelp), want.help);
      EXPECT_EQ(Text(screen().SettingsStatus), want.status);
      HoverBackground();
      // Hovering the background clears the hovered box's texts before the next box is checked.
      EXPECT_EQ(Text(screen().SettingsTitle), "");
      EXPECT_EQ(Text(screen().SettingsHelp), "");
    }
    // Boxes beyond the next one do nothing at all.
    const std::string file = Line(save_lines::kModes) + Line(save_lines::kSecretsLevel) + Line(save_lines::Setting(0)) +
                             Line(save_lines::kChallengeNumber);
    // The write count and these four lines are snapshots. Clicks on locked boxes must change
    // neither.
    const int writes = ports().writes;
    // The loop starts past the next-challenge box, so it is empty once every secret is unlocked.
    for (int k = c.secrets + 1; k < static_cast<int>(kSecrets.size()); ++k) {
      ClickBox(k);
      EXPECT_EQ(s().TitleStage, 4) << k;
    }
    EXPECT_EQ(Line(save_lines::kModes) + Line(save_lines::kSecretsLevel) + Line(save_lines::Setting(0)) +
                  Line(save_lines::kChallengeNumber),
              file);
    EXPECT_EQ(ports().writes, writes);
  }
}

TEST_F(TitleFlowTest, UnlockedBoxesSwitchTheirSettingAndTheNextStartsItsChallenge) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  // Box 0 is hovered first, so its status label updates the moment the click switches the setting.
  HoverBox(0);
  ClickBox(0);
  EXPECT_EQ(s().GroinShotSetting, "On");
  EXPECT_EQ(Text(screen().SettingsStatus), "Status: On");
  EXPECT_EQ(Line(save_lines::Setting(0)), "On");
  ClickBox(1);
  EXPECT_EQ(s().AutoReloadSetting, "On");
  EXPECT_EQ(Line(save_lines::Setting(1)), "On");
  ClickBox(0);
  EXPECT_EQ(s().GroinShotSetting, "Off");
  EXPECT_EQ(Line(save_lines::Setting(0)), "Off");

  // With secrets level 3, box 3 is the next challenge. Its number is 3 + 1 = 4, and the click goes
  // straight to the Get Ready screen.
  ClickBox(3);
  EXPECT_EQ(s().ChallengeNumber, 4);
  EXPECT_EQ(Text(screen().SloganCaption), "Get Ready!");
  FinishLaunch();
  PlaySaveVariables received;
  ReadSaveFile(received, SavePath(), [](const std::string& text) { FAIL() << text; });
  EXPECT_EQ(received.ChallengeNumber, 4);
  // The file the play window reads carries challenge 4 but with the settings back at their
  // defaults.
  EXPECT_EQ(received.AutoReloadSetting, "Off") << "challenges are played without secrets";
}

TEST_F(TitleFlowTest, TheCreditBoxCountsUpToNineAndStartsAgainAtZero) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  // The credit count starts at 2. Each click adds one, 9 wraps to 0, and ten clicks bring it back
  // to 2.
  const std::array<int, 10> expected = {3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
  for (const int credits : expected) {
    ClickBox(2);
    EXPECT_EQ(s().CreditSetting, credits);
    EXPECT_EQ(Text(screen().SettingsStatus), "Credits: " + std::to_string(credits));
    EXPECT_EQ(Line(save_lines::Setting(2)), std::to_string(credits));
  }
}

TEST_F(TitleFlowTest, StartingAChallengeWritesTheFileTwice) {
  struct Case {
    int secrets;  // the box of the next secret starts its challenge
    const char* mode;
  };
  for (const Case c : {Case{5, "Normal"}, Case{6, "Remix"}}) {
    Start();
    SeedLevels(2, c.secrets);
    OpenModeSelect();
    OpenSettings();
    SCOPED_TRACE(c.secrets);
    // Box 4 is unlocked in both rows, since secrets level 5 and 6 are both above 4.
    ClickBox(4);  // God Mode on
    ClickBox(2);  // three credits

    // With secrets level s, box s starts challenge s + 1, so the rows launch challenges 6 and 7.
    ClickBox(c.secrets);
    // First write: the settings as they were, and the challenge.
    EXPECT_EQ(Line(save_lines::kChallengeNumber), std::to_string(c.secrets + 1));
    EXPECT_EQ(Line(save_lines::Setting(4)), "On");
    EXPECT_EQ(Line(save_lines::Setting(2)), "3");
    EXPECT_EQ(Line(save_lines::kGameMode), "Normal");
    EXPECT_EQ(Text(screen().SloganCaption), "Get Ready!");
    EXPECT_EQ(screen().SloganColor, title_colors::kYellow);
    EXPECT_FALSE(screen().BackgroundVisible);
    EXPECT_FALSE(screen().SettingsVisible);
    EXPECT_FALSE(screen().ModeButtons[1].Visible);
    EXPECT_FALSE(screen().Click2Cancel.Visible);
    // The click only writes and shows Get Ready. The hand-over waits for tmrUnloading, so nothing
    // has launched yet.
    EXPECT_EQ(ports().launches, 0);

    // Second write, at the launch: the defaults and the mode.
    FinishLaunch();
    EXPECT_EQ(Line(save_lines::kChallengeNumber), std::to_string(c.secrets + 1));
    EXPECT_EQ(Line(save_lines::Setting(4)), "Off");
    EXPECT_EQ(Line(save_lines::Setting(2)), "2");
    // tmrUnloading_Timer picks the mode. With a challenge set, it plays Normal while
    // ChallengeInRemix is 0 and Remix otherwise, so the seeded save decides each row.
    EXPECT_EQ(Line(save_lines::kGameMode), c.mode);
    EXPECT_EQ(s().ChallengeNumber, c.secrets + 1);
    EXPECT_EQ(s().GodModeSetting, "Off");
  }
}

TEST_F(TitleFlowTest, TheCodeKeyOpensCompletesAndResetsInTurnOnTheModeSelectOnly) {
  PlaySaveVariables v = DefaultSave();
  v.HighScore1 = 20000;
  v.HighScore1Name = "Ann";
  Seed(v);
  Open();
  // Every press goes through PressKey, so each one runs as its own input with timers followed
  // afterwards.
  const auto press = [&](int times) {
    for (int i = 0; i < times; ++i) PressKey(TitleFlow::kCodeKey);
  };
  const auto& messages = ports().messages;

  // Presses during the intro and on the title background must neither count nor show anything.
  press(10);  // during the intro
  RunUntil(100);
  Run([this] { flow().SkipIntro(); });
  press(10);  // on the title background
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().CodeKeyCount, 0);

  Run([this] { flow().ClickStart(); });
  press(5);
  // Other keys, including Enter (which PressKey also sends as a key press), leave the count at 5.
  // The four presses after them therefore bring it to 9.
  for (const int other : {int{'S'}, int{'A'}, int{' '}, int{'\r'}, 27}) PressKey(other);  // neither count nor reset
  press(4);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(s().CodeKeyCount, 9);
  // The tenth code-key press on the mode select unlocks all modes, writes the file and zeroes the
  // count.
  press(1);
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages.back(), "All Modes Open");
  EXPECT_EQ(s().ModesUnlocked, 2);
  EXPECT_EQ(Line(save_lines::kModes), ModesMarker(2));
  EXPECT_EQ(s().CodeKeyCount, 0);
  EXPECT_EQ(screen().ModeButtons[2].ToolTip, "Bad Guys Can Appear In Different Orders");
  EXPECT_EQ(screen().ModeButtons[3].ToolTip, "Complete Challenges To Unlock Secrets");
  // The pictures stay until the doors first move.
  EXPECT_EQ(Picture(screen().ModeButtons[3].Picture), "graphics/modeselect.gif");
  // Opening door 3 replaces the locked picture with its own frames, ending at frame 11.
  OpenButton(3);
  EXPECT_EQ(Picture(screen().ModeButtons[3].Picture), "graphics/modeselect11.gif");

  // The next ten presses unlock every secret.
  press(10);
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages.back(), "All Challenges Complete");
  EXPECT_EQ(s().SecretsUnlocked, static_cast<int>(kSecrets.size()));
  EXPECT_EQ(Line(save_lines::kSecretsLevel), SecretsCode(static_cast<int>(kSecrets.size())));

  // Another ten presses reset modes and secrets to 0 but keep the high-score lines.
  press(10);
  ASSERT_EQ(messages.size(), 3U);
  EXPECT_EQ(messages.back(), "Game Save File Reset");
  EXPECT_EQ(s().ModesUnlocked, 0);
  EXPECT_EQ(s().SecretsUnlocked, 0);
  EXPECT_EQ(Line(save_lines::kModes), ModesMarker(0));
  EXPECT_EQ(Line(save_lines::kSecretsLevel), "0");
  EXPECT_EQ(Line(4), "20000") << "the reset leaves the table alone";
  EXPECT_EQ(Line(5), "Ann");
  EXPECT_EQ(screen().ModeButtons[2].ToolTip, "Complete Normal Mode First");
  EXPECT_EQ(screen().ModeButtons[3].ToolTip, "Complete All Other Modes First");
  // A door locked again keeps its picture but no longer opens.
  HoverBackground();
  EXPECT_EQ(s().ModeButtonState[3], 0);
  EXPECT_EQ(Picture(screen().ModeButtons[3].Picture), "graphics/modeselect11.gif");

  // On the high-score table the key does nothing.
  ChooseButton(4);
  ASSERT_EQ(s().TitleStage, 3);
  press(10);
  EXPECT_EQ(messages.size(), 3U);
  EXPECT_EQ(s().CodeKeyCount, 0);
}

// When nothing is left to unlock, the first full ten presses go straight to the reset, with no
// unlock message.
TEST_F(TitleFlowTest, WithEverythingUnlockedTheTenthPressResets) {
  SeedLevels(2, static_cast<int>(kSecrets.size()));
  OpenModeSelect();
  for (int i = 0; i < 10; ++i) PressKey(TitleFlow::kCodeKey);
  EXPECT_EQ(ports().messages, (std::vector<std::string>{"Game Save File Reset"}));
  EXPECT_EQ(s().ModesUnlocked, 0);
  EXPECT_EQ(s().SecretsUnlocked, 0);
}

}  // namespace
}  // namespace plink::test
