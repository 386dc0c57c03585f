#include "foundation/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace plink {

namespace {

/// Enough to write a long recording in few calls.
constexpr size_t kGather = 64 * 1024;

[[noreturn]] void Refuse(const std::string& path, const std::string& why) { throw OutputError(path, why); }

}  // namespace

OutputFile OutputFile::Open(const std::string& path, const ProtectedFiles& keep) {
  // No O_TRUNC yet: the file may be the one being read. O_NONBLOCK makes the open of a
  // pipe that nothing reads fail (ENXIO) instead of waiting for a reader. A file this open
  // makes is none that the run reads; one that was there is checked.
  constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
  const bool made = fd >= 0;
  if (!made && errno == EEXIST) fd = ::open(path.c_str(), kFlags | O_CREAT, 0644);
  if (fd < 0) {
    if (errno == ENXIO) Refuse(path, "a pipe that nothing reads");
    Refuse(path, std::strerror(errno));
  }
  OutputFile out(fd, path);
  struct stat info {};
  if (::fstat(fd, &info) != 0) out.Fail(std::strerror(errno));
  if (!S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode)) out.Fail("not a file");
  if (const std::string why = made ? "" : keep.WhyNot(info); !why.empty()) {
    ::close(std::exchange(out.fd_, -1));  // nothing written, nothing emptied
    Refuse(path, why);
  }
  if (S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) out.Fail(std::strerror(errno));
  // From here a reader that is slow is waited on, as any program writing to a pipe does.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) out.Fail(std::strerror(errno));
  return out;
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), pending_(std::move(other.pending_)) {}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

void OutputFile::Fail(const std::string& why) {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  pending_.clear();
  Refuse(path_, why);
}

void OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) Refuse(path_, "the file is closed");
  pending_.append(bytes);
  if (pending_.size() >= kGather) Flush();
}

void OutputFile::Flush() {
  if (fd_ < 0) Refuse(path_, "the file is closed");
  size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(std::strerror(errno));
    if (n == 0) Fail("nothing could be written");
    done += static_cast<size_t>(n);
  }
  pending_.clear();
}

void OutputFile::Close() {
  Flush();
  // A file system that writes late (NFS, a full quota) tells at the close.
  if (::close(std::exchange(fd_, -1)) != 0) Refuse(path_, std::strerror(errno));
}

void WriteOutputFile(const std::string& path, std::string_view bytes, const ProtectedFiles& keep) {
  OutputFile out = OutputFile::Open(path, keep);
  out.Write(bytes);
  out.Close();
}

}  // namespace plink
