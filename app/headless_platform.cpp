/*
 * Keeps each message only when asked to, and echoes it to standard error when asked.
 */
#include "app/headless_platform.h"

#include <cstdio>

namespace plink {

void HeadlessPlatform::ShowMessage(const std::string& text) {
  if (keep_) messages_.push_back(text);
  if (echo_) std::fprintf(stderr, "message: %s\n", text.c_str());
}

}  // namespace plink
