#include "foundation/seq_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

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

}  // namespace

SeqReader::SeqReader(std::string contents, std::string name)
    : text_(std::move(contents)), name_(std::move(name)) {}

SeqReader SeqReader::Open(const std::string& path) {
  // Non-blocking, so a pipe in the file's place is refused instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const bool missing = errno == ENOENT;
    throw FileError(missing ? FileError::Kind::Missing : FileError::Kind::OpenFailed, path + ": " + ErrnoText());
  }
  const FileCloser closer{fd};
  if (std::string why = NotARegularFile(fd); !why.empty()) {
    throw FileError(FileError::Kind::OpenFailed, path + ": " + why);
  }
  std::string all;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(FileError::Kind::OpenFailed, path + ": " + ErrnoText());
    if (n == 0) break;
    all.append(buffer, static_cast<size_t>(n));
  }
  return SeqReader(std::move(all), path);
}

std::string SeqReader::ReadString() {
  if (AtEnd()) throw FileError(FileError::Kind::EndOfFile, name_ + ": ends too soon");
  const size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' &&
         text_[pos_] != '\n') {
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
  const int fd = CreateBeside(path, temp);
  if (fd < 0) throw FileError(FileError::Kind::WriteFailed, temp + ": " + ErrnoText());
  auto fail = [&temp](const std::string& why) {
    ::unlink(temp.c_str());
    return FileError(FileError::Kind::WriteFailed, temp + ": " + why);
  };
  size_t done = 0;
  while (done < text_.size()) {
    const ssize_t n = ::write(fd, text_.data() + done, text_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = n < 0 ? ErrnoText() : "nothing written";
      ::close(fd);
      throw fail(why);
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = gDurability == WriteDurability::Unsynced || ::fsync(fd) == 0;
  const std::string syncError = synced ? "" : ErrnoText();
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) throw fail(synced ? ErrnoText() : syncError);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temp.c_str());
    throw FileError(FileError::Kind::WriteFailed, path + ": " + why);
  }
}

}  // namespace plink
