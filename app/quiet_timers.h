// Timers whose event changes nothing: the mode select's frame timer re-checking five still
// buttons twenty times a second. A timer that fired on its own and left every window, every
// variable, the random generator and the other timers as they were would change nothing the
// next time either, as long as nothing else happens in between. The live window need not
// wake up for it: its firings are passed by (it keeps its cadence) until an input comes or
// another timer is due. What the player sees and what a recording replays stay the same.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/environment.h"

namespace plink {

class Timer;

class QuietTimers {
 public:
  explicit QuietTimers(Environment& env) : env_(env) {}

  /// A timer is about to fire.
  void Fired(Timer& timer);
  /// An input was handled, or something outside the game moved (the window): every timer
  /// may matter again.
  void Touched() {
    touched_ = true;
    quiet_.clear();
  }
  /// Ends a round of the live loop (its timers and input): looks at what the round changed.
  /// `effects` counts the sounds started and the messages shown so far.
  void Settle(uint64_t effects);

  bool IsQuiet(const Timer& timer) const;
  /// Moves every quiet timer past its firings due before `time`, without firing them.
  void SkipBefore(int64_t time);
  size_t size() const { return quiet_.size(); }

 private:
  /// Everything a timer's event can read or change besides what is drawn, hashed.
  uint64_t Fingerprint(uint64_t effects) const;
  std::vector<int64_t> Deadlines() const;
  /// True when, between two rounds, only `timer`'s deadline moved, by one interval.
  bool OnlyAdvanced(const Timer& timer, const std::vector<int64_t>& before, const std::vector<int64_t>& after) const;

  Environment& env_;
  Timer* firedTimer_ = nullptr;  ///< the timer that fired this round
  int firings_ = 0;              ///< how many firings this round
  bool touched_ = false;
  uint64_t lastDrawn_ = 0;  ///< what was drawn at the end of the last round that ran anything
  bool known_ = false;      ///< the last round ended with the fingerprint and deadlines below
  uint64_t lastPrint_ = 0;
  std::vector<int64_t> lastDeadlines_;
  std::vector<Timer*> quiet_;
  uint64_t quietPrint_ = 0;  ///< the state in which the quiet timers change nothing
};

}  // namespace plink
