// The title window keeps its counters (intro step, prompt blink phases, button frames,
// what to launch) in element tags, as whole numbers in decimal text.
#pragma once

#include <charconv>
#include <string>

#include "foundation/element.h"

namespace plink {

/// The number a text holds; empty or non-numeric text counts as 0.
inline int TextNumber(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

inline int TagNumber(const Element& element) { return TextNumber(element.Tag); }

inline void SetTagNumber(Element& element, int value) { element.Tag = std::to_string(value); }

}  // namespace plink
