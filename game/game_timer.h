// The play window's timers as the game runs them: which run and at what period. The window
// keeps its own timers in step with these (the game never looks at the window's).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace plink {

/// One timer of the game: whether it runs and its period in milliseconds. As the window's
/// timers do, running a stopped timer, or setting the period of a running one, begins a
/// fresh period: `Periods` counts those beginnings, so that the window knows when to start
/// its own timer's period afresh.
class GameTimer {
 public:
  constexpr GameTimer(std::string_view name, int interval, bool enabled)
      : name_(name), interval_(interval), enabled_(enabled) {}

  /// The timer's name in the window ("tmrGuys").
  constexpr std::string_view Name() const { return name_; }
  constexpr bool Enabled() const { return enabled_; }
  constexpr int Interval() const { return interval_; }
  constexpr uint32_t Periods() const { return periods_; }

  constexpr void SetEnabled(bool on) {
    if (on && !enabled_) ++periods_;
    enabled_ = on;
  }
  constexpr void SetInterval(int ms) {
    interval_ = ms;
    if (enabled_) ++periods_;
  }

 private:
  std::string_view name_;
  int interval_;
  bool enabled_;
  uint32_t periods_ = 0;
};

/// The eleven timers of the play window, as a game finds them when the window has loaded.
struct PlayTimers {
  GameTimer tmrCutScene{"tmrCutScene", 500, false};
  GameTimer tmrCreditsScroll{"tmrCreditsScroll", 100, false};
  GameTimer tmrTheEnding{"tmrTheEnding", 50, false};
  GameTimer tmrScoreBonus{"tmrScoreBonus", 50, false};
  GameTimer tmrArrow{"tmrArrow", 250, false};
  GameTimer tmrTitleMessage{"tmrTitleMessage", 50, false};
  GameTimer tmrHitCheck{"tmrHitCheck", 100, true};
  GameTimer tmrGuys{"tmrGuys", 1000, false};
  GameTimer tmrReloadAnimation{"tmrReloadAnimation", 50, false};
  GameTimer tmrHitScreen{"tmrHitScreen", 500, false};
  GameTimer tmrOnScreenMessages{"tmrOnScreenMessages", 1000, false};

  /// Every timer, in the window's order.
  static constexpr std::array<GameTimer PlayTimers::*, 11> kAll = {
      &PlayTimers::tmrCutScene,
      &PlayTimers::tmrCreditsScroll,
      &PlayTimers::tmrTheEnding,
      &PlayTimers::tmrScoreBonus,
      &PlayTimers::tmrArrow,
      &PlayTimers::tmrTitleMessage,
      &PlayTimers::tmrHitCheck,
      &PlayTimers::tmrGuys,
      &PlayTimers::tmrReloadAnimation,
      &PlayTimers::tmrHitScreen,
      &PlayTimers::tmrOnScreenMessages,
  };
};

}  // namespace plink
