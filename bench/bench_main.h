// The benchmarks' own main: the Data and assets folders beside the build's program (or the
// Data folder given by --data DIR), then Google Benchmark's usual command line.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace plink {

inline int RunBenchmarks(int argc, char** argv, std::string& data, std::string& assets) {
  const auto programFolder = std::filesystem::path(argv[0]).parent_path().parent_path();
  data = (programFolder / "Data").string();
  assets = (programFolder / "assets").string();
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--data") data = argv[i + 1];
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

}  // namespace plink
