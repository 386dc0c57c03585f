/*
 * Checks how SeqReader splits text into fields and reads numbers, and how SeqWriter lays them out.
 * ReadInteger accepts only the 16-bit range, while ReadNumber accepts the wider values a score
 * needs. SaveAtomically replaces a file and leaves no temporary file behind. Each failure is
 * reported as a FileError with its kind.
 */
#include "formats/seq_file.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

#include <filesystem>
#include <fstream>

namespace plink {
namespace {

TEST(SeqReader, FieldsEndAtCommasAndLineEnds) {
  // Spaces around a field are trimmed. A comma, CRLF, bare LF or bare CR each end a field, and the
  // last field needs no ending.
  SeqReader r("  Plinkerton Data  \r\nhello, world\r\n\r\nlast\nbare cr\rend");
  EXPECT_EQ(r.ReadString(), "Plinkerton Data");
  EXPECT_EQ(r.ReadString(), "hello");
  EXPECT_EQ(r.ReadString(), "world");
  EXPECT_EQ(r.ReadString(), "");  // an empty line is an empty field
  EXPECT_EQ(r.ReadString(), "last");
  EXPECT_EQ(r.ReadString(), "bare cr");
  EXPECT_EQ(r.ReadString(), "end");
  EXPECT_TRUE(r.AtEnd());
  // Reading past the end throws instead of returning an empty field.
  EXPECT_THROW(r.ReadString(), FileError);
}

TEST(SeqReader, NumbersAndTheirErrors) {
  struct Case {
    const char* text;
    bool ok16;
    int64_t value;
    FileError::Kind error;
  };
  // 32767 and -32768 are the limits of ReadInteger; 32768 is just past them. An empty field,
  // trailing letters, a decimal point or a space after the sign are not numbers at all.
  const Case cases[] = {
      {" 10000 ", true, 10000, {}},
      {"-32768", true, -32768, {}},
      {"+7", true, 7, {}},
      {"32767", true, 32767, {}},
      {"32768", false, 32768, FileError::Kind::Overflow},
      {" 5000000000 ", false, 5000000000LL, FileError::Kind::Overflow},
      {"", false, 0, FileError::Kind::NotANumber},
      {"12abc", false, 0, FileError::Kind::NotANumber},
      {"1.5", false, 0, FileError::Kind::NotANumber},
      {"- 3", false, 0, FileError::Kind::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SeqReader r(std::string(c.text) + "\r\n");
    if (c.ok16) {
      EXPECT_EQ(r.ReadInteger(), c.value);
      continue;
    }
    try {
      r.ReadInteger();
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.kind(), c.error);
    }
    // Only a number that overflows is read again, this time with ReadNumber, since that value is
    // still well formed.
    if (c.error == FileError::Kind::Overflow) {
      SeqReader wide(std::string(c.text) + "\r\n");
      EXPECT_EQ(wide.ReadNumber(), c.value);  // fits a score
    }
  }
}

TEST(SeqWriter, WritesTextAndSignSpacedNumbers) {
  SeqWriter w;
  w.Write("Plinkerton");
  w.WriteNumber(10000);
  w.WriteNumber(-5);
  w.WriteNumber(0);
  w.Write("");
  // Each value ends with CRLF. A number gets a trailing space, plus a leading space in place of a
  // sign when it is not negative.
  EXPECT_EQ(w.contents(), "Plinkerton\r\n 10000 \r\n-5 \r\n 0 \r\n\r\n");

  SeqReader back(w.contents());
  EXPECT_EQ(back.ReadString(), "Plinkerton");
  EXPECT_EQ(back.ReadNumber(), 10000);
  EXPECT_EQ(back.ReadInteger(), -5);
  EXPECT_EQ(back.ReadInteger(), 0);
  EXPECT_EQ(back.ReadString(), "");
}

TEST(SeqWriter, SavesAtomicallyAndReportsFailure) {
  namespace fs = std::filesystem;
  const fs::path dir = plink::test::ScratchFolder();
  const std::string path = (dir / "f.dat").string();
  {
    std::ofstream old(path);
    old << "old";
  }
  SeqWriter w;
  w.Write("new");
  w.SaveAtomically(path);
  EXPECT_EQ(SeqReader::Open(path).ReadString(), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left

  try {
    // The parent folder does not exist, so the write cannot start and is reported as WriteFailed.
    w.SaveAtomically((dir / "no such folder" / "f.dat").string());
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::WriteFailed);
  }
  try {
    SeqReader::Open((dir / "absent.dat").string());
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.kind(), FileError::Kind::Missing);
  }
}

}  // namespace
}  // namespace plink
