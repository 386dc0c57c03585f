#include "foundation/seq_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

namespace plink {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

SeqReader::SeqReader(std::string contents, std::string name)
    : text_(std::move(contents)), name_(std::move(name)) {}

SeqReader SeqReader::Open(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const bool missing = errno == ENOENT;
    throw FileError(missing ? FileError::Kind::Missing : FileError::Kind::OpenFailed,
                    path + ": " + ErrnoText());
  }
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) throw FileError(FileError::Kind::OpenFailed, path + ": read error");
  return SeqReader(std::move(all).str(), path);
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

void SeqWriter::SaveAtomically(const std::string& path) const {
  const std::string temp = path + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(FileError::Kind::WriteFailed, temp + ": " + ErrnoText());
  size_t done = 0;
  while (done < text_.size()) {
    const ssize_t n = ::write(fd, text_.data() + done, text_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = ErrnoText();
      ::close(fd);
      ::unlink(temp.c_str());
      throw FileError(FileError::Kind::WriteFailed, temp + ": " + why);
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) {
    const std::string why = ErrnoText();
    ::unlink(temp.c_str());
    throw FileError(FileError::Kind::WriteFailed, temp + ": " + why);
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = ErrnoText();
    ::unlink(temp.c_str());
    throw FileError(FileError::Kind::WriteFailed, path + ": " + why);
  }
}

}  // namespace plink
