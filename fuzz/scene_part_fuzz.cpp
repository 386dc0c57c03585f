// Feeds arbitrary bytes to the play window as a scene part file: the slot reader and the
// hit-data reader must take it or report it as damaged (a message, the program's end),
// never crash or read out of bounds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/headless_platform.h"
#include "foundation/environment.h"
#include "play/main_window.h"

namespace {

struct World {
  World() {
    const char* tmp = std::getenv("TMPDIR");
    root = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / ("plink_fuzz_scene_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Data" / "graphics");
    std::filesystem::create_directories(root / "assets");
  }
  std::filesystem::path root;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size == 0) return 0;
  const int frame = data[0] % 4;
  {
    std::ofstream out(world.root / "Data" / "l1bg1pt1.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  }
  plink::HeadlessPlatform platform;
  plink::Environment env(platform, (world.root / "Data").string(), (world.root / "assets").string());
  plink::MainWindow w(env);
  w.game().State().DataFolder = env.DataFolder();
  w.game().State().PlayState = plink::PlayState::Playing;
  try {
    w.game().State().HitDataFile = "l1bg1pt1.dat";
    w.game().State().HitDataFrame = static_cast<int16_t>(frame);
    w.LoadTempData();
    w.game().State().BackgroundNumber = 1;
    w.game().State().PartsInBackground = 11;
    w.game().State().PartNumber = 1;
    w.game().State().NextSlot = 0;
    w.LoadScenePart();  // the slot reader; its pictures do not exist, which ends it too
  } catch (const plink::ProgramEnded&) {
  } catch (const std::exception&) {
  }
  return 0;
}
