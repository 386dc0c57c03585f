// A lock that copies of the game running at the same time take around a read, change and
// write of a file they share (the save file), so that none writes over what another wrote.
#pragma once

#include <chrono>
#include <string>

namespace plink {

/// How long a save waits for another copy to let the lock go. Another copy holds it for a
/// read and a write of a small file: milliseconds, unless its disk stalls.
inline constexpr std::chrono::milliseconds kLockWait{3000};
/// How long the program waits for the lock when it ends with a save not yet written: the
/// window is gone by then, and the table would be lost.
inline constexpr std::chrono::milliseconds kLockWaitAtExit{30000};

/// Holds an exclusive lock (flock) on the folder that holds `path` for as long as it lives:
/// the folder, so that no lock file is left beside the save file. It waits `wait` at most
/// for another holder.
class FileLock {
 public:
  enum class State {
    Held,
    /// Another copy kept it for all of the wait (its disk stalls, or it hangs): whoever
    /// writes now would write over what it is about to write. Nothing may be written.
    Busy,
    /// The folder cannot be locked at all (it cannot be opened, or its file system has no
    /// locks): nobody can hold it, so there is nobody to wait for.
    NoLocks,
  };

  explicit FileLock(const std::string& path, std::chrono::milliseconds wait = kLockWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  /// Writing is safe: the lock is held, or there is no lock to take.
  bool MayWrite() const { return state_ != State::Busy; }

 private:
  int fd_ = -1;
  State state_ = State::NoLocks;
};

}  // namespace plink
