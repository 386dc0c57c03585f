// Plays the game's sounds through the game's own sound player (SdlPlatform), cut short the
// way the game cuts them: the chainsaw started again on every guy tick of a Normal game
// (525 ms) and of Remix (425 ms), then bursts of shots. scripts/measure_sounds.sh records
// what the sound server plays and looks for gaps and clicks where a sound is cut.
//   sound_cuts DATA_FOLDER
// Prints, per sound started, the monotonic time (seconds, as Python's time.monotonic) and
// the sound's name.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/sdl_platform.h"

namespace {

struct Start {
  double at;  ///< seconds from the first sound
  const char* name;
};

std::vector<Start> Schedule() {
  std::vector<Start> plan;
  double at = 0;
  // Before each run a short sound opens the device, so that the run's first sound does not
  // wait for it (up to a few hundred milliseconds with PulseAudio, while the next ones
  // would be on time). Between runs the device closes again, which takes up to a second.
  auto run = [&](const char* name, int count, double every) {
    plan.push_back({at, "menuup.wav"});
    at += 0.25;
    for (int i = 0; i < count; ++i, at += every) plan.push_back({at, name});
    at += 3 - every;
  };
  run("Chainsaw.wav", 10, 0.525);
  run("Chainsaw.wav", 10, 0.425);
  run("Shoot.wav", 6, 1.0 / 6);
  run("Shoot.wav", 8, 0.1);
  run("Shoot2.wav", 3, 0.525);
  return plan;
}

double Monotonic() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_cuts DATA_FOLDER\n");
    return 2;
  }
  const std::string data = argv[1];
  {
    plink::SdlPlatform platform;
    platform.PrepareAudio();
    const auto begin = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    for (const Start& s : Schedule()) {
      const auto due = begin + std::chrono::microseconds(static_cast<int64_t>(s.at * 1e6));
      // Waits as the event loop does, letting the sound player close an idle device.
      while (std::chrono::steady_clock::now() < due) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            due - std::chrono::steady_clock::now(), std::chrono::milliseconds(2)));
        platform.SettleAudio();
      }
      platform.PlaySound(data + "/" + s.name);
      std::printf("%.6f %s\n", Monotonic(), s.name);
      std::fflush(stdout);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      platform.SettleAudio();
    }
  }
  SDL_Quit();
  return 0;
}
