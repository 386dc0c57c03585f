// The files a run reads and must never write over when the player asks it to write a file
// (a recording, a screenshot, a state dump): the input file being played, the save file,
// the Data folder's files.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct stat;

namespace plink {

class ProtectedFiles {
 public:
  /// `path`, looked up by its name at each check (the save file is replaced by each save);
  /// `what` names it in a refusal ("the file being read").
  void AddFile(const std::string& path, const std::string& what);
  /// Every file in `folder` and in the folders under it (a few levels, links followed),
  /// listed once at the first check: they do not change while the game runs. Names that
  /// begin with `except` are left out (the save file and its temporaries, which change
  /// with every save and are checked by name).
  void AddFolder(const std::string& folder, const std::string& what, const std::string& except = "");

  /// Why the file `target` (an open file's fstat) must not be written, as "it is PATH, WHAT";
  /// "" when it may be. Files are compared by device and inode, so a second name, a hard
  /// link or a symbolic link is the same file.
  std::string WhyNot(const struct stat& target) const;

 private:
  using FileId = std::pair<dev_t, ino_t>;
  struct Entry {
    std::string path;
    std::string what;
    bool folder = false;
    std::string except;
    /// The folder's files by device and inode, listed at the first check.
    mutable std::shared_ptr<const std::map<FileId, std::string>> files;
  };
  std::vector<Entry> entries_;
};

}  // namespace plink
