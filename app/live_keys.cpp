#include "app/live_keys.h"

#include "foundation/element.h"
#include "foundation/keys.h"

namespace plink {

namespace {

/// The keys that edit a name, which repeat while they are held.
bool EditingKey(int code) {
  return code == key::kBackspace || code == key::kDelete || code == key::kLeft || code == key::kRight;
}

}  // namespace

LiveKeyAction ActionOfKey(int code, int shift, bool repeat, bool paused, bool typing) {
  const bool alt = (shift & kAltMask) != 0, ctrl = (shift & kCtrlMask) != 0;
  // The window's keys act once a press, and their repeats are swallowed too.
  if (code == key::kF11 || (alt && code == key::kReturn))
    return repeat ? LiveKeyAction::Ignore : LiveKeyAction::FullScreen;
  if (code == key::kF12) return repeat ? LiveKeyAction::Ignore : LiveKeyAction::Screenshot;
  const bool plainP = code == 'P' && !alt && !ctrl;
  if (code == key::kPause || (plainP && (paused || !typing))) {
    if (repeat) return LiveKeyAction::Ignore;
    return paused ? LiveKeyAction::Continue : LiveKeyAction::Pause;
  }
  if (paused) return LiveKeyAction::Ignore;  // the paused game takes no key
  // Keys the game acts on once a press (S, the title's code key) do not repeat.
  if (repeat && !(typing && EditingKey(code))) return LiveKeyAction::Ignore;
  return LiveKeyAction::ToGame;
}

}  // namespace plink
