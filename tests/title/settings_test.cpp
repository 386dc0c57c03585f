// The settings screen in the window: a box per secret where the layout puts it, what the
// title says shown in the labels, and the pointer and the keys reaching the title. The rules
// of the boxes and the codes are tested without a window (tests/titlegame/settings_test.cpp).
#include <string>

#include "formats/secrets.h"
#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

TEST_F(TitleTest, TheSettingsScreenShowsABoxPerSecretInARow) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  TitleScreen& t = *title_;
  ASSERT_EQ(t.imgSettingsBox.Count(), static_cast<int>(kSecrets.size()));
  ASSERT_EQ(t.lblSettingsBox.Count(), static_cast<int>(kSecrets.size()));
  // A row centred on the window, 100 pixels apart: today's seven from 63 to 663, where they
  // have always stood.
  const int n = t.imgSettingsBox.Count();
  const int first = 397 - 34 - 50 * (n - 1);
  if (n == 7) {
    EXPECT_EQ(first, 63);
  }
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(t.imgSettingsBox[k].Visible);
    EXPECT_TRUE(t.lblSettingsBox[k].Visible);
    EXPECT_EQ(t.imgSettingsBox[k].Bounds(), (Rect{first + 100 * k, 192, 68, 68}));
    EXPECT_EQ(t.lblSettingsBox[k].Bounds(), (Rect{first + 10 + 100 * k, 201, 49, 49}));
    EXPECT_EQ(t.lblSettingsBox[k].Caption, k < 3 ? std::to_string(k + 1) : "?");
  }
  Move(t.imgSettingsBox[3]);  // through the question mark to the box
  EXPECT_EQ(t.lblSettingsTitle.Caption, "Click It To Unlock");
  EXPECT_EQ(t.lblSettingsHelp.Caption, "You must score 25 gun shots with just 1 life.");
  Move(t.imgSettingsBox[1]);
  EXPECT_EQ(t.lblSettingsTitle.Caption, "Auto Reload");
  EXPECT_EQ(t.lblSettingsStatus.Caption, "Status: Off");
  MoveOntoBackground();
  EXPECT_EQ(t.lblSettingsTitle.Caption, "");
  EXPECT_EQ(t.lblSettingsHelp.Caption, "");
  EXPECT_EQ(t.lblSettingsStatus.Caption, "");
}

TEST_F(TitleTest, TheNumberTheRimAndTheBoxAllReachTheBox) {
  SeedLevels(2, 3);
  OpenModeSelect();
  OpenSettings();
  TitleScreen& t = *title_;
  Move(t.imgSettingsBox[0]);
  Click(t.lblSettingsBox[0]);  // the question mark and the box are one
  EXPECT_EQ(t.State().GroinShotSetting, "On");
  EXPECT_EQ(t.lblSettingsStatus.Caption, "Status: On");
  EXPECT_EQ(Line(save_lines::Setting(0)), "On");
  Click(Point{t.imgSettingsBox[1].Left + 2, t.imgSettingsBox[1].Top + 2});  // the box's rim
  EXPECT_EQ(t.State().AutoReloadSetting, "On");
  Click(t.imgSettingsBox[2]);
  EXPECT_EQ(t.lblSettingsStatus.Caption, "Credits: 3");

  Click(t.imgSettingsBox[3]);  // the next secret's challenge
  EXPECT_EQ(t.lblSlogan.Caption, "Get Ready!");
  EXPECT_EQ(t.lblSlogan.ForeColor, Color::Hex(0xFFFF00));
  EXPECT_FALSE(t.imgTitleBG.Visible);
  EXPECT_FALSE(t.imgSettingsBox[0].Visible);
  EXPECT_FALSE(t.imgModeSelect[1].Visible);
  EXPECT_FALSE(t.imgClick2Cancel.Visible);
  EXPECT_EQ(t.tmrUnloading.Tag, "9");
  FinishLaunch();
  EXPECT_EQ(play_->received.ChallengeNumber, 4);
  EXPECT_EQ(play_->received.AutoReloadSetting, "Off") << "challenges are played without secrets";
}

TEST_F(TitleTest, TheCodeKeyReachesTheTitleAndItsMessageIsShown) {
  SeedLevels(0, 0);
  OpenModeSelect();
  TitleScreen& t = *title_;
  for (int i = 0; i < 10; ++i) PressKey(TitleScreen::kCodeKey);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"All Modes Open"}));
  EXPECT_EQ(t.imgModeSelect[2].ToolTipText, "Bad Guys Can Appear In Different Orders");
  EXPECT_EQ(t.imgModeSelect[3].ToolTipText, "Complete Challenges To Unlock Secrets");
}

}  // namespace
}  // namespace plink::test
