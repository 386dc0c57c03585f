// Reading a whole file from the Data folder (or anywhere a player can put one): only a
// regular file of bounded size, opened so that nothing ever waits on it.
#pragma once

#include <cstddef>
#include <string>

#include "formats/seq_file.h"

namespace plink {

/// The largest save file or scene part file: a few hundred bytes in a real one.
inline constexpr size_t kLargestTextDataFile = size_t{1} << 20;

/// The bytes of the file at `path`. A missing file is FileError::Kind::Missing; a pipe, a
/// device, a folder or a file that cannot be opened is OpenFailed; a file larger than
/// `largest` bytes is TooLarge, refused by its size before anything is read (and a file
/// that grows past it while it is read is refused too). Messages read "PATH: reason".
std::string ReadDataFile(const std::string& path, size_t largest);

/// The first `count` bytes of the same file (all of it when it is shorter), opened and
/// checked as ReadDataFile does: for a reader that needs only the start, such as a
/// picture's header.
std::string ReadDataFileStart(const std::string& path, size_t largest, size_t count);

}  // namespace plink
