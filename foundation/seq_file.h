// The sequential text file the game keeps its data in: one value per line, CRLF line
// ends, read back field by field. The save file and the scene part files both use it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace plink {

/// Why reading or writing a data file failed.
class FileError : public std::runtime_error {
 public:
  /// Unreadable: a write found a file in its place that it cannot read, and left it alone.
  /// TooLarge: a file larger than any of its kind, refused by its size before it is read.
  enum class Kind { OpenFailed, Missing, EndOfFile, NotANumber, Overflow, WriteFailed, Unreadable, TooLarge };
  FileError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

/// Reads fields in order. A field ends at a comma or a line end (CRLF, LF or CR) and the
/// spaces and tabs around it are dropped, so a comma inside a value splits it in two.
class SeqReader {
 public:
  explicit SeqReader(std::string contents, std::string name = "");
  /// Reads the whole file; a missing file is FileError::Kind::Missing, anything else that
  /// cannot be read (no permission, a folder, a pipe or a device) is OpenFailed, and a file
  /// larger than kLargestTextDataFile (data_file.h) is TooLarge.
  static SeqReader Open(const std::string& path);

  std::string ReadString();
  /// A 16-bit signed integer; anything else is NotANumber or Overflow.
  int16_t ReadInteger();
  /// A whole number of any size the game keeps (scores).
  int64_t ReadNumber();
  bool AtEnd() const { return pos_ >= text_.size(); }
  /// The whole text, as it was read.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::string name_;
  size_t pos_ = 0;
};

/// Parses a whole decimal number with an optional sign; false when it is not one.
bool ParseWholeNumber(std::string_view text, int64_t& value);

/// Whether a finished write is flushed to the disk (fsync) before the rename puts it in
/// place. A player's game always is, so a power cut after a save never loses it. A headless
/// replay, whose files no player keeps, leaves the flushing to the system: a game that ends
/// twenty times in ten minutes of replay would otherwise wait on the disk eighty times.
/// Either way the file is replaced by a rename, whole or not at all.
enum class WriteDurability { Synced, Unsynced };
/// Set once by the program before anything is written; Synced until then.
void SetWriteDurability(WriteDurability durability);

/// Removes the temporary files that SaveAtomically left beside `path` in runs that ended
/// before their rename (a crash, a power cut): those whose process is gone.
void RemoveStaleTemporaries(const std::string& path);

/// Collects lines and writes them out in one go.
class SeqWriter {
 public:
  SeqWriter() = default;
  /// Starts from lines already written (each with its line end).
  explicit SeqWriter(std::string lines) : text_(std::move(lines)) {}
  /// A text value, unchanged, and a line end.
  void Write(std::string_view text);
  /// A number: a space where a minus sign would stand, the digits, a space behind.
  void WriteNumber(int64_t number);
  const std::string& contents() const { return text_; }
  /// Writes the file through a temporary file in the same folder and a rename, so a
  /// crash or a full disk leaves either the old file or the new one, never half of one.
  /// Each write has a temporary file of its own, so writers running at the same time do
  /// not trip over each other: the last complete write wins. Where the file system allows,
  /// the temporary file has no name until it is whole, so a crash while writing leaves
  /// nothing behind; a synced write flushes the folder after the rename too. A file in the
  /// way that this program cannot read is left as it is (FileError::Kind::Unreadable).
  void SaveAtomically(const std::string& path) const;

 private:
  std::string text_;
};

}  // namespace plink
