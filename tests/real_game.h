// Games on the generated Data folder, started the way a player starts them: through the
// title window's intro, its start prompt and a mode button.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless_driver.h"
#include "app/input_script.h"
#include "app/session.h"
#include "tests/test_support.h"

namespace plink::test {

/// A test that plays on the generated Data folder: skipped, saying why, in a build without one.
class RealDataTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!kGeneratedData) GTEST_SKIP() << kNoGeneratedData;
  }
};

/// The generated content beside the program, copied so that the save file is the test's own.
inline Folders RealData(const std::filesystem::path& root) {
  const std::filesystem::path built = PLINK_RUNTIME_DIR;
  const auto data = root / "Data";
  std::filesystem::create_directories(data);
  std::filesystem::create_directory_symlink(built / "Data" / "graphics", data / "graphics");
  for (const auto& entry : std::filesystem::directory_iterator(built / "Data")) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "l1hs.dat") std::filesystem::copy_file(entry.path(), data / name);
  }
  return {data.string(), (built / "assets").string()};
}

/// Past the intro and the start prompt to mode button `button` (0 Training, 1 Normal,
/// 2 Remix), opened and clicked.
inline std::vector<InputEvent> ChooseMode(int button) {
  const int x = 42 + 152 * button + 50;  // the buttons stand 152 pixels apart from x 42
  return ParseInputScript("0 move 10 10\n100 click 400 260\n200 click 404 420\n300 move " + std::to_string(x) +
                          " 380\n1000 click " + std::to_string(x) + " 380\n");
}

/// Plays ChooseMode(button) into the program at its own times, then lets the launch finish.
inline void LaunchFromModeSelect(HeadlessDriver& driver, int button) {
  for (const InputEvent& e : ChooseMode(button)) {
    driver.Advance(e.time - driver.Now());
    driver.session().Deliver(e);
  }
  driver.Advance(10);
}

/// Where screenshots for a person to look at go: $PLINK_SHOTS (else /tmp/plinkerton-shots),
/// made if missing.
inline std::filesystem::path ShotsFolder(const std::string& sub = "") {
  const char* env = std::getenv("PLINK_SHOTS");
  std::filesystem::path out = std::filesystem::path(env != nullptr ? env : "/tmp/plinkerton-shots") / sub;
  std::filesystem::create_directories(out);
  return out;
}

/// Writes a recorded game to tests/replays/`name`, under a comment saying what it plays.
inline void WriteRecording(const std::string& name, const std::string& comment, const std::string& input) {
  std::ofstream out(std::filesystem::path(PLINK_SOURCE_DIR) / "tests" / "replays" / name);
  out << comment << input;
}

}  // namespace plink::test
