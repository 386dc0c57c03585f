// A title window in a headless environment with fixture pictures, a stand-in play window
// that reads the save file on load and can hand back to the title, and short ways to
// point, click, type and read the save file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats/save_file.h"
#include "tests/save_lines.h"
#include "tests/test_support.h"
#include "tests/title_saves.h"
#include "tests/title_sounds.h"
#include "title/title_screen.h"

namespace plink::test {

/// What a game leaves for the title window when it ends.
struct GameResult {
  int16_t returnAction = 1;
  int64_t score = 0;
  int16_t hits = 0;
  int16_t hostagesShot = 0;
  int16_t misses = 0;
  /// A met challenge raises the secrets level; -1 leaves it as read.
  int16_t secretsUnlocked = -1;
};

/// Stands in for frmMainWindow: reads the save file when it loads, as the real one does,
/// and hands back through the file and the title window's position.
class StubPlayWindow : public Form {
 public:
  explicit StubPlayWindow(Environment& env) : Form(env, "frmMainWindow", kDefinition) {}

  void ReturnToTitle(const GameResult& result) {
    PlaySaveVariables out = received;
    out.ReturnAction = result.returnAction;
    out.Score = result.score;
    out.Hits = result.hits;
    out.HostagesShot = result.hostagesShot;
    out.Misses = result.misses;
    if (result.secretsUnlocked >= 0) out.SecretsUnlocked = result.secretsUnlocked;
    WriteSaveFile(out, SavePath(), [this](const std::string& text) { MsgBox(text); });
    frmTitleScreen->Left = Left;
    frmTitleScreen->Top = Top;
    frmTitleScreen->Visible = true;
    Hide();
    Unload();
  }

  std::string SavePath() const { return Env().DataFolder() + "l1hs.dat"; }

  Form* frmTitleScreen = nullptr;
  int Loads = 0;
  PlaySaveVariables received;  ///< what the last load read

 protected:
  void Form_Load() override {
    ++Loads;
    received = {};
    ReadSaveFile(received, SavePath(), [this](const std::string& text) { MsgBox(text); });
  }

 private:
  static constexpr FormDefinition kDefinition = {};
};

class TitleTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = ScratchFolder();
    WriteFixturePictures(root_);
    h_ = std::make_unique<Headless>(root_);
    play_ = std::make_unique<StubPlayWindow>(h_->env);
    title_ = std::make_unique<TitleScreen>(h_->env, *play_);
    play_->frmTitleScreen = title_.get();
  }

  void TearDown() override { EXPECT_FALSE(h_->env.Ended()) << "the program ended during the test"; }

  /// A fresh program on a fresh folder, for the next row of a table.
  void Restart() {
    TearDown();
    title_.reset();
    play_.reset();
    h_.reset();
    SetUp();
  }

  static void WriteFixturePictures(const std::filesystem::path& root) {
    WriteTitlePictures(root / "Data" / "graphics", root / "assets");
  }

  // --- the save file ---

  static PlaySaveVariables DefaultSave() { return DefaultTitleSave(); }
  void Seed(PlaySaveVariables v) { WriteTestSave(std::move(v), SavePath()); }
  void SeedLevels(int modes, int secrets) { Seed(SaveUnlockedTo(modes, secrets)); }
  std::string SavePath() const { return (root_ / "Data" / "l1hs.dat").string(); }
  /// Line n (1..26) of the save file, without the spaces around numbers.
  std::string Line(int n) const {
    std::ifstream in(SavePath(), std::ios::binary);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    const size_t first = line.find_first_not_of(" \r");
    const size_t last = line.find_last_not_of(" \r");
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
  }

  // --- time and input ---

  int64_t Now() const { return h_->env.clock().Now(); }
  /// Lets the clock run to `time`, firing the timers on the way.
  void RunUntil(int64_t time) { h_->loop.RunTimersUntil(time); }
  /// Lets the frame timer tick `n` times.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) RunUntil(title_->tmrTitleScreen.Deadline());
  }
  static Point Middle(const Element& e) { return {e.Left + e.Width / 2, e.Top + e.Height / 2}; }
  void Move(Point p) {
    h_->env.pointer = p;
    title_->PointerMove(p, 0, 0);
  }
  void Move(const Element& e) { Move(Middle(e)); }
  /// A spot of the background that nothing else covers on any screen.
  void MoveOntoBackground() { Move(Point{20, 20}); }
  void Click(Point p) {
    Move(p);
    title_->PointerDown(p, kLeftButton, 0);
  }
  void Click(const Element& e) { Click(Middle(e)); }
  void Type(const std::string& text) {
    for (const char c : text) title_->KeyPress(static_cast<unsigned char>(c));
  }
  void PressKey(int code) {
    title_->KeyDown(code, 0);
    if (code == '\r') title_->KeyPress('\r');
  }

  // --- common ways through the window ---

  /// Opens the title window at time 0.
  void Open() {
    h_->loop.At(0, [this] { title_->Show(); });
  }
  /// Opens the window and goes past the intro to the mode select.
  void OpenModeSelect() {
    Open();
    RunUntil(100);
    Click(title_->lblSlogan);
    Click(title_->imgClick2Start);
    ASSERT_EQ(title_->State().TitleStage, 2);
  }
  /// Opens mode button i all the way.
  void OpenButton(int i) {
    Move(title_->imgModeSelect[i]);
    Ticks(11);
    ASSERT_EQ(title_->imgModeSelect[i].Tag, "11");
  }
  void ChooseButton(int i) {
    OpenButton(i);
    Click(title_->imgModeSelect[i]);
  }
  /// From the mode select to the settings screen.
  void OpenSettings() {
    ChooseButton(3);
    ASSERT_EQ(title_->State().TitleStage, 4);
  }
  /// Lets the launch timer hand over to the play window.
  void FinishLaunch() {
    RunUntil(Now() + 1);
    ASSERT_TRUE(play_->IsVisible());
    ASSERT_FALSE(title_->IsLoaded());
  }

  const std::vector<std::string>& Messages() const { return h_->platform.messages(); }
  const std::vector<std::string>& Sounds() const { return h_->platform.sounds(); }
  /// The file name of the last sound played, or "".
  std::string LastSound() const { return LastSoundName(Sounds()); }

  std::filesystem::path root_;
  std::unique_ptr<Headless> h_;
  std::unique_ptr<StubPlayWindow> play_;
  std::unique_ptr<TitleScreen> title_;
};

}  // namespace plink::test
