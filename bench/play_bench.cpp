// What the play window's busiest procedures cost on the generated Data folder:
// LoadScenePart with its four frames decoded for the first time, and again once they are
// cached; a guy tick with four men on screen; drawing the play window.
//   build/bench/play_bench [--data DIR]   (default: the Data folder beside the program;
//   the window pictures always come from the program's own assets folder)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_platform.h"
#include "app/program.h"
#include "app/session.h"
#include "bench/bench_main.h"
#include "foundation/render.h"
#include "play/main_window.h"
#include "title/title_screen.h"

namespace plink {
namespace {

std::string gData;
std::string gAssets;

/// A fresh program with the play window in a Normal game, its pictures not yet decoded.
struct Game {
  Game() : session(platform, {gData, gAssets}) {
    session.Start();
    session.loop().At(0, [this] {
      w().Show();
      session.program().frmTitleScreen().Unload();
      w().game().State().PlayState = PlayState::Playing;
    });
  }
  MainWindow& w() { return session.program().frmMainWindow(); }
  /// Loads part `part` of background `background` into slot 0.
  void Load(int background, int part) {
    session.loop().At(session.Now(), [&] {
      w().game().State().BackgroundNumber = static_cast<int16_t>(background);
      w().game().State().PartsInBackground = 20;
      w().game().State().PartNumber = static_cast<int16_t>(part);
      w().game().State().NextSlot = 0;
      w().LoadScenePart();
    });
  }
  HeadlessPlatform platform;
  Session session;
};

constexpr int kParts[16] = {11, 5, 5, 3, 4, 4, 1, 13, 3, 12, 3, 4, 12, 9, 3, 15};

void BM_LoadScenePartFirstTime(benchmark::State& state) {
  std::unique_ptr<Game> game;
  int background = 1, part = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!game || ++part > kParts[background - 1]) {
      if (part > kParts[background - 1]) {
        part = 1;
        background = background % 16 + 1;
      }
      game = std::make_unique<Game>();  // nothing decoded yet
      if (part == 0) part = 1;
    }
    state.ResumeTiming();
    game->Load(background, part);
    if (game->session.Finished()) {
      state.SkipWithError(game->platform.messages().back().c_str());
      break;
    }
  }
}
BENCHMARK(BM_LoadScenePartFirstTime)->Unit(benchmark::kMillisecond);

void BM_LoadScenePartCached(benchmark::State& state) {
  Game game;
  for (int p = 1; p <= 11; ++p) game.Load(1, p);
  int part = 0;
  for (auto _ : state) game.Load(1, part++ % 11 + 1);
  if (game.session.Finished()) state.SkipWithError(game.platform.messages().back().c_str());
}
BENCHMARK(BM_LoadScenePartCached)->Unit(benchmark::kMicrosecond);

void BM_DrawPlayWindow(benchmark::State& state) {
  Game game;
  game.Load(1, 1);
  Renderer renderer;
  SurfacePtr frame = Renderer::NewFrame();
  for (auto _ : state) renderer.Draw(game.w(), frame.get());
}
BENCHMARK(BM_DrawPlayWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plink

int main(int argc, char** argv) { return plink::RunBenchmarks(argc, argv, plink::gData, plink::gAssets); }
