// The intro's steps and the return from a game.
#include <array>
#include <string>

#include "tests/titlegame/title_test.h"

namespace plink::test {
namespace {

using title_colors::kBlack;
using title_colors::kWhite;

// The intro's slogan steps run on tmrSlogan from the load at time 0. The back colour alternates
// and the slogan takes the opposite colour.
TEST_F(TitleFlowTest, TheIntroStepsThroughTheSloganWordsToTheTitleBackground) {
  SeedLevels(0, 0);
  Open();
  EXPECT_TRUE(screen().SloganVisible);
  EXPECT_EQ(screen().SloganFontSize, 70);
  struct Step {
    int64_t at;
    const char* caption;
    uint32_t back;
    bool logo;
  };
  const std::array<Step, 7> steps = {{
      {800, "Quorvane", kWhite, false},
      {1500, "Is", kBlack, false},
      {2150, "Somnil", kWhite, false},
      {2750, "This", kBlack, false},
      {3300, "Is", kWhite, false},
      {3800, "Quorvane", kBlack, false},
      {4250, "", kWhite, true},
  }};
  for (const Step& step : steps) {
    RunUntil(step.at - 1);
    RunUntil(step.at);
    // The step's caption and colours are checked once the clock reaches the step's own time.
    EXPECT_EQ(Text(screen().SloganCaption), step.caption) << step.at;
    EXPECT_EQ(screen().BackColor, step.back) << step.at;
    EXPECT_EQ(screen().SloganColor, step.back == kWhite ? kBlack : kWhite) << step.at;
    EXPECT_EQ(screen().LogoVisible, step.logo) << step.at;
  }
  // The logo shown at 4250 stays until 8250, when it and the slogan go. At 8251 the title
  // background shows at stage 1.
  RunUntil(8250);
  EXPECT_FALSE(screen().LogoVisible);
  EXPECT_FALSE(screen().SloganVisible);
  RunUntil(8251);
  EXPECT_EQ(s().TitleStage, 1);
  EXPECT_TRUE(screen().BackgroundVisible);
  EXPECT_EQ(Picture(screen().Background), "graphics/titlebg.gif");
  EXPECT_FALSE(s().Timers.tmrSlogan.Enabled());
  EXPECT_TRUE(ports().sounds.empty());
}

TEST_F(TitleFlowTest, ReturningFromAGameSkipsTheIntroAndActsOnTheResult) {
  struct Case {
    int16_t returnAction;
    int expectStage;
    const char* line21After;  // "0" when the load wrote the file
    bool nameEntry;
    bool settings;
  };
  // Return action 1 goes to the mode select. Action 2 with a score of 6000 goes to the name entry
  // on the table screen, and action 3 goes to the settings screen.
  const Case cases[] = {
      {1, 2, "0", false, false},
      {2, 3, "2", true, false},
      {3, 4, "0", false, true},
  };
  for (const Case& c : cases) {
    Start();
    PlaySaveVariables v = DefaultSave();
    v.ModesUnlocked = 2;
    v.ReturnAction = c.returnAction;
    // Only the name-entry row gets a score of 6000; the other rows get 100.
    v.Score = c.returnAction == 2 ? 6000 : 100;
    Seed(v);
    s().ChallengeNumber = 4;  // left from the challenge launch
    Open();
    SCOPED_TRACE(c.returnAction);
    EXPECT_EQ(s().TitleStage, c.expectStage);
    EXPECT_FALSE(s().Timers.tmrSlogan.Enabled());
    EXPECT_FALSE(screen().SloganVisible);
    EXPECT_EQ(s().ReturnAction, 0);
    // Only return action 1 keeps the challenge number; actions 2 and 3 clear it to 0.
    EXPECT_EQ(s().ChallengeNumber, c.returnAction == 1 ? 4 : 0);
    EXPECT_EQ(Line(save_lines::kReturnAction), c.line21After);
    EXPECT_EQ(screen().NameEntryVisible, c.nameEntry);
    EXPECT_EQ(screen().SettingsVisible, c.settings);
    EXPECT_EQ(screen().ModeButtons[4].Visible, !c.nameEntry && !c.settings);
    EXPECT_TRUE(ports().sounds.empty()) << "the start prompt's shot is for the player's own click";
    // Even at 9000, past the intro's end at 8251, the slogan step is still 0 when the load skipped
    // the intro.
    RunUntil(9000);
    EXPECT_EQ(screen().SloganStep, 0) << "the intro ran";
  }
}

TEST_F(TitleFlowTest, ATrainingScoreStaysOutOfTheTable) {
  PlaySaveVariables v = DefaultSave();
  v.ReturnAction = 1;  // how every training game ends, whatever it scored
  v.Score = 9999;
  Seed(v);
  Open();
  EXPECT_EQ(Line(7), "5000");
  EXPECT_EQ(Line(8), "Tails");
  EXPECT_EQ(s().HighScore2, 5000);
}

}  // namespace
}  // namespace plink::test
