/*
 * HostPath turns backslashes into "/" only after the longest matching player-named folder, and
 * StaysInside splits a name at either separator to reject absolute, drive or ".." names.
 */
#include "formats/paths.h"

#include <algorithm>

namespace plink {

std::string HostPath(std::string path, std::span<const std::string> folders) {
  size_t keep = 0;
  for (const std::string& folder : folders) {
    // The longest match wins: with "/a" and "/a/b" both matching, all of "/a/b" is kept.
    if (path.starts_with(folder)) keep = std::max(keep, folder.size());
  }
  std::replace(path.begin() + static_cast<std::ptrdiff_t>(keep), path.end(), '\\', '/');
  return path;
}

bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..."
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace plink
