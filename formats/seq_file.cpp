#include "formats/seq_file.h"

#include <fcntl.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here only
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "formats/data_file.h"

namespace plink {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string ErrnoText() { return std::strerror(errno); }

/// How the program runs (a player's game or a headless replay), set once at start-up.
WriteDurability gDurability = WriteDurability::Synced;

struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

/// "" for a regular file, otherwise why it is not one.
std::string NotARegularFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ErrnoText();
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return "";
}

/// Creates a file beside `path` that no other writer has: O_EXCL never opens a file that
/// is already there, nor follows a link planted under the name. The name carries the
/// process number, and a writer that finds it taken (another thread, a crashed run) takes
/// the next one. Returns the descriptor, or -1 with errno set; `name` is the last name tried.
int CreateBeside(const std::string& path, std::string& name) {
  const std::string stem = path + "." + std::to_string(::getpid()) + "-";
  for (int n = 0; n < 1000; ++n) {
    name = stem + std::to_string(n) + ".new";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

/// Writes all of `text` to `fd`: "" when done, else why not.
std::string WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErrnoText();
    if (n == 0) return "nothing written";
    done += static_cast<size_t>(n);
  }
  return "";
}

/// Writes all of `text`, flushes it to the disk when the durability asks for it and closes
/// `fd`; FileError naming `name` when any of that fails (the descriptor is closed anyway).
void WriteFlushClose(int fd, const std::string& text, const std::string& name) {
  if (const std::string why = WriteAll(fd, text); !why.empty()) {
    ::close(fd);
    throw FileError(FileError::Kind::WriteFailed, name + ": " + why);
  }
  const bool synced = gDurability == WriteDurability::Unsynced || ::fsync(fd) == 0;
  const std::string syncError = synced ? "" : ErrnoText();
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    throw FileError(FileError::Kind::WriteFailed, name + ": " + (synced ? ErrnoText() : syncError));
  }
}

/// Writes `text` into a file without a name in the folder of `path` (O_TMPFILE) and only
/// names it, beside `path`, once it is whole: a crash before then leaves nothing behind.
/// False when the file system has no such files (or no /proc to name one by): the caller
/// then writes a named one.
bool WriteUnnamed(const std::string& path, const std::string& text, std::string& temp) {
#ifdef O_TMPFILE
  const int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  if (const std::string why = WriteAll(fd, text); !why.empty()) {
    ::close(fd);
    throw FileError(FileError::Kind::WriteFailed, path + ": " + why);
  }
  if (gDurability == WriteDurability::Synced && ::fsync(fd) != 0) {
    const std::string why = ErrnoText();
    ::close(fd);
    throw FileError(FileError::Kind::WriteFailed, path + ": " + why);
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const std::string stem = path + "." + std::to_string(::getpid()) + "-";
  for (int n = 0; n < 1000; ++n) {
    temp = stem + std::to_string(n) + ".new";
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      if (::close(fd) != 0) {
        const std::string why = ErrnoText();
        ::unlink(temp.c_str());
        throw FileError(FileError::Kind::WriteFailed, temp + ": " + why);
      }
      return true;
    }
    if (errno != EEXIST) break;
  }
  ::close(fd);
  return false;
#else
  (void)path;
  (void)text;
  (void)temp;
  return false;
#endif
}

/// The same through a file created under its temporary name.
void WriteNamed(const std::string& path, const std::string& text, std::string& temp) {
  const int fd = CreateBeside(path, temp);
  if (fd < 0) throw FileError(FileError::Kind::WriteFailed, path + ": " + ErrnoText());
  try {
    WriteFlushClose(fd, text, temp);
  } catch (const FileError&) {
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace

SeqReader::SeqReader(std::string contents, std::string name) : text_(std::move(contents)), name_(std::move(name)) {}

SeqReader SeqReader::Open(const std::string& path) { return SeqReader(ReadDataFile(path, kLargestTextDataFile), path); }

std::string SeqReader::ReadString() {
  if (AtEnd()) throw FileError(FileError::Kind::EndOfFile, name_ + ": ends too soon");
  const size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') {
    ++pos_;
  }
  std::string_view field(text_.data() + start, pos_ - start);
  if (pos_ < text_.size()) {
    const char end = text_[pos_++];
    if (end == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return std::string(Trim(field));
}

bool ParseWholeNumber(std::string_view text, int64_t& value) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

int64_t SeqReader::ReadNumber() {
  const std::string field = ReadString();
  int64_t value = 0;
  if (!ParseWholeNumber(field, value)) {
    throw FileError(FileError::Kind::NotANumber, name_ + ": \"" + field + "\" is not a number");
  }
  return value;
}

int16_t SeqReader::ReadInteger() {
  const int64_t value = ReadNumber();
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
    throw FileError(FileError::Kind::Overflow, name_ + ": " + std::to_string(value) + " is too large");
  }
  return static_cast<int16_t>(value);
}

void SeqWriter::Write(std::string_view text) {
  text_.append(text);
  text_.append("\r\n");
}

void SeqWriter::WriteNumber(int64_t number) {
  if (number >= 0) text_.push_back(' ');
  text_.append(std::to_string(number));
  text_.append(" \r\n");
}

void SetWriteDurability(WriteDurability durability) { gDurability = durability; }

void SeqWriter::SaveAtomically(const std::string& path) const {
  // A file in the way that cannot be read is not ours to replace (another user's table,
  // a folder): it stays as it is.
  if (const int old = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); old >= 0) {
    const FileCloser closer{old};
    if (std::string why = NotARegularFile(old); !why.empty()) {
      throw FileError(FileError::Kind::Unreadable, path + ": " + why);
    }
  } else if (errno != ENOENT) {
    throw FileError(FileError::Kind::Unreadable, path + ": " + ErrnoText());
  }

  std::string temp;
  if (!WriteUnnamed(path, text_, temp)) WriteNamed(path, text_, temp);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temp.c_str());
    throw FileError(FileError::Kind::WriteFailed, path + ": " + why);
  }
  // The rename itself is only kept once the folder is on the disk too.
  if (gDurability == WriteDurability::Synced) {
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
      ::fsync(folder);
      ::close(folder);
    }
  }
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1) + ".";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // NAME.<pid>-<n>.new, as CreateBeside names them.
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".new") != 0) {
      continue;
    }
    const std::string_view middle = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    const size_t dash = middle.find('-');
    int64_t pid = 0, n = 0;
    if (dash == std::string_view::npos || !ParseWholeNumber(middle.substr(0, dash), pid) ||
        !ParseWholeNumber(middle.substr(dash + 1), n) || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
      continue;
    }
    // A writer that is still running may be about to rename its file; a finished one never will.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace plink
