// What decoding the game's pictures costs: every GIF of the Data folder and of the built-in
// assets, read once, then decoded the game's way (the check of its header, then giflib,
// which checks the pixels as it decodes them: one pass over them) and, to compare, with
// SDL_image after the same check; and what measuring them costs, from their bytes (the
// header check alone) and from their files (the picture store, as a headless run loads
// them). One iteration takes them all, one at a time.
//   build/bench/picture_bench [--data DIR]   (default: the Data folder beside the program;
//   the window pictures always come from the program's own assets folder)
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "formats/data_file.h"
#include "foundation/picture_decode.h"

namespace plink {
namespace {

std::string gData;
std::string gAssets;

/// Every GIF's file, in name order.
const std::vector<std::string>& GifFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> paths;
    for (const std::string& folder : {gData + "/graphics", gAssets}) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".gif") paths.push_back(entry.path().string());
      }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
  }();
  return files;
}

/// Every GIF's bytes, in the same order.
const std::vector<std::string>& Gifs() {
  static const std::vector<std::string> gifs = [] {
    std::vector<std::string> bytes;
    bytes.reserve(GifFiles().size());
    for (const std::string& p : GifFiles()) bytes.push_back(ReadDataFile(p, kLargestPictureFile));
    return bytes;
  }();
  return gifs;
}

void SetCounters(benchmark::State& state) {
  size_t bytes = 0;
  for (const std::string& g : Gifs()) bytes += g.size();
  state.counters["pictures"] = static_cast<double>(Gifs().size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_DecodeEveryGifTheGamesWay(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& g : Gifs()) {
      SDL_Surface* s = DecodePicture(CheckPicture(g, "picture"), "picture");
      benchmark::DoNotOptimize(s->pixels);
      SDL_FreeSurface(s);
    }
  }
  SetCounters(state);
}
BENCHMARK(BM_DecodeEveryGifTheGamesWay)->Unit(benchmark::kMillisecond);

void BM_DecodeEveryGifWithSdlImage(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& g : Gifs()) {
      const CheckedPicture c = CheckPicture(g, "picture");
      SDL_Surface* s = IMG_LoadGIF_RW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())));
      benchmark::DoNotOptimize(s->pixels);
      SDL_FreeSurface(s);
    }
  }
  SetCounters(state);
}
BENCHMARK(BM_DecodeEveryGifWithSdlImage)->Unit(benchmark::kMillisecond);

void BM_MeasureEveryGif(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& g : Gifs()) benchmark::DoNotOptimize(CheckPictureHeader(g, "picture").width);
  }
  SetCounters(state);
}
BENCHMARK(BM_MeasureEveryGif)->Unit(benchmark::kMillisecond);

/// A fresh store each time, so every file is opened and measured (the disk's cache warm).
void BM_MeasureEveryGifFromItsFile(benchmark::State& state) {
  for (auto _ : state) {
    PictureStore store({gData, gAssets});
    for (const std::string& f : GifFiles()) benchmark::DoNotOptimize(store.Load(f).width());
  }
  state.counters["pictures"] = static_cast<double>(GifFiles().size());
}
BENCHMARK(BM_MeasureEveryGifFromItsFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plink

int main(int argc, char** argv) { return plink::RunBenchmarks(argc, argv, plink::gData, plink::gAssets); }
