// The files the program writes for the player on request (a recording, a screenshot, a
// state dump): opened without ever waiting, every write and the close checked.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/protected_files.h"

namespace plink {

/// An output file that cannot be opened or written: "Cannot write PATH: reason".
class OutputError : public std::runtime_error {
 public:
  OutputError(const std::string& path, const std::string& reason)
      : std::runtime_error("Cannot write " + path + ": " + reason), reason_(reason) {}
  /// The reason alone, without the path.
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
};

class OutputFile {
 public:
  /// Opens `path` for writing. A pipe without a reader is refused at once instead of
  /// waited on, and so is a folder or a socket; a device (/dev/null) and a pipe that has a
  /// reader are written as they are. A regular file is emptied, but only once it is known
  /// not to be one of `keep` (the files the run reads: the input file of a replay, the save
  /// file, the Data folder's; by device and inode, so that no link or second name gets
  /// past). Throws OutputError.
  static OutputFile Open(const std::string& path, const ProtectedFiles& keep = {});
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  /// Closes without a word: call Close to learn whether everything was written.
  ~OutputFile();

  /// Adds bytes; they are written once enough have gathered, or at Flush. Throws
  /// OutputError when the writing fails (a full disk, /dev/full).
  void Write(std::string_view bytes);
  void Flush();
  /// Writes what is left and closes; throws OutputError. Nothing is written after it.
  void Close();
  const std::string& path() const { return path_; }

 private:
  OutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  [[noreturn]] void Fail(const std::string& why);

  int fd_ = -1;
  std::string path_;
  std::string pending_;
};

/// Writes the whole of `bytes` to `path` through an OutputFile; throws OutputError.
void WriteOutputFile(const std::string& path, std::string_view bytes, const ProtectedFiles& keep = {});

}  // namespace plink
