/*
 * Keeps one note and the moment it ends; Title and EndsIn both read these against the caller's
 * clock.
 */
#include "app/title_note.h"

#include <utility>

namespace plink {

void TitleNote::Show(std::string text, uint64_t now) {
  text_ = std::move(text);
  until_ = now + kShownMs;
}

std::string TitleNote::Title(std::string_view caption, uint64_t now) const {
  // An empty note counts as none, even before its end.
  if (text_.empty() || now >= until_) return std::string(caption);
  return std::string(caption) + " - " + text_;
}

int64_t TitleNote::EndsIn(uint64_t now) const {
  if (text_.empty() || now >= until_) return -1;
  return static_cast<int64_t>(until_ - now);
}

}  // namespace plink
