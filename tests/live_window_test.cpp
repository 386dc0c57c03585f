// The live window's own parts that can run without a display: putting frames on a window
// surface (SDL's dummy video driver has one), and the timers it need not wake up for.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/headless_platform.h"
#include "app/input_script.h"
#include "app/presenter.h"
#include "app/quiet_timers.h"
#include "app/session.h"
#include "foundation/form.h"
#include "tests/play_fixture.h"
#include "tests/test_support.h"

namespace plink {
namespace {

TEST(Presenter, ThePictureKeepsItsShapeInAnyWindow) {
  struct Case {
    int w, h;
    Rect area;
  };
  const Case cases[] = {
      {794, 538, {0, 0, 794, 538}},    {1588, 1076, {0, 0, 1588, 1076}},  // twice the size, no bars
      {1280, 800, {50, 0, 1180, 800}},                                    // wider: bars at the sides
      {794, 1000, {0, 231, 794, 538}},                                    // taller: bars above and below
      {397, 269, {0, 0, 397, 269}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(FitClientArea(c.w, c.h).area, c.area);
  }
}

Uint32& PixelAt(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

/// A window of SDL's dummy video driver, which draws into memory.
class PresenterWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kClientWidth, kClientHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// The window's pixel at (x, y) as 0xRRGGBB.
  Uint32 Shown(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(PixelAt(s, x, y), s->format, &r, &g, &b);
    return static_cast<Uint32>(r << 16 | g << 8 | b);
  }

  SDL_Window* window_ = nullptr;
};

TEST_F(PresenterWindow, AtOneToOneTheWindowShowsTheFrameExactly) {
  Presenter presenter(window_);
  SurfacePtr frame = Renderer::NewFrame();
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x)
      PixelAt(frame.get(), x, y) = static_cast<Uint32>(x * 7919 + y * 104729) & 0xFFFFFF;
  }
  presenter.Show(frame.get(), false);
  SDL_Rect spot{700, 500, 30, 20};
  SDL_FillRect(frame.get(), &spot, 0x00FF00);  // the next frame changes a corner only
  presenter.Show(frame.get(), false, {{700, 500, 30, 20}});
  int wrong = 0;
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) wrong += Shown(x, y) != (PixelAt(frame.get(), x, y) & 0xFFFFFF) ? 1 : 0;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(presenter.ToClient(123, 456), (Point{123, 456}));
}

TEST_F(PresenterWindow, ALargerWindowShowsThePictureScaledBetweenBlackBars) {
  Presenter presenter(window_);
  SurfacePtr frame = Renderer::NewFrame();
  SDL_FillRect(frame.get(), nullptr, 0xFFFFFF);
  presenter.Show(frame.get(), false);
  SDL_SetWindowSize(window_, 1280, 800);  // the picture is 1180 x 800 from x 50
  SDL_Rect left{0, 0, kClientWidth / 2, kClientHeight};
  SDL_FillRect(frame.get(), &left, 0x0000FF);
  presenter.Show(frame.get(), false);
  EXPECT_EQ(Shown(10, 400), 0x000000u);    // the bar on the left
  EXPECT_EQ(Shown(1270, 400), 0x000000u);  // and on the right
  EXPECT_EQ(Shown(60, 10), 0x0000FFu);
  EXPECT_EQ(Shown(1220, 790), 0xFFFFFFu);
  // The pointer is mapped back into the picture.
  EXPECT_EQ(presenter.ToClient(50, 0), (Point{0, 0}));
  EXPECT_EQ(presenter.ToClient(50 + 591, 400), (Point{397, 269}));
  EXPECT_EQ(presenter.ToClient(10, 400).x < 0, true);
}

/// A game on the fixture, drawn into the window as the live window draws it, and beside it
/// the same game drawn whole, to compare with.
class WindowGame {
 public:
  explicit WindowGame(SDL_Window* window)
      : root_(test::ScratchFolder()), session_(platform_, test::MakePlayFixture(root_)), presenter_(window) {
    session_.Start();
  }

  Session& session() { return session_; }
  Presenter& presenter() { return presenter_; }

  /// Draws the changes as the live window does at 1:1; false when the window is scaled.
  /// `drawn` tells what was drawn, `fresh` that the window's pixels were new.
  bool Present(std::vector<Rect>& drawn, bool& fresh) {
    drawn.clear();
    SDL_Surface* direct = presenter_.DirectTarget(fresh);
    if (direct == nullptr) return false;
    if (fresh) session_.renderer().Forget();
    session_.RenderChanges(drawn, direct);
    presenter_.ShowDirect(fresh, drawn);
    return true;
  }

  /// Whether the window's pixels are those of the game drawn whole.
  bool ShowsTheWholeDrawing(SDL_Window* window) {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Surface* frame = expected_.get();
    if (Form* form = session_.ActiveForm(); form != nullptr && !session_.Paused()) {
      whole_.Draw(*form, frame);
    } else {
      frame = session_.Render();
    }
    for (int y = 0; y < kClientHeight; ++y) {  // the same format: row by row
      if (std::memcmp(&PixelAt(shown, 0, y), &PixelAt(frame, 0, y), kClientWidth * 4) != 0) return false;
    }
    return true;
  }

 private:
  std::filesystem::path root_;
  HeadlessPlatform platform_;
  Session session_;
  Presenter presenter_;
  Renderer whole_;
  SurfacePtr expected_ = Renderer::NewFrame();
};

TEST_F(PresenterWindow, TheMouseGoesWhereThePadPutTheCrossHairAtAnyScale) {
  Presenter presenter(window_);
  SurfacePtr frame = Renderer::NewFrame();
  for (const Point size : {Point{kClientWidth, kClientHeight}, Point{1280, 800}, Point{1000, 700}, Point{500, 400}}) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    SDL_SetWindowSize(window_, size.x, size.y);
    presenter.Show(frame.get(), true);
    for (const Point p : {Point{0, 0}, Point{1, 2}, Point{397, 269}, Point{793, 537}}) {
      const Point at = presenter.FromClient(p);
      const Point back = presenter.ToClient(at.x, at.y);
      if (size.x >= kClientWidth) {
        EXPECT_EQ(back, p);
      } else {  // a smaller window has fewer pixels than the picture: the nearest one
        EXPECT_LE(std::abs(back.x - p.x) + std::abs(back.y - p.y), 2);
      }
    }
  }
  SDL_SetWindowSize(window_, 1280, 800);
  presenter.Show(frame.get(), true);
  EXPECT_EQ(presenter.FromClient({0, 0}), (Point{50, 0}));  // right of the black bar
}

TEST_F(PresenterWindow, ScaledOnlyWhatChangedIsScaledAgainAndTheWindowShowsTheFrameScaledWhole) {
  // After every partial update the window must hold the pixels of the same frame scaled
  // whole into a second window: at the edges, in one-pixel changes, in changes side by side.
  const Rect changes[] = {{0, 0, 1, 1},     {793, 537, 1, 1},   {700, 500, 94, 38}, {0, 300, 794, 2},
                          {397, 0, 1, 538}, {120, 80, 90, 120}, {209, 80, 3, 120},  {5, 5, 30, 1}};
  const Point sizes[] = {{1280, 800}, {1000, 700}, {501, 399}, {3000, 2000}};
  for (const Point size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    SDL_SetWindowSize(window_, size.x, size.y);
    SDL_Window* other = SDL_CreateWindow("whole", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN);
    ASSERT_NE(other, nullptr) << SDL_GetError();
    Presenter presenter(window_);
    Presenter whole(other);
    SurfacePtr frame = Renderer::NewFrame();
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x)
        PixelAt(frame.get(), x, y) = static_cast<Uint32>(x * 7919 + y * 104729) & 0xFFFFFF;
    }
    presenter.Show(frame.get(), false);
    Uint32 colour = 0x123456;
    int wrong = 0;
    for (const Rect& r : changes) {
      SDL_Rect box{r.x, r.y, r.w, r.h};
      SDL_FillRect(frame.get(), &box, colour = colour * 2654435761u & 0xFFFFFF);
      presenter.Show(frame.get(), false, {r});
      whole.Show(frame.get(), true);
      SDL_Surface* shown = SDL_GetWindowSurface(window_);
      SDL_Surface* expected = SDL_GetWindowSurface(other);
      for (int y = 0; y < size.y; ++y) {
        if (std::memcmp(&PixelAt(shown, 0, y), &PixelAt(expected, 0, y), static_cast<size_t>(size.x) * 4) != 0) {
          ADD_FAILURE() << "row " << y << " after the change at " << r.x << ", " << r.y;
          ++wrong;
          break;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
    SDL_DestroyWindow(other);
  }
}

TEST_F(PresenterWindow, AtOneToOneAGameDrawnStraightIntoTheWindowShowsWhatAScreenshotShows) {
  // A game left alone until it is lost, with shots, a reload and a pause on the way: after
  // every step the window's own pixels, drawn only where something changed, must equal
  // the window drawn whole.
  WindowGame game(window_);
  const std::vector<InputEvent> events = ParseInputScript(
      "0 move 10 10\n100 click 400 260\n200 click 404 420\n1300 move 246 380\n2000 click 246 380\n"
      "5000 click 300 200\n5200 click 400 300\n5400 click 100 100\n5600 click 500 200\n5800 click 200 250\n"
      "6000 click 600 100\n6200 click 350 350\n8000 pause\n8000 continue\n");
  size_t next = 0;
  int steps = 0, partial = 0, wrong = 0;
  for (int64_t t = 0; t <= 32000; ++steps) {
    if (next < events.size() && events[next].time <= t) {
      game.session().Deliver(events[next++]);  // one event a step, the pause seen on its own
    } else {
      game.session().AdvanceTo(t += 50);
    }
    std::vector<Rect> drawn;
    bool fresh = false;
    ASSERT_TRUE(game.Present(drawn, fresh));
    partial += drawn != std::vector<Rect>{{0, 0, kClientWidth, kClientHeight}};
    wrong += game.ShowsTheWholeDrawing(window_) ? 0 : 1;
  }
  EXPECT_EQ(wrong, 0) << "of " << steps << " steps";
  EXPECT_GT(partial, steps / 2);
  bool fresh = true;
  game.presenter().DirectTarget(fresh);
  EXPECT_FALSE(fresh);  // the same pixels as before
}

TEST_F(PresenterWindow, ResizedAwayAndBackTheWindowIsDrawnWholeEachTime) {
  // SDL makes a new, empty surface after every resize, often at the address of the one it
  // freed: the window's own word that its size changed must make the next drawing whole.
  WindowGame game(window_);
  for (const InputEvent& e : ParseInputScript("0 move 10 10\n100 click 400 260\n200 click 404 420\n")) {
    game.session().Deliver(e);
  }
  std::vector<Rect> drawn;
  bool fresh = false;
  ASSERT_TRUE(game.Present(drawn, fresh));
  EXPECT_TRUE(fresh);
  const Point sizes[] = {
      {1000, 700}, {1280, 800}, {kClientWidth, kClientHeight + 1}, {kClientWidth / 2, kClientHeight / 2}};
  int wrong = 0, stale = 0;
  for (int round = 0; round < 60; ++round) {
    const Point away = sizes[round % std::size(sizes)];
    SDL_SetWindowSize(window_, away.x, away.y);
    EXPECT_FALSE(game.Present(drawn, fresh));  // scaled: drawn into a frame of its own
    if (round % 2 == 1) game.presenter().Show(game.session().Render(), false);
    SDL_SetWindowSize(window_, kClientWidth, kClientHeight);
    game.session().AdvanceTo(300 + 100 * round);  // the mode select's buttons move on
    ASSERT_TRUE(game.Present(drawn, fresh));
    stale += fresh ? 0 : 1;
    wrong += game.ShowsTheWholeDrawing(window_) ? 0 : 1;
    ASSERT_TRUE(game.Present(drawn, fresh));  // and nothing left to draw after
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(drawn.empty());
  }
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(wrong, 0);
}

// --- the timers the live window need not wake up for ---

/// A session on the fixture's title window at the mode select, five buttons still.
class QuietTimersTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = test::ScratchFolder();
    folders_ = test::MakePlayFixture(root_);
  }

  struct Run {
    explicit Run(const Folders& folders) : session(platform, folders), quiet(session.env()) {
      session.loop().onFire = [this](Timer& t) { quiet.Fired(t); };
      session.Start();
    }
    HeadlessPlatform platform;
    Session session;
    QuietTimers quiet;
  };

  static void Play(Run& run, const std::string& script) {
    for (const InputEvent& e : ParseInputScript(script)) {
      run.quiet.Touched();
      run.session.Deliver(e);
    }
  }

  /// Lets the clock run to `until` as the live window does: it wakes for the next timer
  /// that can change something, passing the quiet ones by. Returns the wake-ups.
  static int RunLikeTheWindow(Run& run, int64_t until) {
    const auto quiet = [&run](const Timer& t) { return run.quiet.IsQuiet(t); };
    int wakeups = 0;
    for (;;) {
      run.quiet.Settle(run.platform.sounds().size() + run.platform.messages().size());
      const int64_t next = std::min(until, run.session.loop().NextDeadline(quiet));
      run.quiet.SkipBefore(next);
      run.session.AdvanceTo(next);
      if (next == until) return wakeups;
      ++wakeups;
    }
  }

  std::filesystem::path root_;
  Folders folders_;
};

constexpr const char* kToModeSelect = "0 move 10 10\n100 click 400 260\n200 click 404 420\n";
constexpr const char* kNormalGame = "60300 move 246 380\n61000 click 246 380\n";

TEST_F(QuietTimersTest, TheModeSelectSleepsAndEverythingHappensAsIfItHadNot) {
  Run plain(folders_);
  Play(plain, kToModeSelect);
  plain.session.AdvanceTo(60000);
  Play(plain, kNormalGame);
  plain.session.AdvanceTo(80000);  // twenty seconds of the game with no input
  const std::string expected = plain.session.DumpJson();

  Run sleeper(folders_);
  Play(sleeper, kToModeSelect);
  // Twenty wake-ups a second for a minute, when every one of them is needed.
  EXPECT_LT(RunLikeTheWindow(sleeper, 60000), 20);
  EXPECT_EQ(sleeper.quiet.size(), 1u);
  Play(sleeper, kNormalGame);
  EXPECT_EQ(sleeper.quiet.size(), 0u);  // input: every timer matters again
  RunLikeTheWindow(sleeper, 80000);
  EXPECT_EQ(sleeper.session.DumpJson(), expected);
  EXPECT_EQ(sleeper.platform.sounds(), plain.platform.sounds());
}

TEST_F(QuietTimersTest, ABlinkSeenTwiceInOneRoundIsNotTakenForStillness) {
  // The start prompt blinks once a second; a round of two firings finds it as it was.
  Run run(folders_);
  Play(run, "0 move 10 10\n100 click 400 260\n");
  for (int round = 1; round <= 5; ++round) {
    run.session.AdvanceTo(100 + 2000 * round);
    run.quiet.Settle(0);
  }
  EXPECT_EQ(run.quiet.size(), 0u);
}

}  // namespace
}  // namespace plink
