#include "app/session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/headless_driver.h"
#include "tests/test_support.h"

namespace plink {
namespace {

class SessionTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::ScratchFolder();
    const auto assets = root_ / "assets";
    test::WritePicture(assets / "mainwindow_bg.gif", 794, 538, 0x303030);
    test::WritePicture(assets / "heart_full.gif", 47, 65, 0xFF0000);
    test::WritePicture(assets / "heart_empty.gif", 47, 65, 0x400000, true);
    test::WritePicture(assets / "ammo6.gif", 81, 81, 0xC0A000);
    test::WritePicture(assets / "ammo0.gif", 81, 81, 0x404040);
    std::filesystem::create_directories(root_ / "Data");
    folders_ = {(root_ / "Data").string(), assets.string()};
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

TEST_F(SessionTest, TheSameInputGivesTheSameDumpsAndScreenshotsByteForByte) {
  const std::string out = (root_ / "out").string();
  std::filesystem::create_directories(out);
  auto script = [&](const std::string& run) {
    return "0 move 10 10\n"
           "700 click 220 230\n"  // the magazine
           "900 text Ann\n"
           "1100 key Alt+H\n"
           "1600 move 385 230\n"
           "2345 shot " + out + "/" + run + ".png\n"
           "2345 dump " + out + "/" + run + ".json\n";
  };
  Play(script("a"));
  Play(script("b"));
  const std::string a = Read(out + "/a.json"), b = Read(out + "/b.json");
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a.find("\"time\": 2345"), std::string::npos);
  EXPECT_NE(a.find("\"Seconds\": 2"), std::string::npos);  // the clock timer ran twice
  EXPECT_NE(a.find("\"Shots\": 1"), std::string::npos);
  EXPECT_NE(a.find("\"text\": \"Ann\""), std::string::npos);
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
    d.Advance(333);
    d.Move(200, 200);
    d.ClickOn("imgMagazine");
    d.Advance(1250);
    d.ClickOn("imgMagazine");
    d.Type("Zed");
    d.Key("Backspace");
    d.Advance(777);
    d.Key("S");
    live = d.Dump();
    EXPECT_EQ(d.Find<TextBox>("frmDemo", "txtName").Text, "Ze");
    EXPECT_EQ(d.Sounds().size(), 2u);
    EXPECT_EQ(d.Sounds()[0], folders_.data + "/Shoot.wav");
  }
  HeadlessPlatform platform;
  Session replay(platform, folders_);
  replay.Start();
  const auto events = ParseInputScript(record.str());
  for (const InputEvent& e : events) replay.Deliver(e);
  // The replay stops at the last input; the live run had let no time pass after it.
  EXPECT_EQ(replay.DumpJson(), live);
}

TEST_F(SessionTest, MessagesSoundsAndTheCloseBox) {
  HeadlessDriver d(folders_);
  d.Type("Kim");
  d.ClickOn("cmdHello");
  ASSERT_EQ(d.Messages().size(), 1u);
  EXPECT_EQ(d.Messages()[0], "Hello, Kim!");
  EXPECT_FALSE(d.Ended());
  d.Quit();  // the last window closes: the program ends, and well
  EXPECT_TRUE(d.Ended());
  EXPECT_EQ(d.Status(), ExitStatus::Normal);
  d.Advance(5000);
  EXPECT_EQ(d.Window("frmDemo").IsLoaded(), false);
}

}  // namespace
}  // namespace plink
