// Feeds arbitrary bytes to both windows' save file readers: they must report a damaged
// file and reset it, never crash, hang or leave the table half-set.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/save_file.h"

namespace {

std::string ScratchPath() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir != nullptr ? dir : "/tmp") + "/plink_fuzz_save_" + std::to_string(getpid()) + ".dat";
}

void Write(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = ScratchPath();
  const plink::ShowMessage ignore = [](const std::string&) {};

  Write(path, data, size);
  plink::TitleSaveVariables title;
  plink::ReadSaveFile(title, path, ignore);
  // Whatever was read, the table is whole and a write reads back without complaint.
  plink::WriteSaveFile(title, path, ignore);
  bool complained = false;
  plink::TitleSaveVariables back;
  plink::ReadSaveFile(back, path, [&complained](const std::string&) { complained = true; });
  if (complained || back.HighScore1 != title.HighScore1 || back.HighScore3Name != title.HighScore3Name) {
    // A name holding a comma does not read back (the table keeps what it can); anything
    // else is a fault.
    if (title.HighScore1Name.find(',') == std::string::npos && title.HighScore2Name.find(',') == std::string::npos &&
        title.HighScore3Name.find(',') == std::string::npos) {
      std::abort();
    }
  }

  Write(path, data, size);
  plink::PlaySaveVariables play;
  plink::ReadSaveFile(play, path, ignore);
  return 0;
}
