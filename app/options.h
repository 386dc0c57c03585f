// The command line.
#pragma once

#include <stdexcept>
#include <string>

namespace plink {

struct Options {
  std::string dataFolder;  ///< "" means: search for it (FindGameFolders)
  bool headless = false;
  std::string recordFile;
  std::string replayFile;
  bool version = false;
  bool help = false;
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws OptionsError for an unknown option, a missing value or a bad combination.
Options ParseOptions(int argc, const char* const* argv);
std::string UsageText();

}  // namespace plink
