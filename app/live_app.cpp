#include "app/live_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/game_folders.h"
#include "app/live_keys.h"
#include "app/pause_banner.h"
#include "app/pictures_folder.h"
#include "app/window_icon.h"
#include "app/window_manager.h"
#include "app/x11_errors.h"
#include "formats/save_file.h"
#include "foundation/form.h"
#include "foundation/keys.h"
#include "foundation/output_file.h"
#include "foundation/timer.h"

namespace plink {

namespace {

int ShiftOf(Uint16 mod) {
  return ((mod & KMOD_SHIFT) != 0 ? kShiftMask : 0) | ((mod & KMOD_CTRL) != 0 ? kCtrlMask : 0) |
         ((mod & KMOD_ALT) != 0 ? kAltMask : 0);
}

/// The exit status of a game whose recording could not be written, as for any output file.
constexpr int kOutputFailed = 2;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

/// A path as short as a title bar wants it: the home folder as ~.
std::string Shown(const std::string& path, const std::string& home) {
  if (!home.empty() && home != "/" && path.starts_with(home + "/")) return "~" + path.substr(home.size());
  return path;
}

}  // namespace

LiveApp::LiveApp(const Folders& folders, std::unique_ptr<InputFile> replay, const std::string& recordFile)
    : session_(platform_, folders), quiet_(session_.env()), replay_(std::move(replay)) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // a tap is a touch, never also a click
  // Before SDL opens the display, so that SDL's own handler chains to it.
  InstallXErrorHandler();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
  // Left to itself SDL would wake a thousand times a second while a pad is plugged in; the
  // loop reads the pad itself, often enough for a player and no more (kPadReadMs).
  SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
  // Without a game controller subsystem the game is played with the mouse alone. The page
  // has none: a page that listens for gamepads has Chromium read them sixty times a second
  // for as long as it is open, which cost more than all the rest of the page at rest.
#ifndef __EMSCRIPTEN__
  padsInit_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!padsInit_) std::fprintf(stderr, "plinkerton: no gamepads: %s\n", SDL_GetError());
#endif
  // X11 puts a window surface on the screen by itself; left to choose, SDL would put an
  // OpenGL renderer behind it (a software rasteriser on many machines: 60 MB and more CPU
  // per frame than the game). Other systems keep SDL's own choice.
  if (std::string(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_.reset(SDL_CreateWindow("Plinkerton", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kClientWidth,
                                 kClientHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  // The picture keeps its shape: scaled to fit, with black bars, and the pointer mapped back.
  presenter_ = std::make_unique<Presenter>(window_.get());
  SDL_SetWindowMinimumSize(window_.get(), kClientWidth / 2, kClientHeight / 2);
  platform_.SetWindow(window_.get());
  platform_.onModal = [this](int64_t ms) { lag_ += ms; };
  session_.loop().onFire = [this](Timer& timer) { quiet_.Fired(timer); };
  session_.onPadPointer = [this](Point at) { ShowPadPointer(at); };
  platform_.SetReplaying(NextReplayed() != nullptr);
  if (replay_) session_.SetInputFile(replay_->path());

  if (!recordFile.empty()) {
    record_.emplace(OutputFile::Open(recordFile, session_.ReadFiles()));
    Record("# Plinkerton input: logical milliseconds, event\n");
    session_.onInput = [this](const InputEvent& e) {
      // An input file holds a day of play at most; what comes later could not be replayed.
      if (e.time > kLatestInputTime) {
        if (record_) std::fprintf(stderr, "plinkerton: the recording ends after a day of play\n");
        EndRecording();
        return;
      }
      Record(FormatInputEvent(e) + "\n");
    };
  }
  SDL_StartTextInput();
}

LiveApp::~LiveApp() {
  // The player closed the window: it goes at once, whatever is left to stop.
  if (window_) SDL_HideWindow(window_.get());
  // Whatever runs beside the loop stops before the window is destroyed, and all of it
  // before SDL_Quit (main.cpp): SDL's audio thread, the thread closing the device and the
  // pad. A sound device that SDL_Quit closes while the closing thread is closing it too
  // waits for ever on the same audio thread. A device that has played for less than the
  // sound server's latency takes that long to let go (up to 2 s with a null sink).
  platform_.StopSound();
  pad_.reset();
  if (padsInit_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  padsInit_ = false;
  // A save that another copy of the game kept waiting is tried once more.
  WriteHeldSaveFiles();
}

const InputEvent* LiveApp::NextReplayed() {
  if (!replay_) return nullptr;
  try {
    if (const InputEvent* next = replay_->Peek()) return next;
  } catch (const InputScriptError& e) {  // a malformed line read from a pipe: live play goes on
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
  }
  replay_.reset();
  platform_.SetReplaying(false);
  return nullptr;
}

int64_t LiveApp::LogicalNow() const {
  return static_cast<int64_t>((held_ ? heldSince_ : SDL_GetTicks64()) - start_) - lag_;
}

void LiveApp::Deliver(const InputEvent& event) {
  session_.Deliver(event);
  needRedraw_ = needRedraw_ || event.type == InputEvent::Type::Quit;
  FollowPause();
}

void LiveApp::Deliver(InputEvent::Type type) {
  InputEvent e;
  e.time = LogicalNow();
  e.type = type;
  Deliver(e);
}

void LiveApp::FollowPause() {
  if (session_.Paused() == held_) return;
  held_ = session_.Paused();
  const Uint64 now = SDL_GetTicks64();
  if (held_) {
    heldSince_ = now;
  } else {
    lag_ += static_cast<int64_t>(now - heldSince_);
  }
  needRedraw_ = true;  // the banner comes or goes
}

void LiveApp::FlushMove() {
  if (!pendingMove_) return;
  pendingMove_ = false;
  InputEvent e;
  e.time = LogicalNow();
  e.type = InputEvent::Type::Move;
  e.x = moveTo_.x;
  e.y = moveTo_.y;
  Deliver(e);
}

void LiveApp::HandleEvent(const SDL_Event& ev) {
  const bool live = replay_ == nullptr;
  if (ev.type != SDL_MOUSEMOTION) FlushMove();
  InputEvent e;
  e.time = LogicalNow();
  switch (ev.type) {
    case SDL_QUIT:
      e.type = InputEvent::Type::Quit;
      Deliver(e);
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
        e.type = InputEvent::Type::Quit;
        Deliver(e);
      } else if (ev.window.event == SDL_WINDOWEVENT_MOVED) {
        if (Form* form = session_.ActiveForm()) {
          form->Place(ev.window.data1, ev.window.data2);
          placedAt_ = {ev.window.data1, ev.window.data2};
        }
      } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A message box takes the keyboard and gives it back before this is read: only a
        // window still without the keyboard pauses the game.
        if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS) == 0) LoseKeyboard();
      } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        RegainKeyboard();
      } else {
        needRedraw_ = true;  // exposed, resized, restored: draw again
      }
      break;
    case SDL_MOUSEMOTION:
      if (!live || session_.Paused() || ev.motion.which == SDL_TOUCH_MOUSEID) break;
      if (Point{ev.motion.x, ev.motion.y} == warpedTo_) break;  // the pad put it there
      pendingMove_ = true;
      moveTo_ = presenter_->ToClient(ev.motion.x, ev.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (!live || ev.button.button != SDL_BUTTON_LEFT || ev.button.which == SDL_TOUCH_MOUSEID) break;
      const Point at = presenter_->ToClient(ev.button.x, ev.button.y);
      if (session_.Paused()) {  // only the banner takes a click: it goes on with the game
        if (kPauseBanner.Contains(at)) Deliver(InputEvent::Type::Continue);
        break;
      }
      e.type = InputEvent::Type::Click;
      e.x = at.x;
      e.y = at.y;
      Deliver(e);
      break;
    }
    case SDL_KEYDOWN: HandleKey(ev.key, live); break;
    case SDL_KEYUP:
      if (ev.key.keysym.sym == SDLK_p) dropText_ = false;
      break;
    case SDL_TEXTINPUT:
      if (!live || session_.Paused() || dropText_) break;
      e.type = InputEvent::Type::Text;
      e.text = ev.text.text;
      Deliver(e);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandlePad(ev, live); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleTouch(ev, live); break;
    default: break;
  }
}

void LiveApp::LoseKeyboard() {
  if (replay_ != nullptr || !windowShown_ || focusOut_) return;
  FlushMove();
  focusOut_ = true;
  Deliver(InputEvent::Type::FocusOut);
}

void LiveApp::RegainKeyboard() {
  if (!focusOut_) return;
  focusOut_ = false;
  Deliver(InputEvent::Type::FocusIn);
}

void LiveApp::HandleKey(const SDL_KeyboardEvent& pressed, bool live) {
  const int code = KeyCodeFromName(SDL_GetKeyName(pressed.keysym.sym));
  if (code == 0) return;
  const int shift = ShiftOf(pressed.keysym.mod);
  const LiveKeyAction action = ActionOfKey(code, shift, pressed.repeat != 0, session_.Paused(), session_.Typing());
  switch (action) {
    case LiveKeyAction::FullScreen: ToggleFullScreen(); return;
    case LiveKeyAction::Screenshot: SaveScreenshot(); return;
    default: break;
  }
  if (!live) return;  // a replay is playing: it gives the game its keys
  // The letter of a P that paused or went on with the game is not typed, nor its repeats.
  if (code == 'P' && (action == LiveKeyAction::Pause || action == LiveKeyAction::Continue)) dropText_ = true;
  if (action == LiveKeyAction::Pause) Deliver(InputEvent::Type::Pause);
  if (action == LiveKeyAction::Continue) Deliver(InputEvent::Type::Continue);
  if (action != LiveKeyAction::ToGame) return;
  InputEvent e;
  e.time = LogicalNow();
  e.type = InputEvent::Type::Key;
  e.text = FormatKeyChord(code, shift);
  Deliver(e);
}

void LiveApp::ToggleFullScreen() {
#ifdef __EMSCRIPTEN__
  // On the page full screen is the page's, as its button does it: SDL's own would size the
  // game's window to the screen, and the page scales the game's picture itself.
  EM_ASM({
    if (Module['plinkToggleFullScreen']) Module['plinkToggleFullScreen']();
  });
  return;
#endif
  SDL_Window* window = window_.get();
  needRedraw_ = true;
  if (ownFullScreen_) {
    ownFullScreen_ = false;
    SDL_SetWindowSize(window, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    return;
  }
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    SDL_SetWindowFullscreen(window, 0);
    return;
  }
  if (HasWindowManager(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Nobody would act on the request, and SDL would draw for a screen-sized window that
  // never came: the window covers the display by itself instead.
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
  ownFullScreen_ = true;
  SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
}

void LiveApp::SyncWindow() {
  FollowPause();  // a replayed pause
  Form* form = session_.ActiveForm();
  if (form == nullptr) {
    if (windowShown_) SDL_HideWindow(window_.get());
    windowShown_ = false;
    shownForm_ = nullptr;
    return;
  }
  const FormDefinition& def = form->Definition();
  if (form != shownForm_) {
    shownForm_ = form;
    // The icon and the cursor are made once per window and kept.
    const std::string assets = session_.env().AssetFolder();
    if (!def.cursor.empty() && !cursors_.contains(form)) {
      SDL_Cursor* cursor = nullptr;
      if (const SurfacePtr image = LoadCheckedPicture(assets + std::string(def.cursor))) {
        cursor = SDL_CreateColorCursor(image.get(), def.cursorHotSpot.x, def.cursorHotSpot.y);
      }
      cursors_.emplace(form, cursor);
    }
    auto cursor = cursors_.find(form);
    SDL_SetCursor(cursor != cursors_.end() && cursor->second ? cursor->second.get() : SDL_GetDefaultCursor());
    needRedraw_ = true;
  }
  if (std::string title = note_.Title(def.caption, SDL_GetTicks64()); title != title_) {
    title_ = std::move(title);
    SDL_SetWindowTitle(window_.get(), title_.c_str());
  }
  const Point at{form->ScreenLeft(), form->ScreenTop()};
  const bool fullScreen = ownFullScreen_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (at != placedAt_ && !fullScreen) {
    SDL_SetWindowPosition(window_.get(), at.x, at.y);
    placedAt_ = at;
  }
  if (!windowShown_) {
    SDL_ShowWindow(window_.get());
    SDL_RaiseWindow(window_.get());
    windowShown_ = true;
    needRedraw_ = true;
  }
}

void LiveApp::ShowIcon() {
  if (shownForm_ == iconOf_ || shownForm_ == nullptr) return;
  iconOf_ = shownForm_;
  const std::string_view icon = shownForm_->Definition().icon;
  if (!icon.empty() && !icons_.contains(shownForm_)) {
    icons_.emplace(shownForm_, LoadIconSizes(session_.env().AssetFolder(), icon));
  }
  if (auto found = icons_.find(shownForm_); found != icons_.end()) SetWindowIcons(window_.get(), found->second);
}

void LiveApp::Present(bool force) {
  Form* form = session_.ActiveForm();
  const uint64_t signature = form != nullptr ? form->DrawSignature() : 0;
  if (!force && signature == drawnSignature_) return;
  drawnSignature_ = signature;
  std::vector<Rect> drawn;
  // At 1:1 the drawing goes straight into the window's pixels; scaled, it is drawn into a
  // frame of its own first.
  bool fresh = false;
  if (SDL_Surface* direct = presenter_->DirectTarget(fresh)) {
    if (fresh) session_.renderer().Forget();
    session_.RenderChanges(drawn, direct);
    presenter_->ShowDirect(force || fresh, drawn);
    return;
  }
  SDL_Surface* frame = session_.RenderChanges(drawn);
  presenter_->Show(frame, force, drawn);
}

void LiveApp::SaveScreenshot() {
  namespace fs = std::filesystem;
  const std::string home = HomeFolder(Variable("HOME"));
  const std::string folder = ScreenshotFolder({Variable("XDG_PICTURES_DIR"), Variable("XDG_CONFIG_HOME"), home});
  std::string why;
  std::string name;
  if (folder.empty()) {
    why = "there is no home folder to put it in";
  } else if (std::error_code error; !fs::create_directories(folder, error) && error) {
    why = "cannot make " + Shown(folder, home) + ": " + error.message();
  } else {
    do {
      name = (fs::path(folder) / ("plinkerton-" + std::to_string(++shots_) + ".png")).string();
    } while (fs::exists(name));
    if (Renderer::SavePng(session_.Render(), name, &why, session_.ReadFiles())) {
      std::printf("Screenshot saved to %s\n", name.c_str());
      note_.Show("Screenshot saved to " + Shown(name, home), SDL_GetTicks64());
      return;
    }
    why = Shown(name, home) + ": " + why;
  }
  std::fprintf(stderr, "plinkerton: cannot save the screenshot: %s\n", why.c_str());
  note_.Show("Cannot save the screenshot: " + why, SDL_GetTicks64());
}

void LiveApp::Record(const std::string& text) {
  if (!record_) return;
  try {
    record_->Write(text);
    record_->Flush();  // a crash keeps what was played
  } catch (const OutputError& e) {
    // The game goes on; the player is told now, and the exit status tells a script.
    std::fprintf(stderr, "plinkerton: %s; the recording stops here\n", e.what());
    record_.reset();
    recordFailed_ = true;
  }
}

void LiveApp::EndRecording() {
  if (!record_) return;
  try {
    record_->Close();
  } catch (const OutputError& e) {
    std::fprintf(stderr, "plinkerton: %s\n", e.what());
    recordFailed_ = true;
  }
  record_.reset();
}

int LiveApp::Status() const {
  if (recordFailed_ && session_.Status() == ExitStatus::Normal) return kOutputFailed;
  return static_cast<int>(session_.Status());
}

void LiveApp::Begin() {
  start_ = SDL_GetTicks64();
  session_.Start();
}

int LiveApp::Run() {
  Begin();
  while (!session_.Finished()) {
    const int wait = PresentAndPlan();
    SDL_Event ev;
    const bool got = wait < 0 ? SDL_WaitEvent(&ev) != 0 : SDL_WaitEventTimeout(&ev, wait) != 0;
    Advance(got ? &ev : nullptr);
  }
  EndRecording();
  return Status();
}

int LiveApp::PresentAndPlan() {
  SyncWindow();
  if (windowShown_) {
    Present(needRedraw_);
    needRedraw_ = false;
    // The sound system and the icon's six sizes take a while: after the first frame,
    // on no game time.
    const Uint64 before = SDL_GetTicks64();
    platform_.PrepareAudio();
    ShowIcon();
    lag_ += static_cast<int64_t>(SDL_GetTicks64() - before);
  }

  // Sleep until the next timer that can change something, hover text or replayed event,
  // or until input arrives.
  quiet_.Settle(platform_.Effects());
  const auto quiet = [this](const Timer& timer) { return quiet_.IsQuiet(timer); };
  int64_t wake = session_.loop().NextDeadline(quiet);
  if (Form* form = session_.ActiveForm()) wake = std::min(wake, form->ToolTipDeadline());
  if (const InputEvent* next = NextReplayed()) wake = std::min(wake, next->time);
  if (pad_) wake = std::min(wake, LogicalNow() + kPadReadMs);
  int64_t wait = wake == Timer::kNever ? -1 : std::max<int64_t>(0, wake - LogicalNow());
  // And, while a sound plays, until it has been heard and the sound device can close.
  if (const int64_t idle = platform_.AudioIdleIn(); idle >= 0) wait = wait < 0 ? idle : std::min(wait, idle);
  // And until a note in the title bar has had its time and the caption comes back.
  if (const int64_t note = note_.EndsIn(SDL_GetTicks64()); note >= 0) wait = wait < 0 ? note : std::min(wait, note);
  return wait < 0 ? -1 : static_cast<int>(std::min<int64_t>(wait, 1 << 30));
}

void LiveApp::Advance(const SDL_Event* first) {
  platform_.SettleAudio();
  SDL_Event ev;
  bool got = first != nullptr;
  if (got) ev = *first;
  SDL_GameControllerUpdate();  // the pad's changes, and pads plugged in or out, as events
  if (!got) got = SDL_PollEvent(&ev) != 0;

  const auto quiet = [this](const Timer& timer) { return quiet_.IsQuiet(timer); };
  // A stall (the machine slept, a disk hung) pauses the game rather than rushing it.
  if (session_.loop().Stalled(LogicalNow(), quiet)) lag_ += LogicalNow() - session_.loop().NextDeadline(quiet);
  // The quiet timers' firings up to whatever happens next change nothing: pass them by.
  int64_t passBy = std::min(LogicalNow(), session_.loop().NextDeadline(quiet));
  if (const InputEvent* replayed = NextReplayed()) passBy = std::min(passBy, replayed->time);
  quiet_.SkipBefore(passBy);

  // Replayed events keep their own times; the clock catches up with real time after them.
  // After a shot the window first shows that moment, so that it shows what the shot saved.
  bool shot = false;
  for (const InputEvent* next = NextReplayed();
       next != nullptr && next->time <= LogicalNow() && !session_.Finished() && !shot; next = NextReplayed()) {
    quiet_.Touched();
    shot = next->type == InputEvent::Type::Shot;
    try {
      session_.Deliver(*next);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "plinkerton: %s\n", e.what());
    }
    replay_->Pop();
  }
  // The shot drew the whole frame for itself, so the frame no longer tells what changed
  // since the window was last drawn: the window is drawn whole.
  if (shot) needRedraw_ = true;
  if (!shot) session_.AdvanceTo(LogicalNow());
  while (got && !session_.Finished()) {
    quiet_.Touched();
    HandleEvent(ev);
    got = SDL_PollEvent(&ev) != 0;
  }
  FlushMove();
}

}  // namespace plink
