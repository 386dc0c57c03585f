// Replay files come from anywhere: the reader must accept or refuse them, nothing else,
// and every event it accepts must write back as a line that reads as the same event.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  plink::InputScriptReader reader(in, "fuzz");
  try {
    for (plink::InputEvent e; reader.Next(e);) {
      const std::string line = plink::FormatInputEvent(e);
      const auto again = plink::ParseInputScript(line + "\n");
      if (again.size() != 1 || plink::FormatInputEvent(again[0]) != line) std::abort();
    }
  } catch (const plink::InputScriptError&) {
  }
  return 0;
}
