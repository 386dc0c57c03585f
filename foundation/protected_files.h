// The files a run reads and must never write over when the player asks it to write a file
// (a recording, a screenshot, a state dump): the input file being played, the save file,
// the Data folder's files.
#pragma once

#include <string>
#include <vector>

struct stat;

namespace plink {

class ProtectedFiles {
 public:
  /// `path`, whatever it is named when the check is made (the save file is replaced by
  /// each save); `what` names it in a refusal ("the file being read").
  void AddFile(const std::string& path, const std::string& what);
  /// Every file in `folder` and in the folders under it (a few levels, links followed).
  void AddFolder(const std::string& folder, const std::string& what);

  /// Why the file `target` (an open file's fstat) must not be written, as "it is PATH, WHAT";
  /// "" when it may be. Files are compared by device and inode, so a second name, a hard
  /// link or a symbolic link is the same file.
  std::string WhyNot(const struct stat& target) const;

 private:
  struct Entry {
    std::string path;
    std::string what;
    bool folder = false;
  };
  std::vector<Entry> entries_;
};

}  // namespace plink
