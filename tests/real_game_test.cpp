// Whole games on the generated Data folder, from the program's start through the title
// window: the autoplayer shoots every bad guy in the head, spares the hostages, reloads
// and moves on through the sixteen backgrounds, then beats the boss, sits through the
// ending and the credits, and enters its name in the high-score table.
#include <gtest/gtest.h>

#include <set>

#include "tests/autoplayer.h"
#include "tests/real_game.h"
#include "title/title_screen.h"

namespace plink {
namespace {

using test::RealData;

class RealGame : public test::RealDataTest {
 protected:
  /// Plays a whole game in `mode` (mode button 1 Normal, 2 Remix); true when it got through.
  void Play(int button, const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    folders_ = RealData(test::ScratchFolder());
    if (adjust) test::WriteHandOver(folders_.data, "", 0, adjust);
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    driver_->session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
    test::LaunchFromModeSelect(*driver_, button);
    ASSERT_TRUE(w().IsVisible()) << "the mode select did not launch a game";
    test::AutoPlayer player(*driver_, w());
    player.PlayToTheEnd();
    codes_ = player.codes.size();
    if (title().IsVisible() && title().txtNewHighScore.Visible) {
      driver_->Advance(700);
      driver_->Type("Autoplayer");
      driver_->Key("Return");
      driver_->Advance(500);
    }
  }
  TitleScreen& title() { return driver_->session().program().frmTitleScreen(); }
  MainWindow& w() { return driver_->session().program().frmMainWindow(); }

  /// The boss's first hit as he comes out, and the second-last one held until his last
  /// frame, where only his head shows: each shot once.
  void ShootTheBossForPictures(test::AutoPlayer& player, const std::function<void(const std::string&)>& shot,
                               const std::set<std::string>& taken) {
    MainWindow& m = w();
    if (m.game().State().BossPhase != BossPhase::InLair || !m.imgGuy2.Visible || m.game().State().GuySlot[1].Frame < 0)
      return;
    if (m.game().State().BossRoundsLeft == 5 && !taken.contains("14-boss-out")) {
      shot("14-boss-out");
      player.Shoot(1);
      driver_->Advance(100);
      shot("15-hit");
    }
    if (m.game().State().BossRoundsLeft == 2 && !taken.contains("15-once-more")) {
      while (m.imgGuy2.Visible && m.game().State().GuySlot[1].Frame < 3)
        driver_->session().AdvanceTo(m.tmrGuys.Deadline());
      ASSERT_TRUE(m.imgGuy2.Visible);
      player.Shoot(1);
      driver_->Advance(100);
      shot("15-once-more");
    }
  }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream record_;
  size_t codes_ = 0;
};

TEST_F(RealGame, TheAutoPlayerPlaysThroughTheBossToTheHighScoresInNormalAndRemix) {
  struct Case {
    const char* mode;
    int button;
  };
  for (const Case c : {Case{"Normal", 1}, Case{"Remix", 2}}) {
    SCOPED_TRACE(c.mode);
    // Remix opens once a game has reached the ending; the save file says so here.
    Play(c.button, [](TitleSaveVariables& t) { t.ModesUnlocked = 1; });
    MainWindow& m = w();
    EXPECT_EQ(m.game().State().RemixMode, c.button == 2 ? 1 : 0);
    EXPECT_FALSE(m.IsLoaded()) << "the game handed back to the title";
    EXPECT_EQ(codes_, 7u) << "seven rounds, every code right the first time";
    EXPECT_EQ(m.game().State().BossRoundsLeft, 0);
    EXPECT_EQ(m.game().State().HostagesShot, 0);
    // 107 parts, about one in eight a hostage; the rest shot in the head (or gun) early;
    // and the boss seven times.
    EXPECT_GE(m.game().State().Hits, 85 + 7);
    EXPECT_GE(m.game().State().Score, 85 * 1500);
    EXPECT_LE(m.game().State().Score, 114 * 3500);
    EXPECT_GE(m.game().State().Lives + 5 * m.game().State().Credits, 5) << "the autoplayer should not lose much";
    TitleScreen& t = title();
    EXPECT_TRUE(t.IsVisible());
    EXPECT_EQ(t.State().ModesUnlocked, 2) << "playing to the jail opens the next mode";
    EXPECT_EQ(t.State().HighScore1Name, "Autoplayer");
    EXPECT_EQ(t.State().HighScore1, m.game().State().Score);
    RecordProperty(std::string(c.mode) + "Score",
                   std::to_string(m.game().State().Score) + " hits " + std::to_string(m.game().State().Hits) +
                       " misses " + std::to_string(m.game().State().Misses) + " lives " +
                       std::to_string(m.game().State().Lives) + " credits " + std::to_string(m.game().State().Credits));
  }
}

/// Writes the input of a Normal game to tests/replays/normal_game.txt (run it by hand when
/// the content changes: build/tests/play_tests --gtest_also_run_disabled_tests
/// --gtest_filter='*RecordTheRegressionGame*').
TEST_F(RealGame, DISABLED_RecordTheRegressionGame) {
  Play(1);
  ASSERT_EQ(title().State().HighScore1Name, "Autoplayer");
  test::WriteRecording("normal_game.txt",
                       "# A Normal game played by the test autoplayer from the start of the program through the\n"
                       "# sixteen backgrounds, the boss, the ending and the credits to the high-score table.\n",
                       record_.str());
}

}  // namespace
}  // namespace plink

namespace plink {
namespace {

/// Writes tests/replays/title_round_trip.txt: from the start of the program into a Normal
/// game that is lost after a good start, the name entry of the new high score, back to the
/// mode select, the hidden code that opens every mode, the Challenges button and the start
/// of challenge 1 (run by hand like the game above when the content changes).
TEST_F(RealGame, DISABLED_RecordTheTitleRoundTrip) {
  folders_ = RealData(test::ScratchFolder());
  driver_ = std::make_unique<HeadlessDriver>(folders_);
  HeadlessDriver& d = *driver_;
  d.session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
  test::LaunchFromModeSelect(d, 1);
  MainWindow& m = w();
  TitleScreen& t = d.session().program().frmTitleScreen();
  ASSERT_TRUE(m.IsVisible());
  test::AutoPlayer player(d, m);
  while (m.game().State().Score < 10000 && !d.Ended()) player.Play(1);
  // Stop shooting: the men take every life and the credits, and the game is over.
  for (int tick = 0; tick < 200 && m.IsLoaded(); ++tick) d.session().AdvanceTo(m.tmrGuys.Deadline());
  ASSERT_TRUE(t.IsVisible());
  ASSERT_TRUE(t.txtNewHighScore.Visible) << "a new high score asks for a name";
  d.Advance(700);
  d.Type("Ace");
  d.Key("Return");
  ASSERT_EQ(t.State().HighScore1Name, "Ace");
  d.Advance(1200);
  d.ClickOn("imgClick2Return");
  ASSERT_EQ(t.State().TitleStage, 2);
  for (int press = 0; press < 10; ++press) {
    d.Advance(150);
    d.Key("J");
  }
  ASSERT_EQ(t.State().ModesUnlocked, 2);
  d.Advance(300);
  d.Move(42 + 152 * 3 + 50, 380);
  d.Advance(700);
  d.ClickOn("imgModeSelect(3)");
  ASSERT_EQ(t.State().TitleStage, 4);
  d.Advance(900);
  d.Move(97, 226);
  d.Advance(500);
  d.ClickOn("imgSettingsBox(0)");
  d.Advance(100);
  ASSERT_TRUE(m.IsVisible());
  ASSERT_EQ(m.game().State().ChallengeNumber, 1);
  test::WriteRecording("title_round_trip.txt",
                       "# From the start of the program: a Normal game lost after a good start, the name entry,\n"
                       "# the mode select, the hidden code, the Challenges button and the start of challenge 1.\n",
                       record_.str());
}

/// Screenshots of the moments a player should see, for a person to look at (run by hand:
/// PLINK_SHOTS=/tmp/shots build/tests/play_tests --gtest_also_run_disabled_tests
/// --gtest_filter='*TakeTheScreenshots*').
TEST_F(RealGame, DISABLED_TakeTheScreenshots) {
  const std::filesystem::path out = test::ShotsFolder();
  auto shot = [&](const std::string& name) { ASSERT_TRUE(driver_->SavePng((out / (name + ".png")).string())); };

  folders_ = RealData(test::ScratchFolder());
  driver_ = std::make_unique<HeadlessDriver>(folders_);
  test::LaunchFromModeSelect(*driver_, 1);
  shot("01-game-start");
  MainWindow& m = w();
  test::AutoPlayer player(*driver_, m);
  // Shoot the first two men of the street; the third brings two more with him.
  while (m.game().State().PartNumber < 3 && !driver_->Ended()) player.Play(1);
  for (int tick = 0; tick < 10; ++tick) {
    const int shown = m.imgGuy1.Visible + m.imgGuy2.Visible + m.imgGuy3.Visible + m.imgGuy4.Visible;
    if (shown >= 3) break;
    driver_->session().AdvanceTo(m.tmrGuys.Deadline());
  }
  shot("02-three-men");
  // A head shot: the points and the hit text.
  for (int slot = 3; slot >= 0; --slot) {
    const auto& g = m.game().State().GuySlot[static_cast<size_t>(slot)];
    const bool shown =
        std::array<PictureBox*, 4>{&m.imgGuy1, &m.imgGuy2, &m.imgGuy3, &m.imgGuy4}[static_cast<size_t>(slot)]->Visible;
    if (shown && g.Kind == PersonKind::BadGuy && g.Frame >= 0) {
      player.Shoot(slot);
      break;
    }
  }
  driver_->Advance(100);
  shot("03-hit-and-points");
  // Empty the magazine at the scenery: RELOAD.
  while (m.game().State().Bullets > 0) driver_->Click(700, 30);
  shot("04-reload");
  driver_->ClickOn("imgAmmoCounter");
  driver_->Advance(400);
  // Let the men shoot: the red flash.
  for (int tick = 0; tick < 40 && !m.shpHit.Visible; ++tick) driver_->session().AdvanceTo(m.tmrGuys.Deadline());
  shot("05-hit-flash");
  // A hostage shot.
  for (int tick = 0; tick < 400 && m.lblOnScreenMessage1[0].Caption != "-1 LIFE"; ++tick) {
    bool hostage = false;
    for (int s = 0; s < 4 && !hostage; ++s) {
      PictureBox* g =
          std::array<PictureBox*, 4>{&m.imgGuy1, &m.imgGuy2, &m.imgGuy3, &m.imgGuy4}[static_cast<size_t>(s)];
      if (g->Visible && m.game().State().GuySlot[static_cast<size_t>(s)].Kind == PersonKind::Hostage &&
          m.game().State().GuySlot[static_cast<size_t>(s)].Frame >= 1) {
        const auto a =
            test::ReadPartAreas(m.game().State().DataFolder + m.game().State().GuySlot[static_cast<size_t>(s)].DataName,
                                m.game().State().GuySlot[static_cast<size_t>(s)].Frame);
        driver_->Click(m.game().State().SceneLeft + m.game().State().GuySlot[static_cast<size_t>(s)].X + a.body.Left +
                           a.body.Width / 2,
                       m.game().State().SceneTop + m.game().State().GuySlot[static_cast<size_t>(s)].Y + a.body.Top +
                           a.body.Height / 2);
        hostage = true;
      }
    }
    if (!hostage) player.Play(1);
  }
  shot("06-hostage-shot");
  // The arrow at the end of a background.
  for (int tick = 0; tick < 400 && !m.imgArrow.Visible; ++tick) {
    driver_->session().AdvanceTo(m.tmrGuys.Deadline());
    if (!m.imgArrow.Visible) player.Play(1);
  }
  shot("07-arrow");
  // Stop shooting: game over, then back to the title window.
  for (int tick = 0; tick < 400 && m.lblOnScreenMessage1[0].Caption != "GAME OVER"; ++tick) {
    driver_->session().AdvanceTo(m.tmrGuys.Deadline());
    if (m.imgArrow.Visible) driver_->ClickOn("imgArrow");
  }
  shot("08-game-over");
  driver_->Advance(8000);
  shot("09-back-at-the-title");
}

/// Screenshots of the end of the game (run by hand like the ones above): the cut scene, the
/// code game, the boss, the ending and the credits.
TEST_F(RealGame, DISABLED_TakeTheEndingScreenshots) {
  const std::filesystem::path out = test::ShotsFolder();
  std::set<std::string> taken;
  auto shot = [&](const std::string& name) {
    if (!taken.insert(name).second) return;
    ASSERT_TRUE(driver_->SavePng((out / (name + ".png")).string()));
  };

  folders_ = RealData(test::ScratchFolder());
  driver_ = std::make_unique<HeadlessDriver>(folders_);
  test::LaunchFromModeSelect(*driver_, 1);
  MainWindow& m = w();
  test::AutoPlayer player(*driver_, m);
  player.Play(6000);
  ASSERT_TRUE(m.tmrCutScene.Enabled);
  player.beforeActing = [&] {
    if (m.tmrCutScene.Enabled && m.game().State().GuySlot[0].Frame == 2) shot("10-cut-scene");
    if (m.tmrCutScene.Enabled && m.imgTraining.Visible) shot("11-instructor");
    if (m.game().State().BossPhase == BossPhase::ShowingCode3) shot("12-lair-code");
    if (m.game().State().BossPhase == BossPhase::EnteringCode && m.game().State().BossInputTime == 9)
      shot("13-lair-countdown");
    ShootTheBossForPictures(player, shot, taken);
    if (m.tmrTheEnding.Enabled && m.game().State().EndingTick == 12) shot("16-sparks");
    if (m.tmrTheEnding.Enabled && m.game().State().EndingTick == 36) shot("17-flash");
    if (m.game().State().PlayState == PlayState::Ended && m.game().State().EndingTick == 100 &&
        m.lblOnScreenMessage1[0].Visible)
      shot("18-the-end");
    if (m.tmrCreditsScroll.Enabled && m.game().State().EndingTick == 66) shot("19-jail-credits");
    if (m.tmrCreditsScroll.Enabled && m.game().State().EndingTick == 200) shot("20-credits-tools");
    if (m.tmrCreditsScroll.Enabled && m.game().State().EndingTick == 310) shot("21-credits-end");
  };
  player.PlayTheBoss(20000);
  EXPECT_EQ(taken.size(), 13u);
}

}  // namespace
}  // namespace plink
