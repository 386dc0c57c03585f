// datagen OUT_DIR                              writes OUT_DIR/Data and OUT_DIR/assets
// datagen --contact-sheets SHEET_DIR [DATA_DIR] renders review sheets of the content
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include "tools/datagen/contact_sheet.h"
#include "tools/datagen/content.h"

int main(int argc, char** argv) {
  try {
    if (argc >= 3 && std::string(argv[1]) == "--contact-sheets") {
      std::string data = argc >= 4 ? argv[3] : "Data";
      plink::art::WriteContactSheets(argv[2], data);
      return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
      std::fprintf(stderr,
                   "usage: datagen OUT_DIR\n"
                   "       datagen --contact-sheets SHEET_DIR [DATA_DIR]\n");
      return 2;
    }
    auto start = std::chrono::steady_clock::now();
    // One worker per core; the output does not depend on how many there are.
    const unsigned cores = std::thread::hardware_concurrency();
    plink::art::GenerateAll(argv[1], cores > 0 ? int(cores) : 2);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: content written to %s in %.1f s\n", argv[1], secs);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
}
