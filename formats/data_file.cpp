#include "formats/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plink {

namespace {

std::string TooLargeText(const std::string& path, size_t largest) {
  return path + ": larger than " + std::to_string(largest) + " bytes, more than any file of its kind";
}

/// Reads up to `count` bytes of the file; with `count` past `largest` it reads the whole file.
std::string Read(const std::string& path, size_t largest, size_t count) {
  // Non-blocking, so a pipe in the file's place is refused instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const bool missing = errno == ENOENT;
    throw FileError(missing ? FileError::Kind::Missing : FileError::Kind::OpenFailed,
                    path + ": " + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } const closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw FileError(FileError::Kind::OpenFailed, path + ": " + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) throw FileError(FileError::Kind::OpenFailed, path + ": " + std::strerror(EISDIR));
  if (!S_ISREG(info.st_mode)) throw FileError(FileError::Kind::OpenFailed, path + ": not a regular file");
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > largest) {
    throw FileError(FileError::Kind::TooLarge, TooLargeText(path, largest));
  }
  // Room for one byte more than the size said, which tells a file that grew while it was read.
  std::string all(std::min(static_cast<size_t>(info.st_size) + 1, count), '\0');
  size_t done = 0;
  for (;;) {
    if (done > largest) throw FileError(FileError::Kind::TooLarge, TooLargeText(path, largest));
    if (done == count) break;
    if (done == all.size()) all.resize(std::min({largest + 1, all.size() * 2, count}));
    const ssize_t n = ::read(fd, all.data() + done, all.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(FileError::Kind::OpenFailed, path + ": " + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  all.resize(done);
  return all;
}

}  // namespace

std::string ReadDataFile(const std::string& path, size_t largest) { return Read(path, largest, largest + 1); }

std::string ReadDataFileStart(const std::string& path, size_t largest, size_t count) {
  return Read(path, largest, std::min(count, largest + 1));
}

}  // namespace plink
