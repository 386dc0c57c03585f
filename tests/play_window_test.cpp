// The play window around the game: it shows itself, hands the game the player's clicks (to
// whatever stands under the pointer), keys, pointer and pad, and the title window takes over
// when the game hands back. The rules themselves are the game's tests' (tests/game/).
#include <gtest/gtest.h>

#include <array>

#include "tests/autoplayer.h"
#include "tests/pad_player.h"
#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

class PlayWindow : public PlayTest {};

TEST_F(PlayWindow, TheWindowShowsItselfAndTheKeysReachTheGame) {
  StartGame();
  EXPECT_TRUE(w().IsVisible());
  d().Key("S");
  EXPECT_FALSE(w().State().SoundOn);
  d().Key("Shift+S");
  EXPECT_TRUE(w().State().SoundOn);
  d().Key("A");
  d().Key("Return");
  EXPECT_TRUE(w().State().SoundOn);
}

TEST_F(PlayWindow, ClicksGoToWhatStandsUnderThePointer) {
  test::FixturePart hostage;
  hostage.kind = 2;
  hostage.x = 400;
  hostage.y = 100;
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; }, {{{8, 2}, hostage}});
  MainWindow& m = w();
  EnterBackground(8);
  Ticks(1);  // part 1, and part 2 joins him at once: a hostage
  Ticks(1);
  ASSERT_TRUE(m.imgGuy2.Visible);
  auto head = [&](int slot) {
    const GuySlotRecord& g = m.State().GuySlot[static_cast<size_t>(slot)];
    return Point{m.State().SceneLeft + g.X + 20 + 10, m.State().SceneTop + g.Y + 5 + 12};  // fixture head
  };
  d().Click(head(1).x, head(1).y);
  d().Click(head(0).x, head(0).y);
  d().Click(700, 400);  // the scenery
  EXPECT_FALSE(m.imgGuy1.Visible || m.imgGuy2.Visible);
  EXPECT_EQ(m.State().Hits, 1);
  EXPECT_EQ(m.State().HostagesShot, 1);
  EXPECT_EQ(m.State().Misses, 2) << "the hostage shot and the scenery";
  EXPECT_EQ(m.lblStats6.Caption, "2");
  d().ClickOn("cmdCredit");
  EXPECT_EQ(m.lblCredits.Caption, "x 3");
  d().ClickOn("imgAmmoCounter");
  d().Advance(500);
  EXPECT_TRUE(m.imgAmmoCounter.Picture == m.imgAmmo[6].Picture);
}

TEST_F(PlayWindow, AClickOnThePanelLeavesTheKeysWithTheGame) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  d().ClickOn("cmdGod");
  EXPECT_EQ(w().cmdGod.Caption, "God 1");
  d().Key("S");
  EXPECT_FALSE(w().State().SoundOn);
  d().ClickOn("cmdKill");
  d().Key("S");
  EXPECT_TRUE(w().State().SoundOn);
}

TEST_F(PlayWindow, TheReadOutFollowsThePointerEveryTenthOfASecond) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  d().Move(120, 45);
  d().Advance(100);
  EXPECT_EQ(w().lblMousePos.Caption, "X:120 Y:45");
  d().Move(7, 530);
  d().Advance(100);
  EXPECT_EQ(w().lblMousePos.Caption, "X:7 Y:530");
  d().ClickOn("cmdOff");
  EXPECT_FALSE(w().lblMousePos.Visible);
  EXPECT_FALSE(w().tmrHitCheck.Enabled);
  d().Move(120, 45);
  d().Advance(300);
  EXPECT_EQ(w().lblMousePos.Caption, "X:7 Y:530") << "the read-out stands still";

  // Without the setting the read-out never runs.
  StartGame();
  d().Move(120, 45);
  d().Advance(1000);
  EXPECT_EQ(w().lblMousePos.Caption, "");
  EXPECT_EQ(w().State().CursorX, 0);
}

TEST_F(PlayWindow, TheTitleWindowTakesOverWhereThePlayWindowStood) {
  struct Case {
    const char* mode;
    int challenge;
    int64_t score;
    int expect;
  };
  const Case cases[] = {
      {"Normal", 0, 100, 1},
      {"Normal", 0, 2501, 2},
      {"Normal", 4, 100, 3},
      {"Training", 0, 9999, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    StartGame(c.mode, c.challenge);
    g().Score = c.score;
    g().Hits = 12;
    Run([&] { w().ReturnToTitle(); });
    EXPECT_EQ(w().State().ReturnAction, c.expect);
    EXPECT_FALSE(w().IsLoaded());
    EXPECT_TRUE(title().IsVisible());
    EXPECT_EQ(title().ScreenLeft(), w().ScreenLeft());
    if (c.expect == 2) {  // the name entry shows what the play window wrote
      EXPECT_EQ(title().State().LastScore, c.score);
      EXPECT_EQ(title().State().LastHits, 12);
    }
    TitleSaveVariables t;
    ReadSaveFile(t, folders_.data + "/l1hs.dat", [](const std::string&) {});
    EXPECT_EQ(t.ChallengeNumber, 0);
  }
}

TEST_F(PlayWindow, AFinishedGameEndsInTheNameEntry) {
  StartGame();
  g().PlayState = PlayState::Finished;
  g().Score = 3000;
  Run([&] {
    g().Screen.Message.Headline = "GAME OVER";
    w().ShowOnScreenMessage();
  });
  d().Advance(6000);
  EXPECT_TRUE(w().IsVisible());
  d().Advance(1000);
  EXPECT_FALSE(w().IsLoaded());  // handed back to the title window
  EXPECT_TRUE(title().IsVisible());
  EXPECT_EQ(title().State().TitleStage, 3);  // a new high score: the name entry
  EXPECT_EQ(title().State().LastScore, 3000);
}

class PlayWindowBoss : public PlayTest {
 protected:
  /// The cut scene played out and the instructor clicked: the first tick in the lair is due.
  void EnterLair() {
    StartGame();
    EnterBackground(16);
    Run([&] {
      g().PartNumber = static_cast<int16_t>(g().PartsInBackground + 1);
      w().LoadScenePart();
    });
    for (int t = 0; t < 5; ++t) d().session().AdvanceTo(w().tmrCutScene.Deadline());
    d().ClickOn("imgTraining");
  }
};

TEST_F(PlayWindowBoss, TheCodeGameAndTheBossArePlayedWithThePad) {
  // Window positions of the four corners of the construction in the lair.
  constexpr std::array<Point, 5> kCorner = {{{0, 0}, {199, 181}, {403, 178}, {404, 388}, {198, 388}}};
  EnterLair();
  MainWindow& m = w();
  test::PadPlayer pad(d());
  d().PadAdded();
  const int lives = m.State().Lives, rounds = m.State().BossRoundsLeft;
  for (int i = 0; i < 200 && m.State().BossPhase != BossPhase::EnteringCode; ++i) Ticks(1);
  pad.Reload();  // X: the magazine filled for the code and the boss
  for (int i = 1; i <= m.State().BossCodeLength; ++i) {
    const Point corner = kCorner[static_cast<size_t>(m.State().BossCode[static_cast<size_t>(i)])];
    ASSERT_TRUE(pad.Aim({corner.x + 20, corner.y + 21}));
    ASSERT_EQ(m.State().BossPhase, BossPhase::EnteringCode) << "the time for the input ran out";
    pad.Fire();
    EXPECT_EQ(m.State().BossPick, i);
  }
  EXPECT_EQ(m.State().Lives, lives) << "every corner right";
  for (int i = 0; i < 5 && !(m.imgGuy2.Visible && m.State().GuySlot[1].Frame >= 0); ++i) Ticks(1);
  ASSERT_TRUE(m.imgGuy2.Visible);
  ASSERT_TRUE(pad.Aim({53 + 206 + 20 + 10, 8 + 0 + 5 + 12}));
  d().PadAxis("righttrigger", 32767);
  EXPECT_EQ(m.State().BossRoundsLeft, rounds - 1);
  EXPECT_EQ(m.lblScoreBonus.Caption, "HIT!");
}

TEST_F(PlayWindowBoss, ChallengeThreeIsTenCodesWithoutTheBoss) {
  StartGame("Normal", 3);
  test::AutoPlayer player(d(), w());
  player.PlayTheBoss(5000);
  EXPECT_EQ(player.codes.size(), 10u);
  for (const auto& code : player.codes) EXPECT_EQ(code.size(), 5u);
  EXPECT_TRUE(title().IsVisible());
  EXPECT_EQ(title().State().SecretsUnlocked, 3);
}

}  // namespace
}  // namespace plink
