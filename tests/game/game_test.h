// A game without a window, for the game's tests: the Game on fake ports (the fixture's scene
// parts in memory), its timers run on a clock of the test's own as the play window runs
// them, and helpers that put a scene up the way the tests need it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "game/game.h"
#include "tests/fixture_parts.h"
#include "tests/game/fake_ports.h"

namespace plink::test {

/// The game's timers, run as the window runs its own: a timer the game stops stops, one it
/// begins a period of starts that period now, and due timers fire in deadline order (ties
/// to the earlier timer), each keeping its cadence.
class GameClock {
 public:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  GameClock(Game& game, FakePorts& ports) : game_(game), ports_(ports) { due_.fill(kNever); }

  int64_t Now() const { return ports_.now; }
  /// When `timer` fires next, or kNever.
  int64_t Deadline(GameTimer PlayTimers::*timer) const { return due_[Index(timer)]; }

  /// Runs an input (or anything else) at the current time, then follows the game's timers.
  void Run(const std::function<void()>& what) {
    if (Stopped()) return;
    try {
      what();
    } catch (const GameEndedProgram&) {
    }
    Follow();
  }

  /// Fires every timer due before or at `until`, then stands at `until`.
  void AdvanceTo(int64_t until) {
    while (!Stopped()) {
      size_t next = due_.size();
      for (size_t i = 0; i < due_.size(); ++i) {
        if (due_[i] <= until && (next == due_.size() || due_[i] < due_[next])) next = i;
      }
      if (next == due_.size()) break;
      const int64_t at = due_[next];
      ports_.now = at;
      const int interval = Timer(next).Interval();
      due_[next] += interval;
      if (due_[next] <= at) due_[next] = at + interval;
      Run([&] { Fire(next); });
    }
    if (ports_.now < until) ports_.now = until;
  }

  /// Where the game's cursor stands for the tester's read-out.
  int32_t cursorX = 0, cursorY = 0;

 private:
  /// The window is gone (handed back) or the program has ended: nothing runs any more.
  bool Stopped() const { return ports_.ended || ports_.handBacks > 0; }

  static size_t Index(GameTimer PlayTimers::*timer) {
    for (size_t i = 0; i < PlayTimers::kAll.size(); ++i) {
      if (PlayTimers::kAll[i] == timer) return i;
    }
    return 0;
  }

  const GameTimer& Timer(size_t i) const { return static_cast<const PlayTimers&>(game_.State()).*PlayTimers::kAll[i]; }

  void Follow() {
    for (size_t i = 0; i < due_.size(); ++i) {
      const GameTimer& t = Timer(i);
      if (Stopped() || !t.Enabled()) {
        running_[i] = false;
        due_[i] = kNever;
      } else if (!running_[i] || t.Periods() != periods_[i]) {
        running_[i] = true;
        due_[i] = t.Interval() > 0 ? ports_.now + t.Interval() : kNever;
      }
      periods_[i] = t.Periods();
    }
  }

  void Fire(size_t i) {
    const auto timer = PlayTimers::kAll[i];
    if (timer == &PlayTimers::tmrCutScene) game_.CutSceneTick();
    if (timer == &PlayTimers::tmrCreditsScroll) game_.CreditsTick();
    if (timer == &PlayTimers::tmrTheEnding) game_.TheEndingTick();
    if (timer == &PlayTimers::tmrScoreBonus) game_.PointsTick();
    if (timer == &PlayTimers::tmrArrow) game_.ArrowTick();
    if (timer == &PlayTimers::tmrTitleMessage) game_.HitTextTick();
    if (timer == &PlayTimers::tmrHitCheck) game_.CursorTick(cursorX, cursorY);
    if (timer == &PlayTimers::tmrGuys) game_.GuyTick();
    if (timer == &PlayTimers::tmrReloadAnimation) game_.ReloadTick();
    if (timer == &PlayTimers::tmrHitScreen) game_.HitFlashTick();
    if (timer == &PlayTimers::tmrOnScreenMessages) game_.MessageTick();
  }

  Game& game_;
  FakePorts& ports_;
  std::array<int64_t, PlayTimers::kAll.size()> due_{};
  std::array<uint32_t, PlayTimers::kAll.size()> periods_{};
  std::array<bool, PlayTimers::kAll.size()> running_{};
};

class GameTest : public testing::Test {
 protected:
  /// A new game as the title window hands it over in `mode` (and challenge), the hand-over
  /// changed by `adjust`, the fixture's parts changed by `parts`.
  void StartGame(const std::string& mode = "Normal", int challenge = 0,
                 const std::function<void(TitleSaveVariables&)>& adjust = {},
                 const std::map<PartKey, FixturePart>& parts = {}) {
    ports_ = std::make_unique<FakePorts>();
    ports_->files = FixturePartFiles(parts);
    ports_->handOver.GameMode = mode;
    ports_->handOver.ChallengeNumber = static_cast<int16_t>(challenge);
    if (adjust) adjust(ports_->handOver);
    ports_->now = 0;
    game_ = std::make_unique<Game>(*ports_);
    clock_ = std::make_unique<GameClock>(*game_, *ports_);
    Run([&] { game().Start(); });
  }

  Game& game() { return *game_; }
  /// The game's state, to read and to set a scene up.
  GameState& g() { return game_->State(); }
  FakePorts& ports() { return *ports_; }
  GameClock& clock() { return *clock_; }
  const SlotScreen& Slot(int slot) { return g().Screen.Slots.at(static_cast<size_t>(slot)); }

  /// Runs game code as an input would, at the current time.
  void Run(const std::function<void()>& code) { clock_->Run(code); }
  void Advance(int64_t ms) { clock_->AdvanceTo(clock_->Now() + ms); }
  /// Runs the game up to the next firing of `timer`, and that firing.
  void Next(GameTimer PlayTimers::*timer) { clock_->AdvanceTo(clock_->Deadline(timer)); }
  /// Lets `n` guy ticks pass (at the interval the game has now).
  void Ticks(int n) {
    for (int i = 0; i < n && !Ended(); ++i) Next(&PlayTimers::tmrGuys);
  }
  /// The program has ended, or the game has handed back to the title window.
  bool Ended() const { return ports_->ended || ports_->handBacks > 0; }

  /// Starts background `b` as a click on the arrow does, in natural order: its slots are
  /// empty and its first part comes on the next tick.
  void EnterBackground(int b) {
    Run([&] {
      g().BackgroundNumber = static_cast<int16_t>(b - 1);
      g().GuySlot[0].Frame = 0;
      ClearSlots();
      game().ArrowClick();
      g().RemixChoice = 0;
    });
  }

  /// Empties the four slots, as if every person had been dealt with.
  void ClearSlots() {
    for (SlotScreen& slot : g().Screen.Slots) slot.Taken = false;
  }

  /// How many slots are taken.
  int Taken() {
    int n = 0;
    for (const SlotScreen& slot : g().Screen.Slots) n += slot.Taken ? 1 : 0;
    return n;
  }

  /// A picture the game shows, named as the window names it ("graphics/guyfr1.gif"): from
  /// the Data folder, with '/' between folders; "" for none.
  static std::string Shown(const PictureFile& picture) {
    std::string name = picture.value_or("");
    if (name.starts_with(FakePorts::kDataFolder)) name.erase(0, std::string(FakePorts::kDataFolder).size());
    for (char& c : name) {
      if (c == '\\') c = '/';
    }
    return name;
  }

  /// A sound the game played, by its file name in the Data folder.
  static std::string Sound(const std::string& name) { return std::string(FakePorts::kDataFolder) + name; }

  std::unique_ptr<FakePorts> ports_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<GameClock> clock_;
};

}  // namespace plink::test
