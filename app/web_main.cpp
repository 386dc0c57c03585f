// Plinkerton in a browser page: the live window's loop, one step per browser callback.
// The browser owns the loop: each step plays what is due, draws what changed and asks for the
// next call at the next deadline; input wakes it sooner (app/web_pre.js). Nothing waits in
// place, so the page stays responsive and idles at rest.
#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdio>
#include <memory>

#include "app/game_folders.h"
#include "app/input_script.h"
#include "app/live_app.h"
#include "app/options.h"
#include "formats/save_file.h"

namespace {

/// Where the page keeps the save file: a folder that app/web_save.js keeps in IndexedDB
/// where the browser allows it, and sends there whenever the game replaces the file.
constexpr const char* kSaveFolder = "/save";

/// A sound ended (told from inside the mixer): a step soon lets the sound stop.
void SoundEnded(int channel);
void FollowSound();

/// The application object of the page: the live window and the browser's timer for its next step.
struct WebHost {
  std::unique_ptr<plink::LiveApp> app;
  plink::Folders folders;  ///< kept to start again from a save the player loaded
  bool touchScreen = false;
  long timer = 0;           ///< the browser timeout of the next step; 0 when none
  bool stepSoon = false;    ///< that timeout is an immediate one (input arrived)
  int soundOn = -1;         ///< what the browser's sound was last told (1 run, 0 stop; -1 nothing yet)
  bool tellsSteps = false;  ///< the page asked to hear of every step (Module.plinkStepped)
};

WebHost host;

void Step(void* /*unused*/);

/// Asks for the next step in `wait` milliseconds (-1: only input will ask for it).
void Schedule(int wait, bool soon) {
  if (host.timer != 0) emscripten_clear_timeout(host.timer);
  host.timer = 0;
  host.stepSoon = soon;
  if (wait >= 0) host.timer = emscripten_set_timeout(Step, wait, nullptr);
}

/// The game stopped on an error: the page shows why.
void TellEnded(const char* why) {
  EM_ASM(
      {
        if (Module.plinkEnded) Module.plinkEnded(1, UTF8ToString($0));
      },
      why);
}

/// Starts the live window on the page's folders, with its first step planned.
void StartApp(std::unique_ptr<plink::InputFile> replay, const std::string& recordFile) {
  host.app = std::make_unique<plink::LiveApp>(host.folders, std::move(replay), recordFile);
  host.app->SetTouchScreen(host.touchScreen);
  host.app->Begin();
  host.soundOn = -1;  // a new window opens the sound again: the page is told afresh
  Mix_ChannelFinished(&SoundEnded);
  Schedule(host.app->PresentAndPlan(), false);
  FollowSound();
}

void Finish() {
  const int status = host.app->Status();
  host.app.reset();
  SDL_Quit();
  EM_ASM(
      {
        if (Module.plinkEnded) Module.plinkEnded($0);
      },
      status);
}

/// The browser's sound runs only while a sound plays: left running, it would call the mixer
/// some forty times a second to mix silence, the page's main cost at rest. Told only when
/// that changes: a step at rest calls into the page as little as it can.
void FollowSound() {
  const int playing = Mix_Playing(-1) > 0 ? 1 : 0;
  if (playing == host.soundOn) return;
  host.soundOn = playing;
  EM_ASM({ Module.plinkSound($0); }, playing);
}

void Step(void* /*unused*/) {
  host.timer = 0;
  host.stepSoon = false;
  try {
    SDL_Event ev;
    const bool got = SDL_PollEvent(&ev) != 0;
    host.app->Advance(got ? &ev : nullptr);
    if (host.app->Finished()) {
      Finish();
      return;
    }
    Schedule(host.app->PresentAndPlan(), false);
    FollowSound();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    host.app.reset();
    TellEnded(e.what());
    return;
  }
  if (host.tellsSteps) EM_ASM({ Module.plinkStepped(); });
}

}  // namespace

/// Input arrived (the page's listeners call this): the next step comes at once.
extern "C" EMSCRIPTEN_KEEPALIVE void plink_wake() {
  if (!host.app || host.stepSoon) return;
  Schedule(0, true);
}

namespace {

void SoundEnded(int /*channel*/) { plink_wake(); }

}  // namespace

/// The page was hidden or shown again: the game pauses as when the window loses the keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE void plink_visible(int visible) {
  if (!host.app) return;
  if (visible != 0) {
    host.app->RegainKeyboard();
  } else {
    host.app->LoseKeyboard();
  }
  plink_wake();
}

/// The player plays with a finger (the page saw a touch screen): the pause banner says to tap.
extern "C" EMSCRIPTEN_KEEPALIVE void plink_touch_screen() {
  host.touchScreen = true;
  if (host.app) host.app->SetTouchScreen(true);
  plink_wake();
}

/// The player loaded a save file (app/web_save.js put it in place): the game starts again
/// from it, as a game started with that file would. A recording or a replay is not taken on.
extern "C" EMSCRIPTEN_KEEPALIVE void plink_restart() {
  if (!host.app) return;
  Schedule(-1, false);
  try {
    host.app.reset();
    StartApp(nullptr, "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    host.app.reset();
    TellEnded(e.what());
  }
}

/// Whether the game stands paused, for the page's test.
extern "C" EMSCRIPTEN_KEEPALIVE int plink_paused() { return host.app && host.app->Paused() ? 1 : 0; }

int main(int argc, char** argv) {
  plink::Options options;
  try {
    options = plink::ParseOptions(argc, argv);
  } catch (const plink::OptionsError& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    TellEnded(e.what());
    return 2;
  }
  try {
    // The page's files put the Data folder and the built-in pictures at the root.
    host.folders = plink::FindGameFolders({options.dataFolder, "", "/"});
    host.folders.save = std::string(kSaveFolder) + "/" + std::string(plink::save_codes::kFileName);
    // The window keeps the game's own 794 x 538 pixels and the page scales them onto its
    // canvas at the screen's pixels (web_page.js): on a high-density screen SDL would make
    // the window larger than the frame the game draws.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    std::unique_ptr<plink::InputFile> replay;
    if (!options.replayFile.empty()) {
      replay = std::make_unique<plink::InputFile>(options.replayFile);
      replay->Check();
    }
    host.tellsSteps = EM_ASM_INT({ return Module.plinkStepped ? 1 : 0; }) != 0;
    StartApp(std::move(replay), options.recordFile);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    host.app.reset();
    TellEnded(e.what());
    return 1;
  }
  EM_ASM({
    if (Module.plinkStarted) Module.plinkStarted();
  });
  // The runtime lives on after main returns: the browser calls Step from now on.
  return 0;
}
