// A tester's Normal game on the generated Data folder with Debug Mode and God Mode on:
// "Kill" skips every other part and the arrow moves on, so the last background is reached
// quickly; the panel's statistics and the hit rectangles are checked on the way.
#include <gtest/gtest.h>

#include <set>

#include "tests/autoplayer.h"
#include "tests/real_game.h"
#include "title/title_screen.h"

namespace plink {
namespace {

class RealDebugGame : public test::RealDataTest {
 protected:
  /// A Normal game handed over by the title window with the two settings on (as the
  /// settings screen leaves them in the save file), started the way a launch starts it.
  void Start() {
    folders_ = test::RealData(test::ScratchFolder());
    test::WriteHandOver(folders_.data, "Normal", 0, [](TitleSaveVariables& t) {
      t.DebugModeSetting = "On";
      t.GodModeSetting = "On";
    });
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    driver_->session().loop().At(driver_->Now(), [this] {
      w().Show();
      driver_->session().program().frmTitleScreen().Unload();
    });
  }

  HeadlessDriver& d() { return *driver_; }
  MainWindow& w() { return driver_->session().program().frmMainWindow(); }

  /// The five rectangles of a slot.
  std::array<const Shape*, 5> Rectangles(int slot) {
    MainWindow& m = w();
    const std::array<std::array<const Shape*, 5>, 4> all = {{
        {&m.shpGuy1Clipping1, &m.shpGuy1Clipping2, &m.shpGuy1Clipping3, &m.shpGuy1Clipping4, &m.shpGuy1Clipping5},
        {&m.ShpGuy2Clipping1, &m.ShpGuy2Clipping2, &m.ShpGuy2Clipping3, &m.shpGuy2Clipping4, &m.shpGuy2Clipping5},
        {&m.ShpGuy3Clipping1, &m.ShpGuy3Clipping2, &m.ShpGuy3Clipping3, &m.shpGuy3Clipping4, &m.shpGuy3Clipping5},
        {&m.ShpGuy4Clipping1, &m.ShpGuy4Clipping2, &m.ShpGuy4Clipping3, &m.shpGuy4Clipping4, &m.shpGuy4Clipping5},
    }};
    return all[static_cast<size_t>(slot)];
  }

  /// Every shown person's rectangles lie on the areas his scene part file gives for the
  /// frame he shows (body, gun, head, cover; no groin without Groin Shot Mode); an empty
  /// slot's rectangles are put away. Returns how many people were checked.
  int CheckRectangles() {
    MainWindow& m = w();
    if (m.tmrCutScene.Enabled) return 0;  // the boss running off is no scene part
    const std::array<const PictureBox*, 4> guys = {&m.imgGuy1, &m.imgGuy2, &m.imgGuy3, &m.imgGuy4};
    int checked = 0;
    for (int s = 0; s < 4; ++s) {
      const GuySlotRecord& g = m.GuySlot[static_cast<size_t>(s)];
      const auto r = Rectangles(s);
      auto on = [&](const Shape* shape, const Area& a, int left, int top) {
        EXPECT_EQ(shape->Left, a.Left + left) << shape->Name() << " " << g.DataName << " frame " << g.Frame;
        EXPECT_EQ(shape->Top, a.Top + top) << shape->Name();
        EXPECT_EQ(shape->Width, a.Width) << shape->Name();
        EXPECT_EQ(shape->Height, a.Height) << shape->Name();
      };
      if (!guys[static_cast<size_t>(s)]->Visible) {
        for (const Shape* shape : r) on(shape, Area{}, 0, 0);
        continue;
      }
      if (g.Frame < 0) continue;  // the man standing before the first part
      const test::PartAreas a = test::ReadPartAreas(m.DataFolder + g.DataName, g.Frame);
      const int left = m.SceneLeft + g.X, top = m.SceneTop + g.Y;
      on(r[0], a.body, left, top);
      on(r[1], a.gun, left, top);
      on(r[2], a.head, left, top);
      on(r[3], a.cover, left, top);
      on(r[4], Area{}, 0, 0);
      ++checked;
    }
    return checked;
  }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
};

TEST_F(RealDebugGame, KillAndTheArrowReachTheLastBackground) {
  Start();
  MainWindow& m = w();
  ASSERT_TRUE(m.IsVisible());
  ASSERT_TRUE(m.DebugMode);
  ASSERT_TRUE(m.GodMode);
  EXPECT_TRUE(m.cmdKill.Visible);
  EXPECT_EQ(m.cmdGod.Caption, "God 0");

  test::AutoPlayer player(d(), m);
  int kills = 0, backgrounds = 1;
  std::set<int> checkedOn;  // the backgrounds on which somebody's rectangles were checked
  auto check = [&] {
    if (CheckRectangles() > 0) checkedOn.insert(m.BackgroundNumber);
  };
  for (int tick = 0; tick < 2000 && m.PlayState != PlayState::Finished && !d().Ended(); ++tick) {
    d().session().AdvanceTo(m.tmrGuys.Deadline());
    check();
    if (m.imgArrow.Visible) {
      d().ClickOn("imgArrow");
      ++backgrounds;
      continue;
    }
    if (m.PlayState == PlayState::Playing && m.PartNumber < m.PartsInBackground) {
      d().ClickOn("cmdKill");
      ++kills;
    }
    player.Act();
    check();
    if (::testing::Test::HasFailure()) break;  // one bad picture is enough to read
  }
  ASSERT_FALSE(d().Ended());
  EXPECT_EQ(backgrounds, 16);
  EXPECT_EQ(m.BackgroundNumber, 16);
  EXPECT_EQ(m.PartNumber, 16) << "the last background is cleared";
  EXPECT_EQ(m.PlayState, PlayState::Finished);
  EXPECT_TRUE(m.tmrCutScene.Enabled) << "and the boss runs off";
  EXPECT_EQ(m.lblGuyNumber.Caption, "Sn 16Gy 16");
  EXPECT_GT(kills, 30);
  EXPECT_EQ(checkedOn.size(), 16u);

  // The statistics: every shot is a hit or a miss, no hostage was shot, and the panel
  // shows the counts; God Mode kept every life.
  EXPECT_EQ(m.HostagesShot, 0);
  EXPECT_EQ(m.Hits + m.Misses, player.shots);
  EXPECT_GT(m.Hits, 40);
  EXPECT_EQ(m.lblStats2.Caption, std::to_string(m.Hits));
  EXPECT_EQ(m.lblStats4.Caption, "0");
  EXPECT_EQ(m.lblStats6.Caption, std::to_string(m.Misses));
  EXPECT_EQ(m.Lives, 5);
  RecordProperty("Statistics", "hits " + std::to_string(m.Hits) + " misses " + std::to_string(m.Misses) + " kills " +
                                   std::to_string(kills) + " score " + std::to_string(m.Score));

  // A credit, then the panel goes away with every rectangle.
  const int16_t credits = m.Credits;
  d().ClickOn("cmdCredit");
  EXPECT_EQ(m.Credits, credits + 1);
  EXPECT_EQ(m.lblCredits.Caption, "x " + std::to_string(credits + 1));
  d().ClickOn("cmdOff");
  EXPECT_FALSE(m.cmdKill.Visible);
  EXPECT_FALSE(m.lblStats2.Visible);
  for (int s = 0; s < 4; ++s) {
    for (const Shape* shape : Rectangles(s)) EXPECT_EQ(shape->Width + shape->Height + shape->Left + shape->Top, 0);
  }
}

/// The panel with the hit rectangles over a bad guy, for a person to look at (run by hand:
/// PLINK_SHOTS=/tmp/shots build/tests/play_tests --gtest_also_run_disabled_tests
/// --gtest_filter='*Screenshots*').
TEST_F(RealDebugGame, DISABLED_TakeTheDebugPanelScreenshots) {
  const std::filesystem::path out = test::ShotsFolder();
  Start();
  MainWindow& m = w();
  // The first man of the street, on his second frame.
  for (int tick = 0; tick < 10; ++tick) {
    d().session().AdvanceTo(m.tmrGuys.Deadline());
    if (m.imgGuy1.Visible && m.GuySlot[0].Frame >= 1) break;
  }
  d().Move(m.imgGuy1.Left + 20, m.imgGuy1.Top + 30);
  d().Advance(150);
  ASSERT_TRUE(d().SavePng((out / "debug-panel.png").string()));
  // Credits piled up with the panel's Credit button, as far as they go.
  for (const int credits : {32002, 32767}) {
    m.Credits = static_cast<int16_t>(credits);
    d().ClickOn("cmdCredit");
  }
  ASSERT_TRUE(d().SavePng((out / "debug-panel-credits.png").string()));
}

}  // namespace
}  // namespace plink
