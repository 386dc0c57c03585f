// A game in the play window on the fixture Data folder, driven headless: for the tests of
// what the window shows and hands to the game, and of whole games played through it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/headless_driver.h"
#include "app/program.h"
#include "play/main_window.h"
#include "tests/play_fixture.h"
#include "title/title_screen.h"

namespace plink::test {

class PlayTest : public testing::Test {
 protected:
  /// Makes the Data folder, hands a game over in `mode` and starts the program: the title
  /// window opens and at once gives way to the play window, as a launch does.
  void StartGame(const std::string& mode = "Normal", int challenge = 0,
                 const std::function<void(TitleSaveVariables&)>& adjust = {},
                 const std::map<std::pair<int, int>, FixturePart>& parts = {}) {
    root_ = ScratchFolder();
    folders_ = MakePlayFixture(root_, parts);
    WriteHandOver(folders_.data, mode, challenge, adjust);
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    Run([&] {
      w().Show();
      title().Unload();
    });
  }

  HeadlessDriver& d() { return *driver_; }
  MainWindow& w() { return driver_->session().program().frmMainWindow(); }
  /// The game's state, to set a scene up (the window shows it after Run).
  GameState& g() { return w().game().State(); }
  TitleScreen& title() { return driver_->session().program().frmTitleScreen(); }

  /// Runs game code as the event loop would, at the current time (End stops it cleanly).
  void Run(const std::function<void()>& code) {
    driver_->session().loop().At(driver_->Now(), [&] {
      code();
      w().Refresh();
    });
  }

  /// Lets `n` guy ticks pass (at the interval the game has now).
  void Ticks(int n) {
    for (int i = 0; i < n && !driver_->Ended(); ++i) {
      driver_->session().AdvanceTo(w().tmrGuys.Deadline());
    }
  }

  /// Starts background `b` as a click on the arrow does, in natural order: its slots are
  /// empty and its first part comes on the next tick.
  void EnterBackground(int b) {
    Run([&] {
      g().BackgroundNumber = static_cast<int16_t>(b - 1);
      g().GuySlot[0].Frame = 0;
      ClearSlots();
      w().imgArrow_Click();
      g().RemixChoice = 0;
    });
  }

  /// Empties the four slots, as if every person had been dealt with.
  void ClearSlots() {
    for (SlotScreen& slot : g().Screen.Slots) slot.Taken = false;
  }

  std::filesystem::path root_;
  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
};

}  // namespace plink::test
