/*
 * Decides, round by round, which timers of the live loop fire to no effect. Fired counts the
 * round's firings; Settle then compares a cheap hash of what is drawn, a fuller fingerprint and
 * every timer's deadline with the last round's. A timer that fired alone, left the fingerprint
 * unchanged and moved only its own deadline by one interval becomes quiet. Any change in what is
 * drawn, or a fingerprint other than the quiet one, empties the list.
 */
#include "app/quiet_timers.h"

#include <algorithm>
#include <string_view>

#include "formats/json_writer.h"
#include "foundation/form.h"
#include "foundation/timer.h"

namespace plink {

namespace {

/// FNV-1a, one word or text at a time.
class Fnv {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  }
  // Hashes the word's bytes in the machine's byte order.
  void Add(uint64_t word) { Add(std::string_view(reinterpret_cast<const char*>(&word), sizeof word)); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace

void QuietTimers::Fired(Timer& timer) {
  // Stays the timer only while each firing this round is its own: A then A keeps A, A then B gives
  // null.
  firedTimer_ = firings_ == 0 || firedTimer_ == &timer ? &timer : nullptr;
  ++firings_;
}

void QuietTimers::Settle(uint64_t effects) {
  // One firing of one timer, nothing else: a round that can tell whether that timer matters.
  // (Two firings could undo each other, as a blink does.)
  Timer* alone = !touched_ && firings_ == 1 ? firedTimer_ : nullptr;
  const bool idle = !touched_ && firings_ == 0;
  firedTimer_ = nullptr;
  firings_ = 0;
  touched_ = false;
  if (idle) return;  // nothing ran: what was known still holds
  // Nothing to test and nothing quiet to keep: the deadlines and fingerprint are not taken, so the
  // next round cannot compare with this one.
  if (alone == nullptr && quiet_.empty()) {
    known_ = false;
    return;
  }
  // What is drawn is quick to hash and changes on most rounds that change anything.
  uint64_t drawn = 0;
  for (const Form* form : env_.Forms()) drawn = drawn * 31 + form->DrawSignature();
  // Something drawn changed, so some timer did something: none stays quiet.
  if (drawn != lastDrawn_) {
    lastDrawn_ = drawn;
    quiet_.clear();
    known_ = false;
    return;
  }

  const uint64_t print = Fingerprint(effects);
  if (print != quietPrint_) quiet_.clear();
  std::vector<int64_t> deadlines = Deadlines();
  if (alone != nullptr && known_ && print == lastPrint_ && OnlyAdvanced(*alone, lastDeadlines_, deadlines) &&
      !IsQuiet(*alone)) {
    quiet_.push_back(alone);
    quietPrint_ = print;
  }
  known_ = true;
  lastPrint_ = print;
  lastDeadlines_ = std::move(deadlines);
}

bool QuietTimers::IsQuiet(const Timer& timer) const {
  return std::find(quiet_.begin(), quiet_.end(), &timer) != quiet_.end();
}

void QuietTimers::SkipBefore(int64_t time) {
  for (Timer* timer : quiet_) timer->SkipBefore(time);
}

uint64_t QuietTimers::Fingerprint(uint64_t effects) const {
  Fnv h;
  for (const Form* form : env_.Forms()) {
    JsonWriter out;
    form->Dump(out);
    h.Add(out.str());
  }
  h.Add(env_.random().State());
  // x in the high 32 bits, y in the low.
  h.Add(static_cast<uint64_t>(static_cast<uint32_t>(env_.pointer.x)) << 32 | static_cast<uint32_t>(env_.pointer.y));
  h.Add(static_cast<uint64_t>(env_.buttons));
  h.Add(effects);
  return h.value();
}

std::vector<int64_t> QuietTimers::Deadlines() const {
  std::vector<int64_t> deadlines;
  for (const Form* form : env_.Forms()) {
    for (const Timer* timer : form->Timers()) deadlines.push_back(timer->Deadline());
  }
  return deadlines;
}

bool QuietTimers::OnlyAdvanced(const Timer& timer, const std::vector<int64_t>& before,
                               const std::vector<int64_t>& after) const {
  // Deadlines match by position in the same walk of forms and timers that Deadlines makes, so a
  // different count means timers came or went.
  if (before.size() != after.size()) return false;
  size_t i = 0;
  for (const Form* form : env_.Forms()) {
    for (const Timer* t : form->Timers()) {
      if (t != &timer) {
        if (after[i] != before[i]) return false;
      } else if (before[i] == Timer::kNever || after[i] != before[i] + static_cast<int>(t->Interval)) {
        return false;
      }
      ++i;
    }
  }
  return true;
}

}  // namespace plink
