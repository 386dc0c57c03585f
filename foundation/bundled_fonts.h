// The fonts the page carries with it, in place of the machine's fontconfig.
#pragma once

#include <string>

namespace plink {

struct BundledFont {
  std::string file;
  bool boldFace;
  bool italicFace;
};

/// The file of `family` in the page's font folder that fontconfig would match for that weight
/// and slant on a Debian machine with the same font packages; Liberation Sans for a family the
/// page does not carry, as fontconfig falls back to a sans face.
BundledFont FindBundledFont(const std::string& family, bool bold, bool italic);

}  // namespace plink
