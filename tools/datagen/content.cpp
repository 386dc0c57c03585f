#include "tools/datagen/content.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "formats/data_names.h"
#include "tools/datagen/boss_art.h"
#include "tools/datagen/hud_art.h"
#include "tools/datagen/output.h"
#include "tools/datagen/part_placement.h"
#include "tools/datagen/sounds.h"
#include "tools/datagen/ui_art.h"

namespace plink::art {
namespace {

// One background: its picture, then every scene part standing in it.
void WriteBackground(int number, const OutputDirs& out, const People& people) {
  DevelopedPlace dp = DevelopPlace(number, &people);
  SavePixelsGif(out.graphics + data_names::Background(number), dp.render.width, dp.render.height, dp.pixels);
  for (const MadePart& part : MakeBackgroundParts(dp, number)) {
    for (const FramePicture& pic : part.pictures)
      SavePixelsGif(out.graphics + pic.name, pic.width, pic.height, pic.argb);
    WriteFileBytes(out.data + part.file.data_name, FormatScenePart(part.file));
  }
}

struct Job {
  std::string name;
  std::function<void()> run;
};

// Every job, the busiest backgrounds first, so that the workers finish together. The
// people are read only when a job needs them.
std::vector<Job> Jobs(const OutputDirs& out, const PeopleSource& people) {
  std::vector<Job> jobs;
  for (int n : {16, 8, 10, 13, 1, 14, 2, 3, 5, 6, 12, 4, 9, 11, 15, 7})
    jobs.push_back({"background " + std::to_string(n), [n, &out, people] { WriteBackground(n, out, people()); }});
  auto add = [&jobs](const std::string& kind, std::vector<std::function<void()>> tasks) {
    for (size_t i = 0; i < tasks.size(); ++i) jobs.push_back({kind + " " + std::to_string(i + 1), std::move(tasks[i])});
  };
  add("boss", BossTasks(out, people));
  add("ui", UiTasks(out));
  add("hud", HudTasks(out, people));
  jobs.push_back({"sounds", [&out] { WriteSounds(out.data); }});
  return jobs;
}

}  // namespace

std::vector<std::string> JobNames() {
  const OutputDirs none{};
  std::vector<std::string> names;
  for (const Job& j : Jobs(none, {})) names.push_back(j.name);
  return names;
}

void GenerateAll(const std::string& root, int threads, const std::vector<std::string>& only) {
  const OutputDirs out = MakeOutputDirs(root);
  // The people are read and fitted once, before the workers start; every job shares them.
  const People people(PeopleFolder());
  std::vector<std::function<void()>> tasks;
  std::vector<std::string> unknown = only;
  for (Job& j : Jobs(out, [&people]() -> const People& { return people; })) {
    if (!only.empty() && std::find(only.begin(), only.end(), j.name) == only.end()) continue;
    std::erase(unknown, j.name);
    tasks.push_back(std::move(j.run));
  }
  if (!unknown.empty()) throw std::runtime_error("no job named \"" + unknown.front() + "\"");

  std::atomic<size_t> next{0};
  std::mutex failure_lock;
  std::string failures;
  size_t done = 0;
  const auto start = std::chrono::steady_clock::now();
  auto worker = [&] {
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
  for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace plink::art
