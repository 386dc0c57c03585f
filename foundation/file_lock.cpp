/*
 * Takes an exclusive flock on the folder that holds a path, retrying every 2 ms until the wait
 * runs out. The result is recorded as Held, Busy or NoLocks, and the destructor releases a held
 * lock by closing the descriptor.
 */
#include "foundation/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace plink {

namespace {

constexpr auto kRetry = std::chrono::milliseconds(2);

}  // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
  const size_t slash = path.rfind('/');
  // "Data/l1hs.dat" gives "Data", "l1hs.dat" gives ".", and "/l1hs.dat" gives "/".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // If the folder cannot be opened, state_ keeps its default of NoLocks, so MayWrite allows the
  // write.
  if (fd < 0) return;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // A non-blocking attempt: a holder elsewhere makes it fail at once with EWOULDBLOCK instead of
    // blocking past the wait.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      state_ = State::Held;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;  // no locks on this file system
    // The deadline is checked only after a failed attempt, so a wait of 0 still tries once before
    // reporting Busy.
    if (std::chrono::steady_clock::now() >= until) {
      state_ = State::Busy;
      break;
    }
    std::this_thread::sleep_for(kRetry);
  }
  ::close(fd);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace plink
