// The platform of a run without a window: message boxes are noted and dismissed at once,
// sounds are noted and not played, the screen is a fixed size.
#pragma once

#include <string>
#include <vector>

#include "foundation/environment.h"

namespace plink {

class HeadlessPlatform : public Platform {
 public:
  /// With `echo`, every message is also written to standard error as "message: TEXT".
  /// Without `keep` (the command line, where nobody looks at them afterwards), messages and
  /// sounds are not kept: a long replay's memory stays flat.
  explicit HeadlessPlatform(bool echo = false, bool keep = true) : echo_(echo), keep_(keep) {}

  void ShowMessage(const std::string& text) override;
  void PlaySound(const std::string& path) override {
    if (keep_) sounds_.push_back(path);
  }
  Point ScreenSize() const override { return {1920, 1080}; }

  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  void Clear() {
    messages_.clear();
    sounds_.clear();
  }

 private:
  bool echo_;
  bool keep_;
  std::vector<std::string> messages_;
  std::vector<std::string> sounds_;
};

}  // namespace plink
