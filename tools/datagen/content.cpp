/*
 * Builds every generated file by turning each piece of work into a job and running the jobs on a
 * small pool of threads. GenerateAll puts the sixteen background jobs, the boss, UI and HUD jobs
 * and the sounds job into one list. Workers take jobs by index from a shared atomic counter, so
 * each job runs once. A failing job does not stop the others: its message is added to a shared
 * string under a mutex, and the run throws only after every worker has finished.
 */
#include "tools/datagen/content.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/data_names.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/hud_art.h"
#include "tools/datagen/output.h"
#include "tools/datagen/part_placement.h"
#include "tools/datagen/sounds.h"
#include "tools/datagen/ui_art.h"

namespace plink::art {
namespace {

// One background: its picture, then every scene part standing in it.
void WriteBackground(int number, const OutputDirs& out) {
  // The background is rendered once, and its pixels serve both the saved picture and the scene
  // parts cut from it.
  DevelopedPlace dp = DevelopPlace(number);
  SavePixelsGif(out.graphics + data_names::Background(number), dp.render.width, dp.render.height, dp.pixels);
  for (const MadePart& part : MakeBackgroundParts(dp, number)) {
    for (const FramePicture& pic : part.pictures)
      SavePixelsGif(out.graphics + pic.name, pic.width, pic.height, pic.argb);
    WriteFileBytes(out.data + part.file.data_name, FormatScenePart(part.file));
  }
}

}  // namespace

void GenerateAll(const std::string& root, int threads) {
  const OutputDirs out = MakeOutputDirs(root);
  std::vector<std::function<void()>> tasks;
  // The busiest backgrounds first, so that the workers finish together.
  for (int n : {16, 8, 10, 13, 1, 14, 2, 3, 5, 6, 12, 4, 9, 11, 15, 7})
    tasks.emplace_back([n, &out] { WriteBackground(n, out); });
  for (auto& t : BossTasks(out)) tasks.push_back(std::move(t));
  for (auto& t : UiTasks(out)) tasks.push_back(std::move(t));
  for (auto& t : HudTasks(out)) tasks.push_back(std::move(t));
  tasks.emplace_back([&out] { WriteSounds(out.data); });

  // next hands out job indexes without a lock; done and failures are shared too, and are only
  // touched under failure_lock.
  std::atomic<size_t> next{0};
  std::mutex failure_lock;
  std::string failures;
  size_t done = 0;
  const auto start = std::chrono::steady_clock::now();
  auto worker = [&] {
    // Each post-increment yields a distinct index, so no job runs twice; once the index passes the
    // end the worker stops, and extra increments past the size do no harm.
    for (size_t i = next++; i < tasks.size(); i = next++) {
      try {
        tasks[i]();
      } catch (const std::exception& e) {
        // Every failing job is reported, not just the first.
        std::lock_guard<std::mutex> lock(failure_lock);
        failures += std::string(failures.empty() ? "" : "\n") + e.what();
      }
      // The renders take a while: say how far it has got.
      std::lock_guard<std::mutex> lock(failure_lock);
      const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::printf("datagen: %zu of %zu jobs done (%.0f s)\n", ++done, tasks.size(), secs);
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  // The calling thread is itself a worker, so `threads` counts it: 4 starts three extra threads,
  // and 0 or a negative value runs every job on the caller alone.
  for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  // This runs only after every join, so no worker can still be appending to failures.
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace plink::art
