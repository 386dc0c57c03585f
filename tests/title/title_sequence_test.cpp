// The intro in the window at its timers' pace, its skip by a click, the title background's
// blinking prompt, and the hand-over to the play window and back. The return from a game is
// tested without a window (tests/titlegame/title_sequence_test.cpp).
#include <array>

#include "tests/title/title_fixture.h"

namespace plink::test {
namespace {

// The intro swaps between these two colours, and the slogan is always drawn in the one that is not
// the background.
constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kWhite = Color::Hex(0xFFFFFF);

TEST_F(TitleTest, TheIntroFlashesTheSloganWordsThenShowsTheLogoAndTheTitleBackground) {
  SeedLevels(0, 0);
  Open();
  TitleScreen& t = *title_;
  EXPECT_TRUE(t.lblSlogan.Visible);
  EXPECT_EQ(t.lblSlogan.FontSize, 70);
  EXPECT_TRUE(Sounds().empty());

  // One intro step: its time in ms, the slogan's caption, the background, the font size, and
  // whether the logo and the second slogan show.
  struct Step {
    int64_t at;
    const char* caption;
    Color back;
    double fontSize;
    bool logo;
  };
  // Each step comes at its time and not a millisecond before.
  const std::array<Step, 7> steps = {{
      {800, "Quorvane", kWhite, 75, false},
      {1500, "Is", kBlack, 80, false},
      {2150, "Somnil", kWhite, 85, false},
      {2750, "This", kBlack, 90, false},
      {3300, "Is", kWhite, 95, false},
      {3800, "Quorvane", kBlack, 100, false},
      {4250, "", kWhite, 105, true},
  }};
  // Holds the previous step's caption and starts empty. The check one millisecond early therefore
  // proves that a step has not come yet; for example, at 1499 the caption is still "Quorvane".
  std::string before;
  for (const Step& s : steps) {
    RunUntil(s.at - 1);
    EXPECT_EQ(t.lblSlogan.Caption, before) << "at " << s.at - 1;
    RunUntil(s.at);
    EXPECT_EQ(t.lblSlogan.Caption, s.caption) << "at " << s.at;
    EXPECT_EQ(t.BackColor, s.back) << "at " << s.at;
    EXPECT_EQ(t.lblSlogan.ForeColor, s.back == kWhite ? kBlack : kWhite) << "at " << s.at;
    EXPECT_EQ(t.lblSlogan.FontSize, s.fontSize) << "at " << s.at;
    EXPECT_EQ(t.imgLogo.Visible, s.logo) << "at " << s.at;
    EXPECT_EQ(t.lblSlogan2.Visible, s.logo) << "at " << s.at;
    before = s.caption;
  }

  // The logo stays until 8249. At 8250 the window is blank and black for one millisecond, and at
  // 8251 stage 1 begins with the title background.
  RunUntil(8249);
  EXPECT_TRUE(t.imgLogo.Visible);
  RunUntil(8250);  // a blank black moment
  EXPECT_FALSE(t.imgLogo.Visible);
  EXPECT_FALSE(t.lblSlogan.Visible);
  EXPECT_EQ(t.BackColor, kBlack);
  EXPECT_FALSE(t.imgTitleBG.Visible);
  RunUntil(8251);
  EXPECT_EQ(t.State().TitleStage, 1);
  EXPECT_TRUE(t.imgTitleBG.Visible);
  EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/titlebg.gif");
  // The slogan timer is off once the background shows, so no further intro step can fire.
  EXPECT_FALSE(t.tmrSlogan.Enabled);
  EXPECT_EQ(t.BackColor, kBlack);

  // The start prompt: empty for a second, then the picture and nothing in turn.
  EXPECT_TRUE(t.imgClick2Start.Visible);
  // The prompt alternates every 1000 ms, starting one second after the background appears: empty
  // until 9250, the picture at 9251, empty at 10251 and the picture again at 11251.
  EXPECT_TRUE(t.imgClick2Start.Picture.empty());
  RunUntil(9250);
  EXPECT_TRUE(t.imgClick2Start.Picture.empty());
  RunUntil(9251);
  EXPECT_EQ(t.imgClick2Start.Picture.name(), "graphics/click2start.gif");
  RunUntil(10251);
  EXPECT_TRUE(t.imgClick2Start.Picture.empty());
  RunUntil(11251);
  EXPECT_FALSE(t.imgClick2Start.Picture.empty());

  // The click moves the window to stage 2, plays the shot sound and shows all five mode buttons
  // and their pictures.
  Click(t.imgClick2Start);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_FALSE(t.imgClick2Start.Visible);
  EXPECT_EQ(LastSound(), "Shoot.wav");
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(t.imgModeSelect[i].Visible);
    EXPECT_TRUE(t.imgMode[i].Visible);
  }
  // No message box was raised anywhere in the intro.
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TitleTest, AClickOnTheSloganOrTheLogoSkipsTheRestOfTheIntro) {
  struct Case {
    int64_t at;
    bool onLogo;
  };
  // The cases are a click at 0 before any step, a click at 900 in the middle of the words, and a
  // click at 4300, after the logo came at 4250, which goes on the logo.
  for (const Case c : {Case{0, false}, Case{900, false}, Case{4300, true}}) {
    // Gives each case a fresh program on a fresh folder, so the earlier case's skip cannot carry
    // over.
    Restart();
    Open();
    TitleScreen& t = *title_;
    RunUntil(c.at);
    // The cast gives both branches of the conditional one type, Element&.
    Click(c.onLogo ? static_cast<Element&>(t.imgLogo) : t.lblSlogan);
    EXPECT_EQ(t.State().TitleStage, 1) << c.at;
    EXPECT_TRUE(t.imgTitleBG.Visible) << c.at;
    EXPECT_FALSE(t.lblSlogan.Visible) << c.at;
    EXPECT_FALSE(t.imgLogo.Visible) << c.at;
    EXPECT_EQ(t.BackColor, kBlack) << c.at;
    // Keeps the slogan's Tag as it stands right after the skip. A different Tag at 12000 would
    // mean that the intro timer kept running.
    const std::string step = t.lblSlogan.Tag;
    RunUntil(12000);
    EXPECT_EQ(t.lblSlogan.Tag, step) << "the intro went on after the skip at " << c.at;
    EXPECT_EQ(t.BackColor, kBlack) << c.at;
    EXPECT_EQ(t.State().TitleStage, 1) << c.at;
  }
}

TEST_F(TitleTest, TheLaunchHandsOverThroughTheFileAndTheGameHandsBackToTheModeSelect) {
  OpenModeSelect();
  TitleScreen& t = *title_;
  // Places the title window so that the play window's position after the hand-over can be compared
  // with it.
  t.Left = 300;
  t.Top = 200;
  ChooseButton(1);
  EXPECT_EQ(t.lblSlogan.Caption, "Get Ready!");
  EXPECT_TRUE(t.lblSlogan.Visible);
  EXPECT_EQ(t.lblSlogan.ForeColor, Color::Hex(0xFFFF00));
  EXPECT_EQ(t.lblSlogan.FontSize, 60);
  EXPECT_FALSE(t.imgTitleBG.Visible);
  EXPECT_FALSE(t.imgModeSelect[1].Visible);
  // The play window is loaded only when the launch timer fires, which is after the title has
  // written the file.
  EXPECT_EQ(play_->Loads, 0) << "the play window must not load before the file is written";
  FinishLaunch();

  EXPECT_EQ(play_->Loads, 1);
  // The play window opens where the title window stood.
  EXPECT_EQ(play_->ScreenLeft(), 300);
  EXPECT_EQ(play_->ScreenTop(), 200);
  EXPECT_EQ(h_->env.ActiveForm(), play_.get());
  EXPECT_EQ(play_->received.RemixMode, 0);
  EXPECT_EQ(play_->received.TrainingStep, 0);
  EXPECT_EQ(play_->received.ChallengeNumber, 0);
  EXPECT_EQ(play_->received.GodModeSetting, "Off");
  EXPECT_EQ(play_->received.CreditSetting, 2);
  EXPECT_EQ(Line(save_lines::kGameMode), "Normal");
  // Every line from the return action to the last misses is written as zero, so nothing of an
  // earlier game reaches the play window.
  for (int line = save_lines::kReturnAction; line <= save_lines::kLastMisses; ++line)
    EXPECT_EQ(Line(line), "0") << line;

  // The variables outlive the unload: the player comes back to the mode select.
  play_->Place(40, 60);
  play_->ReturnToTitle({.returnAction = 1, .score = 900});
  EXPECT_TRUE(t.IsVisible());
  EXPECT_FALSE(play_->IsLoaded());
  EXPECT_EQ(t.ScreenLeft(), 40);
  EXPECT_EQ(t.ScreenTop(), 60);
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_EQ(t.lblSlogan.Caption, "") << "elements are made afresh";
  EXPECT_EQ(t.imgTitleBG.Picture.name(), "graphics/titlebg.gif");
  // After the title reads the return, the return action and the score are zero again in the file.
  // A score of 900 stays out of the table, whose third entry is 2500.
  EXPECT_EQ(Line(save_lines::kReturnAction), "0");
  EXPECT_EQ(Line(save_lines::kLastScore), "0");
  EXPECT_EQ(t.State().HighScore3, 2500) << "a score below the table is not entered";
}

}  // namespace
}  // namespace plink::test
