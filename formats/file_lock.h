// A lock that copies of the game running at the same time take around a read, change and
// write of a file they share (the save file), so that none writes over what another wrote.
#pragma once

#include <string>

namespace plink {

/// Holds an exclusive lock (flock) on the folder that holds `path` for as long as it lives:
/// the folder, so that no lock file is left beside the save file. It waits a few seconds
/// at most for another holder; a lock that cannot be had in that time (a copy that hangs
/// holding it, a folder that cannot be opened) is gone without: the write goes ahead
/// unlocked, whole as ever, rather than the game waiting for ever.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace plink
