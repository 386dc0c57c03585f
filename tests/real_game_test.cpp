// Whole games on the generated Data folder, from the program's start through the title
// window: the autoplayer shoots every bad guy in the head, spares the hostages, reloads
// and moves on, until the last background is done and the boss would come.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/autoplayer.h"

namespace plink {
namespace {

/// The generated content beside the program, copied so that the save file is the test's own.
Folders RealData(const std::filesystem::path& root) {
  const std::filesystem::path built = PLINK_RUNTIME_DIR;
  const auto data = root / "Data";
  std::filesystem::create_directories(data);
  std::filesystem::create_directory_symlink(built / "Data" / "graphics", data / "graphics");
  for (const auto& entry : std::filesystem::directory_iterator(built / "Data")) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "l1hs.dat") std::filesystem::copy_file(entry.path(), data / name);
  }
  return {data.string(), (built / "assets").string()};
}

/// Past the intro and the start prompt to mode button `button`, opened and clicked.
std::vector<InputEvent> ChooseMode(int button) {
  const int x = 42 + 152 * button + 50;  // the buttons stand 152 pixels apart from x 42
  return ParseInputScript("0 move 10 10\n100 click 400 260\n200 click 404 420\n300 move " + std::to_string(x) +
                          " 380\n1000 click " + std::to_string(x) + " 380\n");
}

class RealGame : public testing::Test {
 protected:
  /// Plays a whole game in `mode` (mode button 1 Normal, 2 Remix); true when it got through.
  void Play(int button, const std::function<void(TitleSaveVariables&)>& adjust = {}) {
    folders_ = RealData(test::ScratchFolder());
    if (adjust) test::WriteHandOver(folders_.data, "", 0, adjust);
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    driver_->session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
    for (const InputEvent& e : ChooseMode(button)) {
      driver_->Advance(e.time - driver_->Now());
      driver_->session().Deliver(e);
    }
    driver_->Advance(10);
    ASSERT_TRUE(w().IsVisible()) << "the mode select did not launch a game";
    test::AutoPlayer player(*driver_, w());
    player.Play(4000);
  }
  MainWindow& w() { return driver_->session().program().frmMainWindow(); }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream record_;
};

TEST_F(RealGame, TheAutoPlayerReachesTheBossInNormalAndRemix) {
  struct Case {
    const char* mode;
    int button;
  };
  for (const Case c : {Case{"Normal", 1}, Case{"Remix", 2}}) {
    SCOPED_TRACE(c.mode);
    // Remix opens once a game has reached the ending; the save file says so here.
    Play(c.button, [](TitleSaveVariables& t) { t.ModesUnlocked = 1; });
    MainWindow& m = w();
    EXPECT_EQ(m.RemixMode, c.button == 2 ? 1 : 0);
    EXPECT_EQ(m.BackgroundNumber, 16);
    EXPECT_EQ(m.PartNumber, 16) << "every part of the last background was played";
    EXPECT_EQ(m.PlayState, 3);
    EXPECT_EQ(m.HostagesShot, 0);
    // 107 parts, about one in eight a hostage; the rest shot in the head (or gun) early.
    EXPECT_GE(m.Hits, 85);
    EXPECT_GE(m.Score, 85 * 1500);
    EXPECT_LE(m.Score, 107 * 3500);
    EXPECT_GE(m.Lives + 5 * m.Credits, 5) << "the autoplayer should not lose much";
    RecordProperty(std::string(c.mode) + "Score", std::to_string(m.Score) + " hits " + std::to_string(m.Hits) + " misses " + std::to_string(m.Misses) + " lives " + std::to_string(m.Lives) + " credits " + std::to_string(m.Credits));
  }
}

/// Writes the input of a Normal game to tests/replays/normal_game.txt (run it by hand when
/// the content changes: build/tests/play_tests --gtest_also_run_disabled_tests
/// --gtest_filter='*RecordTheRegressionGame*').
TEST_F(RealGame, DISABLED_RecordTheRegressionGame) {
  Play(1);
  std::ofstream out(std::filesystem::path(PLINK_SOURCE_DIR) / "tests" / "replays" / "normal_game.txt");
  out << "# A Normal game played by the test autoplayer from the start of the program to the boss.\n"
      << record_.str();
}

}  // namespace
}  // namespace plink
