// Generating content again gives the very same bytes as the build's copy.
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

// Regenerating everything would take as long as the build's own run, so a few jobs are run
// again that go through every kind of work: a place with its people's frames (the path
// tracer, the film, the placement and the hit areas), the jail (a person in a picture of
// its own) and the sounds. Each job writes its own files, so these must come out as the
// whole run wrote them.
TEST(Content, GeneratingAgainGivesIdenticalFilesAndKeepsTheSaveFile) {
  const fs::path scratch = PLINK_SCRATCH_DIR;
  fs::remove_all(scratch);
  // A player's save file sits in the Data folder; the generator must leave it alone.
  fs::create_directories(scratch / "Data");
  const std::string save = "a player's save\r\n";
  std::ofstream(scratch / "Data" / "l1hs.dat", std::ios::binary) << save;
  const std::string cmd = std::string("\"") + PLINK_DATAGEN +
                          "\" --only 'background 7' --only 'boss 4' --only sounds \"" + scratch.string() +
                          "\" > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(Bytes(scratch / "Data" / "l1hs.dat"), save);
  int compared = 0;
  bool frame = false;
  for (const char* sub : {"Data", "assets"}) {
    if (!fs::exists(scratch / sub)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(scratch / sub)) {
      if (!entry.is_regular_file() || entry.path().filename() == "l1hs.dat") continue;
      const fs::path rel = fs::relative(entry.path(), scratch);
      const fs::path built = fs::path(PLINK_RUNTIME_DIR) / rel;
      ASSERT_TRUE(fs::exists(built)) << rel;
      EXPECT_TRUE(Bytes(entry.path()) == Bytes(built)) << rel << " differs between two runs";
      frame = frame || rel.filename().string().starts_with("l1bg7pt");
      ++compared;
    }
  }
  // The place, its part file and frames, the jail and the eight sounds.
  EXPECT_TRUE(frame);
  EXPECT_GE(compared, 14);
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace plink
