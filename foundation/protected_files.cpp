#include "foundation/protected_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace plink {

namespace fs = std::filesystem;

namespace {

/// The Data folder holds graphics/ and nothing deeper; a link that loops stops here.
constexpr int kDeepestFolder = 4;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

/// The file under `folder` that is `target`, or "".
std::string FindIn(const std::string& folder, const struct stat& target) {
  std::error_code error;
  fs::recursive_directory_iterator it(
      folder, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    if (it.depth() >= kDeepestFolder) it.disable_recursion_pending();
    struct stat info {};
    if (::stat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && SameFile(info, target)) {
      return it->path().string();
    }
  }
  return "";
}

}  // namespace

void ProtectedFiles::AddFile(const std::string& path, const std::string& what) {
  if (!path.empty()) entries_.push_back({path, what, false});
}

void ProtectedFiles::AddFolder(const std::string& folder, const std::string& what) {
  if (!folder.empty()) entries_.push_back({folder, what, true});
}

std::string ProtectedFiles::WhyNot(const struct stat& target) const {
  // Only a file can be written over: a device or a pipe is written as it is.
  if (!S_ISREG(target.st_mode)) return "";
  for (const Entry& e : entries_) {
    if (e.folder) {
      if (const std::string found = FindIn(e.path, target); !found.empty()) return "it is " + found + ", " + e.what;
      continue;
    }
    if (struct stat info{}; ::stat(e.path.c_str(), &info) == 0 && SameFile(info, target)) {
      return "it is " + e.path + ", " + e.what;
    }
  }
  return "";
}

}  // namespace plink
