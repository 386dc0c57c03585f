// One run of the program, live or headless: the environment, the windows, the event loop,
// and the delivery of input events, screenshots and state dumps at their logical times.
// The headless driver of the tests and the --headless command line are both built on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/event_loop.h"
#include "app/input_script.h"
#include "app/pad_input.h"
#include "app/program.h"
#include "foundation/environment.h"
#include "foundation/render.h"

namespace plink {

class Form;

struct Folders {
  std::string data;    ///< the Data folder
  std::string assets;  ///< the built-in pictures
  std::string save{};  ///< the save file; "" means l1hs.dat in the Data folder
  /// The Data folder is an installed game's (under share/), which never takes the save file.
  bool installed = false;
};

class Session {
 public:
  Session(Platform& platform, const Folders& folders);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// Opens the first window, at logical time 0.
  void Start();
  /// Fires the timers due up to the event's time, then handles the event. Shots and dumps
  /// that cannot be written throw std::runtime_error. While the game is paused only a
  /// continue, the focus changes, the close box, shots and dumps do anything.
  void Deliver(const InputEvent& event);
  /// Lets the logical clock run to `time`, firing the timers on the way.
  void AdvanceTo(int64_t time);

  bool Finished() const { return env_.Ended(); }
  /// Paused by the player or by the window losing the keyboard: the clock stands.
  bool Paused() const { return loop_.Paused(); }
  /// The player plays with a finger (the page on a phone): the pause banner says to tap.
  void SetTouchScreen(bool touchScreen) { touchScreen_ = touchScreen; }
  /// The visible window's text box has the focus: letter keys type into it.
  bool Typing() const;
  ExitStatus Status() const { return env_.Status(); }
  int64_t Now() const { return env_.clock().Now(); }

  Environment& env() { return env_; }
  const Environment& env() const { return env_; }
  Program& program() { return *program_; }
  EventLoop& loop() { return loop_; }
  /// The window that takes the input, or nullptr.
  Form* ActiveForm() const { return env_.ActiveForm(); }
  Form* FindForm(const std::string& name) const;

  /// The state of every window as JSON.
  std::string DumpJson() const;
  /// The input file being played, which nothing the run writes may write over.
  void SetInputFile(const std::string& path);
  /// The files the run reads, which a recording, a screenshot or a dump must not write
  /// over: the input file, the save file and the Data folder's files.
  const ProtectedFiles& ReadFiles() const { return readFiles_; }
  /// Draws the visible window (black when there is none), with the banner over it while
  /// the game is paused, and returns the frame.
  SDL_Surface* Render();
  /// The same, drawing again only what changed since the last time, into the session's own
  /// frame or into `into` (the window's pixels); `drawn` gets the areas drawn. For the live
  /// window, which sends only those areas to the screen.
  SDL_Surface* RenderChanges(std::vector<Rect>& drawn, SDL_Surface* into = nullptr);
  Renderer& renderer();

  /// Called with every input event handled (the recorder).
  std::function<void(const InputEvent&)> onInput;
  /// Called when the pad moved the game's pointer (the live window moves the mouse there).
  std::function<void(Point)> onPadPointer;

 private:
  void Handle(const InputEvent& event);
  /// Hands the game an input made by the pad or a touch, as if the player had made it.
  void Synthesize(InputEvent::Type type, int x, int y, const std::string& text = "");
  void HandlePad(const InputEvent& event);
  void HandleTouch(const InputEvent& event);
  /// The pad's pointer step, on the event loop's clock.
  void PadTick();
  /// Up and down change the letter under the name's caret; left and right move the caret.
  void EditName(PadPress press);
  /// Clicks the magazine of the play window, the pointer going back to where it was.
  void ClickMagazine();
  /// Draws the visible window whole into a frame, with the pause banner.
  void DrawAll(SDL_Surface* target);

  Environment env_;
  bool touchScreen_ = false;
  EventLoop loop_;
  std::unique_ptr<Program> program_;
  PadInput pad_;
  struct Touch {
    bool down = false;
    bool dragged = false;  ///< moved further than a tap may
    Point from;
  } touch_;
  std::unique_ptr<Renderer> renderer_;
  SurfacePtr frame_;
  ProtectedFiles readFiles_;
};

}  // namespace plink
