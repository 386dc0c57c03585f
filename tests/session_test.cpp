#include "app/session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/headless_driver.h"
#include "app/pause_banner.h"
#include "tests/play_fixture.h"
#include "tests/test_support.h"

namespace plink {
namespace {

/// From the start of the program to a Normal game: past the intro, the start prompt, and
/// the Normal button opened under the pointer and clicked; the game starts at 1001.
constexpr const char* kToNormalGame =
    "0 move 10 10\n"
    "100 click 400 260\n"
    "200 click 404 420\n"
    "300 move 246 380\n"
    "1000 click 246 380\n";

class SessionTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::ScratchFolder();
    folders_ = test::MakePlayFixture(root_);
    test::WriteHandOver(folders_.data, "Normal");
  }

  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  /// Plays a script headless, as --headless --replay does.
  void Play(const std::string& script) {
    HeadlessPlatform platform;
    Session session(platform, folders_);
    session.Start();
    for (const InputEvent& e : ParseInputScript(script)) session.Deliver(e);
  }

  std::filesystem::path root_;
  Folders folders_;
};

TEST_F(SessionTest, TheSameInputGivesTheSameSaveFileDumpsAndScreenshotsByteForByte) {
  const std::string out = (root_ / "out").string();
  std::filesystem::create_directories(out);
  auto script = [&](const std::string& run) {
    return std::string(kToNormalGame) +
           "3200 click 140 200\n"  // the first bad guy of the game, in his body
           "3300 click 400 300\n"  // the scenery
           "3400 key S\n"
           "7000 click 100 500\n"  // the magazine
           "10345 shot " +
           out + "/" + run +
           ".png\n"
           "10345 dump " +
           out + "/" + run +
           ".json\n"
           "10400 quit\n";
  };
  Play(script("a"));
  const std::string saveA = Read(folders_.data + "/l1hs.dat");
  Play(script("b"));
  const std::string a = Read(out + "/a.json"), b = Read(out + "/b.json");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_EQ(saveA, Read(folders_.data + "/l1hs.dat"));
  EXPECT_NE(a.find("\"time\": 10345"), std::string::npos);
  EXPECT_NE(a.find("\"GameMode\": \"Normal\""), std::string::npos);
  EXPECT_NE(a.find("\"SoundOn\": 0"), std::string::npos);
  const std::string pngA = Read(out + "/a.png");
  EXPECT_GT(pngA.size(), 1000u);
  EXPECT_EQ(pngA, Read(out + "/b.png"));
}

TEST_F(SessionTest, ARecordedGameReplaysToTheSameState) {
  std::ostringstream record;
  std::string live;
  {
    HeadlessDriver d(folders_);
    d.session().onInput = [&record](const InputEvent& e) { record << FormatInputEvent(e) << "\n"; };
    for (const InputEvent& e : ParseInputScript(kToNormalGame)) {
      d.Advance(e.time - d.Now());
      d.session().Deliver(e);
    }
    d.Advance(3300 - d.Now());
    ASSERT_TRUE(d.Window("frmMainWindow").IsVisible());
    d.Move(200, 200);
    d.Click(150, 220);
    d.Advance(1250);
    d.Click(420, 240);
    d.Key("S");
    d.Advance(777);
    d.ClickOn("imgAmmoCounter");
    live = d.Dump();
    EXPECT_FALSE(d.Sounds().empty());
  }
  HeadlessPlatform platform;
  Session replay(platform, folders_);
  replay.Start();
  for (const InputEvent& e : ParseInputScript(record.str())) replay.Deliver(e);
  // The replay stops at the last input; the live run had let no time pass after it.
  EXPECT_EQ(replay.DumpJson(), live);
}

TEST_F(SessionTest, APausedGameStandsStillTakesNoInputAndShowsTheBanner) {
  HeadlessDriver d(folders_);
  for (const InputEvent& e : ParseInputScript(kToNormalGame)) {
    d.Advance(e.time - d.Now());
    d.session().Deliver(e);
  }
  d.Advance(3200 - d.Now());  // the first bad guy is out
  const std::string before = d.Dump();
  const std::vector<uint8_t> playing = d.Rgba();
  const size_t sounds = d.Sounds().size();

  for (const bool byFocus : {false, true}) {
    SCOPED_TRACE(byFocus ? "the window lost the keyboard" : "the player paused");
    if (byFocus) {
      d.FocusOut();
    } else {
      d.Pause();
    }
    ASSERT_TRUE(d.session().Paused());
    d.Advance(60000);  // no timer fires, no bad guy moves
    EXPECT_EQ(d.Now(), 3200);
    d.Click(140, 200);  // the bad guy: nothing is shot, nothing is scored
    d.Key("S");
    d.Type("x");
    if (byFocus) d.FocusIn();  // the keyboard is back, and the game still waits for the player
    EXPECT_TRUE(d.session().Paused());
    EXPECT_EQ(d.Dump(), before);
    EXPECT_EQ(d.Sounds().size(), sounds);

    // The picture of the game, dimmed, under the banner.
    const std::vector<uint8_t> paused = d.Rgba();
    EXPECT_EQ(test::PixelAt(paused, kPauseBanner.x + 1, kPauseBanner.y + 1), 0xFFFFFFu);
    for (const auto& [x, y] : {std::pair{20, 20}, {140, 200}, {700, 500}}) {
      EXPECT_EQ(test::PixelAt(paused, x, y), (test::PixelAt(playing, x, y) >> 1) & 0x7F7F7Fu) << x << "," << y;
    }
    d.Continue();
    EXPECT_FALSE(d.session().Paused());
    EXPECT_EQ(d.Rgba(), playing);
  }
  d.Advance(1000);  // the clock goes on from where it stood
  EXPECT_EQ(d.Now(), 4200);
  EXPECT_NE(d.Dump(), before);
}

TEST_F(SessionTest, TheCloseBoxEndsTheProgramWithoutWriting) {
  HeadlessDriver d(folders_);
  for (const InputEvent& e : ParseInputScript(kToNormalGame)) {
    d.Advance(e.time - d.Now());
    d.session().Deliver(e);
  }
  d.Advance(3000);
  ASSERT_TRUE(d.Window("frmMainWindow").IsVisible());
  const auto written = std::filesystem::last_write_time(folders_.data + "/l1hs.dat");
  const std::string before = Read(folders_.data + "/l1hs.dat");
  d.Quit();
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(d.Status(), ExitStatus::Normal);
  EXPECT_EQ(Read(folders_.data + "/l1hs.dat"), before);
  EXPECT_EQ(std::filesystem::last_write_time(folders_.data + "/l1hs.dat"), written);
  d.Advance(5000);  // nothing runs after the end
  EXPECT_FALSE(d.Window("frmMainWindow").IsLoaded());
}

TEST_F(SessionTest, ADataFolderWithABackslashInItsNameIsTakenAsItIs) {
  // Only the game's own names ("graphics\\l1bg1.gif") use "\\" as a separator.
  const Folders folders = test::MakePlayFixture(root_ / "odd\\name");
  test::WriteHandOver(folders.data, "Normal");
  HeadlessDriver d(folders);
  for (const InputEvent& e : ParseInputScript(std::string(kToNormalGame) + "3200 click 140 200\n")) {
    d.Advance(e.time - d.Now());
    d.session().Deliver(e);
  }
  EXPECT_TRUE(d.platform().messages().empty()) << d.platform().messages()[0];
  EXPECT_FALSE(d.Ended());
  EXPECT_TRUE(d.Window("frmMainWindow").IsVisible());
  EXPECT_EQ(d.Find<PictureBox>("frmMainWindow", "imgBackground").Picture.name(), "graphics/l1bg1.gif");
  ASSERT_FALSE(d.platform().sounds().empty());  // the shot
  EXPECT_EQ(d.platform().sounds().back().rfind(folders.data + "/", 0), 0u) << d.platform().sounds().back();
}

}  // namespace
}  // namespace plink
