// Generating the content again gives the very same bytes as the build's copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plink {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Content, GeneratingAgainGivesIdenticalFilesAndKeepsTheSaveFile) {
  const fs::path scratch = PLINK_SCRATCH_DIR;
  fs::remove_all(scratch);
  // A player's save file sits in the Data folder; the generator must leave it alone.
  fs::create_directories(scratch / "Data");
  const std::string save = "a player's save\r\n";
  std::ofstream(scratch / "Data" / "l1hs.dat", std::ios::binary) << save;
  const std::string cmd = std::string("\"") + PLINK_DATAGEN + "\" \"" + scratch.string() + "\" > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(Bytes(scratch / "Data" / "l1hs.dat"), save);
  int compared = 0;
  for (const char* sub : {"Data", "assets"}) {
    for (const auto& entry : fs::recursive_directory_iterator(scratch / sub)) {
      if (!entry.is_regular_file() || entry.path().filename() == "l1hs.dat") continue;
      const fs::path rel = fs::relative(entry.path(), scratch);
      const fs::path built = fs::path(PLINK_RUNTIME_DIR) / rel;
      ASSERT_TRUE(fs::exists(built)) << rel;
      EXPECT_TRUE(Bytes(entry.path()) == Bytes(built)) << rel << " differs between two runs";
      ++compared;
    }
  }
  EXPECT_GT(compared, 500);
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace plink
