/*
 * Creates the generator's output folders and writes finished bytes and pictures into them.
 */
#include "tools/datagen/output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "formats/data_names.h"
#include "tools/datagen/gif_file.h"

namespace plink::art {

OutputDirs MakeOutputDirs(const std::string& root) {
  // create_directories also makes Data/ as the parent of graphics and leaves existing files in
  // place.
  OutputDirs d{root + "/Data/", root + "/Data/" + std::string(data_names::kGraphics), root + "/assets/"};
  std::filesystem::create_directories(d.graphics);
  std::filesystem::create_directories(d.assets);
  return d;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  // The stream state is checked after the write, so a failure to open or a failure to write both
  // throw.
  if (!out) throw std::runtime_error(path + ": cannot write");
}

void SavePixelsGif(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
  // The buffer is passed on as is, so it must hold width × height pixels.
  WriteGif(path, width, height, argb.data());
}

}  // namespace plink::art
