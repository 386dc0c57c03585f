// Replay files come from anywhere: the reader must accept or refuse them, nothing else.
#include <cstdint>
#include <string>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto events = plink::ParseInputScript(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& e : events) plink::FormatInputEvent(e);
  } catch (const plink::InputScriptError&) {
  }
  return 0;
}
