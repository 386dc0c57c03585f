// A note the window shows in its title bar for a moment (where F12 put its screenshot, or
// why it could not), in place of the caption, which then comes back. A window has no other
// place to say it: the player has no terminal to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plink {

class TitleNote {
 public:
  /// How long a note stays, in milliseconds of real time (a paused game's clock stands).
  static constexpr uint64_t kShownMs = 2000;

  /// Shows `text` from `now` on, in place of any note shown before.
  void Show(std::string text, uint64_t now);
  /// What the title bar says at `now`: the caption and the note while it lasts, else the
  /// caption alone.
  std::string Title(std::string_view caption, uint64_t now) const;
  /// Milliseconds from `now` until the note goes; -1 when none is shown.
  int64_t EndsIn(uint64_t now) const;

 private:
  std::string text_;
  uint64_t until_ = 0;
};

}  // namespace plink
