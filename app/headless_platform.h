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
  explicit HeadlessPlatform(bool echo = false) : echo_(echo) {}

  void ShowMessage(const std::string& text) override;
  void PlaySound(const std::string& path) override { sounds_.push_back(path); }
  Point ScreenSize() const override { return {1920, 1080}; }

  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  void Clear() {
    messages_.clear();
    sounds_.clear();
  }

 private:
  bool echo_;
  std::vector<std::string> messages_;
  std::vector<std::string> sounds_;
};

}  // namespace plink
