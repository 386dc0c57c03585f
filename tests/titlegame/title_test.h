// The title without a window, for the title's tests: the TitleFlow on fake ports (the save
// file in a scratch folder through the real save file's procedures; sounds, messages and
// launches recorded), its timers run by a clock of the test's own as the window runs them,
// and short ways through the screens.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats/save_file.h"
#include "tests/save_lines.h"
#include "tests/title_saves.h"
#include "tests/title_sounds.h"
#include "titlegame/title_flow.h"

namespace plink::test {

class FakeTitlePorts : public TitlePorts {
 public:
  static constexpr const char* kDataFolder = "Data/";

  explicit FakeTitlePorts(std::string savePath) : savePath_(std::move(savePath)) {}

  std::string DataFolder() override { return kDataFolder; }
  std::string SaveFilePath() override { return savePath_; }
  void PlaySound(const std::string& path) override { sounds.push_back(path); }
  void ReadSaveFile(TitleSaveVariables& v) override { plink::ReadSaveFile(v, savePath_, Said()); }
  void WriteSaveFile(TitleSaveVariables& v) override {
    ++writes;
    plink::WriteSaveFile(v, savePath_, Said());
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void LaunchGame() override { ++launches; }

  std::vector<std::string> sounds;
  std::vector<std::string> messages;
  int writes = 0;
  int launches = 0;

 private:
  plink::ShowMessage Said() {
    return [this](const std::string& text) { messages.push_back(text); };
  }
  std::string savePath_;
};

/// The title's timers, run as the window runs its own: a timer the title stops stops, one
/// it begins a period of starts that period now, and due timers fire in deadline order (ties
/// to the earlier timer), each keeping its cadence. Nothing runs once the game is launched.
class TitleClock {
 public:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  TitleClock(TitleFlow& flow, FakeTitlePorts& ports) : flow_(flow), ports_(ports) { due_.fill(kNever); }

  int64_t Now() const { return now_; }
  int64_t Deadline(GameTimer TitleTimers::*timer) const {
    for (size_t i = 0; i < TitleTimers::kAll.size(); ++i) {
      if (TitleTimers::kAll[i] == timer) return due_[i];
    }
    return kNever;
  }

  void Run(const std::function<void()>& what) {
    if (ports_.launches > 0) return;
    what();
    Follow();
  }

  void AdvanceTo(int64_t until) {
    while (ports_.launches == 0) {
      size_t next = due_.size();
      for (size_t i = 0; i < due_.size(); ++i) {
        if (due_[i] <= until && (next == due_.size() || due_[i] < due_[next])) next = i;
      }
      if (next == due_.size()) break;
      now_ = due_[next];
      due_[next] += Timer(next).Interval();
      Run([&] { Fire(next); });
    }
    if (now_ < until) now_ = until;
  }

 private:
  const GameTimer& Timer(size_t i) const { return flow_.State().Timers.*TitleTimers::kAll[i]; }

  void Follow() {
    for (size_t i = 0; i < due_.size(); ++i) {
      const GameTimer& t = Timer(i);
      if (ports_.launches > 0 || !t.Enabled()) {
        running_[i] = false;
        due_[i] = kNever;
      } else if (!running_[i] || t.Periods() != periods_[i]) {
        running_[i] = true;
        due_[i] = t.Interval() > 0 ? now_ + t.Interval() : kNever;
      }
      periods_[i] = t.Periods();
    }
  }

  void Fire(size_t i) {
    const auto timer = TitleTimers::kAll[i];
    if (timer == &TitleTimers::tmrUnloading) flow_.LaunchTick();
    if (timer == &TitleTimers::tmrClick2Cancel) flow_.CancelPromptTick();
    if (timer == &TitleTimers::tmrTitleScreen) flow_.FrameTick();
    if (timer == &TitleTimers::tmrSlogan) flow_.SloganTick();
  }

  TitleFlow& flow_;
  FakeTitlePorts& ports_;
  int64_t now_ = 0;
  std::array<int64_t, TitleTimers::kAll.size()> due_{};
  std::array<uint32_t, TitleTimers::kAll.size()> periods_{};
  std::array<bool, TitleTimers::kAll.size()> running_{};
};

class TitleFlowTest : public testing::Test {
 protected:
  void SetUp() override { Start(); }

  /// A fresh title on a fresh folder, for the next row of a table.
  void Start() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("plink-title-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ports_ = std::make_unique<FakeTitlePorts>((folder_ / "l1hs.dat").string());
    flow_ = std::make_unique<TitleFlow>(*ports_);
    clock_ = std::make_unique<TitleClock>(*flow_, *ports_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  TitleFlow& flow() { return *flow_; }
  TitleState& s() { return flow_->State(); }
  const TitleScreenState& screen() { return flow_->State().Screen; }
  FakeTitlePorts& ports() { return *ports_; }

  // --- the save file ---

  static PlaySaveVariables DefaultSave() { return DefaultTitleSave(); }
  void Seed(PlaySaveVariables v) { WriteTestSave(std::move(v), SavePath()); }
  void SeedLevels(int modes, int secrets) { Seed(SaveUnlockedTo(modes, secrets)); }
  std::string SavePath() const { return (folder_ / "l1hs.dat").string(); }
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

  int64_t Now() const { return clock_->Now(); }
  void Run(const std::function<void()>& what) { clock_->Run(what); }
  void RunUntil(int64_t time) { clock_->AdvanceTo(time); }
  /// Lets the frame timer tick `n` times.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) RunUntil(clock_->Deadline(&TitleTimers::tmrTitleScreen));
  }
  void PressKey(int code) {
    Run([&] { flow().KeyDown(code); });
    if (code == '\r') Run([&] { flow().KeyPress('\r', ""); });
  }

  // --- common ways through the screens ---

  /// The window loads at time 0.
  void Open() {
    Run([this] { flow().Load(); });
  }
  /// Loads and goes past the intro to the mode select.
  void OpenModeSelect() {
    Open();
    RunUntil(100);
    Run([this] { flow().SkipIntro(); });
    Run([this] { flow().ClickStart(); });
    ASSERT_EQ(s().TitleStage, 2);
  }
  /// Opens door i all the way.
  void OpenButton(int i) {
    Run([&] { flow().HoverModeButton(i); });
    Ticks(11);
    ASSERT_EQ(screen().ModeButtons.at(static_cast<size_t>(i)).Frame, 11);
  }
  void ChooseButton(int i) {
    OpenButton(i);
    Run([&] { flow().ClickModeButton(i, false); });
  }
  /// From the mode select to the settings screen.
  void OpenSettings() {
    ChooseButton(3);
    ASSERT_EQ(s().TitleStage, 4);
  }
  void Hover(int i) {
    Run([&] { flow().HoverModeButton(i); });
  }
  void ClickButton(int i) {
    Run([&] { flow().ClickModeButton(i, false); });
  }
  void HoverBox(int k) {
    Run([&] { flow().HoverSettingsBox(k); });
  }
  void ClickBox(int k) {
    Run([&] { flow().ClickSettingsBox(k); });
  }
  void HoverBackground() {
    Run([this] { flow().HoverBackground(); });
  }
  /// What the play window reads from the file when it loads.
  PlaySaveVariables Received() const {
    PlaySaveVariables v;
    ReadSaveFile(v, SavePath(), [](const std::string& text) { FAIL() << text; });
    return v;
  }
  /// The game ends as the play window ends it: the file written with `returnAction`, and the
  /// title window loaded again.
  void HandBack(int16_t returnAction) {
    PlaySaveVariables v = Received();
    v.ReturnAction = returnAction;
    WriteSaveFile(v, SavePath(), [](const std::string& text) { FAIL() << text; });
    ports_->launches = 0;
    Open();
  }
  /// Lets the launch timer hand over to the game.
  void FinishLaunch() {
    RunUntil(Now() + 1);
    ASSERT_EQ(ports().launches, 1);
  }

  /// A text the title shows; `own` where it has set none (the element's own from the layout).
  static std::string Text(const ScreenText& text, const std::string& own = "") { return text.value_or(own); }
  /// A picture the title shows, by its name in the Data folder ("graphics/titlebg.gif"); "" for none.
  static std::string Picture(const ScreenPicture& picture) {
    std::string name = picture.value_or("");
    if (name.starts_with(FakeTitlePorts::kDataFolder)) name.erase(0, std::string(FakeTitlePorts::kDataFolder).size());
    for (char& c : name) {
      if (c == '\\') c = '/';
    }
    return name;
  }
  /// The file name of the last sound played, or "".
  std::string LastSound() const { return LastSoundName(ports_->sounds); }

  std::filesystem::path folder_;
  std::unique_ptr<FakeTitlePorts> ports_;
  std::unique_ptr<TitleFlow> flow_;
  std::unique_ptr<TitleClock> clock_;
};

}  // namespace plink::test
