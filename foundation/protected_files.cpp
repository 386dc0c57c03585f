#include "foundation/protected_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace plink {

namespace fs = std::filesystem;

namespace {

/// The Data folder holds graphics/ and nothing deeper; a link that loops stops here.
constexpr int kDeepestFolder = 4;

/// The regular files under `folder` by device and inode, but those whose names begin with
/// `except` (when it is not empty).
void ListFiles(const std::string& folder, const std::string& except,
               std::map<std::pair<dev_t, ino_t>, std::string>& into) {
  std::error_code error;
  fs::recursive_directory_iterator it(
      folder, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    if (it.depth() >= kDeepestFolder) it.disable_recursion_pending();
    if (!except.empty() && it->path().filename().string().starts_with(except)) continue;
    struct stat info {};
    if (::stat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      into.emplace(std::make_pair(info.st_dev, info.st_ino), it->path().string());
    }
  }
}

}  // namespace

void ProtectedFiles::AddFile(const std::string& path, const std::string& what) {
  if (!path.empty()) entries_.push_back({path, what, false, "", nullptr});
}

void ProtectedFiles::AddFolder(const std::string& folder, const std::string& what, const std::string& except) {
  if (!folder.empty()) entries_.push_back({folder, what, true, except, nullptr});
}

std::string ProtectedFiles::WhyNot(const struct stat& target) const {
  // Only a file can be written over: a device or a pipe is written as it is.
  if (!S_ISREG(target.st_mode)) return "";
  const FileId id{target.st_dev, target.st_ino};
  for (const Entry& e : entries_) {
    if (!e.folder) {
      if (struct stat info{}; ::stat(e.path.c_str(), &info) == 0 && FileId{info.st_dev, info.st_ino} == id) {
        return "it is " + e.path + ", " + e.what;
      }
      continue;
    }
    if (!e.files) {
      auto files = std::make_shared<std::map<FileId, std::string>>();
      ListFiles(e.path, e.except, *files);
      e.files = std::move(files);
    }
    if (const auto found = e.files->find(id); found != e.files->end()) return "it is " + found->second + ", " + e.what;
  }
  return "";
}

}  // namespace plink
