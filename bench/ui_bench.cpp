// How long the UI layer takes for what it does on every event: drawing a busy window,
// deciding whether it needs drawing, handing out a cached picture, running timers, and the
// live window's share: drawing again only what changed, scaling to full screen, checking for quiet timers.
//   build/bench/ui_bench
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/headless_platform.h"
#include "app/presenter.h"
#include "app/quiet_timers.h"
#include "foundation/form.h"
#include "foundation/render.h"

namespace plink {
namespace {

// These three counts size the row table, BusyForm's element arrays and the global name arrays
// alike, so changing one keeps them all in step.
constexpr int kPictures = 12, kLabels = 10, kTimers = 11;

/// A window about as busy as the play window in a fight: a photograph, a dozen pictures,
/// ten labels, eleven timers.
constexpr auto kRows = [] {
  // Labels take rows 0 to kLabels-1 and pictures follow, an order World's loop relies on when it
  // treats i < kLabels as a label.
  std::array<LayoutRow, kPictures + kLabels> rows{};
  // Label i sits at (40 + 60i, 20 + 40i), so label 9 is at (580, 380) and the labels run
  // diagonally down the window.
  for (int i = 0; i < kLabels; ++i) {
    rows[static_cast<size_t>(i)] = {.name = "lblText",
                                    .kind = ElementKind::Label,
                                    .left = 40.0 + 60 * i,
                                    .top = 20.0 + 40 * i,
                                    .width = 300,
                                    .height = 40,
                                    .caption = "Score: 12345",
                                    .foreColor = Color::Hex(0xFFFF00),
                                    .font = "Arial",
                                    .fontSize = 14.25,
                                    .bold = true};
  }
  // Pictures step 50 to the right but are 163 wide, so neighbours overlap: picture 11 starts at
  // 603 and reaches 766.
  for (int i = 0; i < kPictures; ++i) {
    rows[static_cast<size_t>(kLabels) + static_cast<size_t>(i)] = {.name = "imgGuy",
                                                                   .kind = ElementKind::Picture,
                                                                   .left = 53.0 + 50 * i,
                                                                   .top = 100,
                                                                   .width = 163,
                                                                   .height = 249,
                                                                   .picture = "guy.png"};
  }
  return rows;
}();

// The rows' and timer rows' names are taken from these strings rather than from temporaries, so
// the strings stay alive for the whole run of the program.
std::array<std::string, kPictures + kLabels> gNames;
std::array<LayoutRow, kPictures + kLabels> gRows;
std::array<TimerRow, kTimers> gTimers;
std::array<std::string, kTimers> gTimerNames;

// The two arrays are named as the rows are numbered, "lblText(0)" to "lblText(9)" and "imgGuy(0)"
// to "imgGuy(11)", which World writes into gRows.
class BusyForm : public Form {
 public:
  explicit BusyForm(Environment& env, const FormDefinition& def) : Form(env, "frmBusy", def) {}
  ElementArray<Label> lblText{*this, "lblText", kLabels};
  ElementArray<PictureBox> imgGuy{*this, "imgGuy", kPictures};
  // These stay empty until World makes one Timer per timer row, once the form exists.
  std::array<std::unique_ptr<Timer>, kTimers> timers;
};

struct World {
  World() {
    const auto root = std::filesystem::temp_directory_path() / "plink_bench";
    std::filesystem::create_directories(root / "assets");
    // Writes an 8-bit paletted PNG whose pixels are (x*7 + y*3) % 255 + 1, always 1 to 255. Index
    // 0 then appears only in the hole, which is colour-keyed as transparent. For 163 x 249 the
    // hole covers x 40 to 120 and the top 83 rows.
    auto write = [](const std::filesystem::path& path, int w, int h, bool hole) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
      SDL_Color colours[256];
      for (int i = 0; i < 256; ++i) colours[i] = {Uint8(i), Uint8(255 - i), Uint8(i / 2), 255};
      SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8((x * 7 + y * 3) % 255 + 1);
      }
      if (hole) {
        SDL_Rect middle{w / 4, 0, w / 2, h / 3};
        SDL_FillRect(s, &middle, 0);
        SDL_SetColorKey(s, SDL_TRUE, 0);
      }
      IMG_SavePNG(s, path.string().c_str());
      SDL_FreeSurface(s);
    };
    // The 794 x 538 background is solid; only the guy gets a transparent hole, so drawing it has
    // to blend.
    write(root / "assets" / "back.png", 794, 538, false);
    write(root / "assets" / "guy.png", 163, 249, true);
    // Index 12, for example, is a picture and gets the name "imgGuy(2)".
    for (int i = 0; i < kPictures + kLabels; ++i) {
      const bool label = i < kLabels;
      gNames[static_cast<size_t>(i)] = (label ? "lblText(" : "imgGuy(") + std::to_string(label ? i : i - kLabels) + ")";
      gRows[static_cast<size_t>(i)] = kRows[static_cast<size_t>(i)];
      gRows[static_cast<size_t>(i)].name = gNames[static_cast<size_t>(i)];
    }
    // The intervals run 50, 100 … 550 ms, so the timers fire at different rates.
    for (int i = 0; i < kTimers; ++i) {
      gTimerNames[static_cast<size_t>(i)] = "tmr" + std::to_string(i);
      gTimers[static_cast<size_t>(i)] = {
          .name = gTimerNames[static_cast<size_t>(i)], .interval = 50 + 50 * i, .enabled = true};
    }
    // def refers to the global rows and timers. It is filled before the form is built, because the
    // form is made from it.
    def = {.picture = "back.png", .rows = gRows, .timers = gTimers};
    env = std::make_unique<Environment>(platform, (root / "Data").string(), (root / "assets").string());
    form = std::make_unique<BusyForm>(*env, def);
    // Each OnTimer only bumps fired, which BM_OneSecondOfTimers reads to count firings.
    for (int i = 0; i < kTimers; ++i) {
      form->timers[static_cast<size_t>(i)] = std::make_unique<Timer>(*form, gTimerNames[static_cast<size_t>(i)]);
      form->timers[static_cast<size_t>(i)]->OnTimer = [this] { ++fired; };
    }
    form->Show();
    picturePath = (root / "assets" / "guy.png").string();
  }
  HeadlessPlatform platform;
  FormDefinition def;
  std::unique_ptr<Environment> env;
  std::unique_ptr<BusyForm> form;
  std::string picturePath;
  int64_t fired = 0;
};

// The world is built once, on the first benchmark that asks for it, and then shared. A caption or
// timer change made by one benchmark is still there in the next.
World& TheWorld() {
  static World world;
  return world;
}

// Changing one caption on every pass means the window does differ from one frame to the next. With
// ++n % 50 the caption cycles through 50 texts.
void BM_DrawWindow(benchmark::State& state) {
  World& w = TheWorld();
  Renderer renderer;
  SurfacePtr frame = Renderer::NewFrame();
  int n = 0;
  for (auto _ : state) {
    w.form->lblText[0].Caption = "Score: " + std::to_string(++n % 50);  // one caption changes per frame
    renderer.Draw(*w.form, frame.get());
    benchmark::DoNotOptimize(frame->pixels);
  }
}
BENCHMARK(BM_DrawWindow)->Unit(benchmark::kMicrosecond);

// Nothing changes between passes here, so this times working out the signature of a window that is
// unchanged.
void BM_DrawSignature(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(w.form->DrawSignature());
}
BENCHMARK(BM_DrawSignature);

// The same path is asked for on every pass, so after the first pass this measures a cache hit.
void BM_CachedPicture(benchmark::State& state) {
  World& w = TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(w.env->pictures().Load(w.picturePath));
}
BENCHMARK(BM_CachedPicture);

// Each pass runs the timers up to one second past the clock's current time. The counter reports
// fired's growth averaged over the passes.
void BM_OneSecondOfTimers(benchmark::State& state) {
  World& w = TheWorld();
  EventLoop loop(*w.env);
  const int64_t before = w.fired;
  for (auto _ : state) loop.RunTimersUntil(w.env->clock().Now() + 1000);
  state.counters["firings"] =
      benchmark::Counter(static_cast<double>(w.fired - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneSecondOfTimers)->Unit(benchmark::kMicrosecond);

// --- the live window's share of a frame ---

/// Drawing the busy window again after one caption changed, only where it changed: what
/// the live window does on most frames.
void BM_DrawOneChange(benchmark::State& state) {
  World& w = TheWorld();
  Renderer renderer;
  SurfacePtr frame = Renderer::NewFrame();
  // One full draw comes first, so DrawChanges has an earlier frame to compare against; after it,
  // each pass redraws only the changed caption.
  renderer.Draw(*w.form, frame.get());
  int n = 0;
  for (auto _ : state) {
    w.form->lblText[0].Caption = "Score: " + std::to_string(++n % 50);
    benchmark::DoNotOptimize(renderer.DrawChanges(*w.form, frame.get()));
  }
}
BENCHMARK(BM_DrawOneChange)->Unit(benchmark::kMicrosecond);

/// Scaling a frame into a full-screen window (1280 x 800) with linear filtering: what a
/// full-screen redraw costs without OpenGL.
void BM_ScaleToFullScreen(benchmark::State& state) {
  SurfacePtr frame = Renderer::NewFrame();
  SDL_FillRect(frame.get(), nullptr, 0x336699);
  SurfacePtr screen(SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888));
  // FitClientArea gives the part of the 1280 x 800 screen that the frame is stretched into; the
  // rest of the screen is left untouched.
  const Rect area = FitClientArea(1280, 800).area;
  SDL_Rect to{area.x, area.y, area.w, area.h};
  for (auto _ : state) SDL_SoftStretchLinear(frame.get(), nullptr, screen.get(), &to);
}
BENCHMARK(BM_ScaleToFullScreen)->Unit(benchmark::kMicrosecond);

/// Telling whether a timer that fired changed anything (done only on rounds where it may have).
void BM_QuietTimerCheck(benchmark::State& state) {
  World& w = TheWorld();
  QuietTimers quiet(*w.env);
  Timer& timer = *w.form->timers[0];
  for (auto _ : state) {
    // A firing is recorded and then settled at once, so each pass times one whole check.
    quiet.Fired(timer);
    quiet.Settle(0);
  }
}
BENCHMARK(BM_QuietTimerCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plink

// Unlike play_bench, this needs no Data folder: its pictures are written into the temporary
// folder.
BENCHMARK_MAIN();
