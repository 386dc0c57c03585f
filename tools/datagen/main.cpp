// datagen OUT_DIR                              writes OUT_DIR/Data and OUT_DIR/assets
// datagen --only JOB [--only JOB ...] OUT_DIR  runs only those jobs ("background 7", "sounds")
// datagen --jobs                               lists the jobs
// datagen --contact-sheets SHEET_DIR [DATA_DIR] renders review sheets of the content
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "tools/datagen/contact_sheet.h"
#include "tools/datagen/content.h"

int main(int argc, char** argv) {
  try {
    if (argc >= 3 && std::string(argv[1]) == "--contact-sheets") {
      std::string data = argc >= 4 ? argv[3] : "Data";
      plink::art::WriteContactSheets(argv[2], data);
      return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--jobs") {
      for (const std::string& name : plink::art::JobNames()) std::printf("%s\n", name.c_str());
      return 0;
    }
    std::vector<std::string> only;
    int arg = 1;
    while (arg + 2 < argc && std::string(argv[arg]) == "--only") {
      only.emplace_back(argv[arg + 1]);
      arg += 2;
    }
    if (arg + 1 != argc || argv[arg][0] == '-') {
      std::fprintf(stderr,
                   "usage: datagen [--only JOB ...] OUT_DIR\n"
                   "       datagen --jobs\n"
                   "       datagen --contact-sheets SHEET_DIR [DATA_DIR]\n");
      return 2;
    }
    // One worker per core; the files are the same whatever the number of workers, since each
    // job writes files of its own.
    const int workers = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    auto start = std::chrono::steady_clock::now();
    plink::art::GenerateAll(argv[arg], workers, only);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: content written to %s in %.1f s by %d workers\n", argv[arg], secs, workers);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "datagen: %s\n", e.what());
    return 1;
  }
}
