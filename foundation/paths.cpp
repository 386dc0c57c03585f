/*
 * Path helpers: backslashes become slashes for the host, and a name is refused when it is empty,
 * rooted, names a drive, or has a ".." part.
 */
#include "foundation/paths.h"

#include <algorithm>

namespace plink {

std::string HostPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

bool StaysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // "C:..."
  size_t start = 0;
  // Either separator splits the parts, so "a\..\b" is refused just as "a/../b" is.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace plink
