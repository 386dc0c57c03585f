// The program in a real window: the SDL window, the live logical clock, the wait for the
// next timer or input, and the redraw when (and only when) the picture changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/presenter.h"
#include "app/quiet_timers.h"
#include "app/sdl_platform.h"
#include "app/session.h"
#include "app/title_note.h"
#include "foundation/output_file.h"

namespace plink {

class Form;

class LiveApp {
 public:
  /// `replay` (none when null) is played first, in real time; live input takes over after
  /// its last event.
  LiveApp(const Folders& folders, std::unique_ptr<InputFile> replay, const std::string& recordFile);
  ~LiveApp();
  LiveApp(const LiveApp&) = delete;
  LiveApp& operator=(const LiveApp&) = delete;

  /// Runs until the program ends; returns the exit status.
  int Run();

  // The loop of Run() in its steps, for a host that owns the loop (the page): Begin() once,
  // then PresentAndPlan() and Advance() in turn until Finished().
  void Begin();
  /// Brings the window up to date and returns how long to wait for input before Advance()
  /// (milliseconds; -1 when only input can change anything).
  int PresentAndPlan();
  /// Plays the replayed events and timers that are due, then `first` (when not null) and
  /// any other input waiting.
  void Advance(const SDL_Event* first);
  bool Finished() const { return session_.Finished(); }
  /// The exit status: the game's own, or 2 when a recording asked for could not be written.
  int Status() const;
  /// The game is paused (by the player, or the window lost the keyboard).
  bool Paused() const { return session_.Paused(); }
  /// The player plays with a finger: the pause banner says to tap (Session::SetTouchScreen).
  void SetTouchScreen(bool touchScreen) { session_.SetTouchScreen(touchScreen); }
  /// The window lost the keyboard (or the page was hidden): the game pauses, as it asks.
  void LoseKeyboard();
  /// The keyboard came back: the game is told, and stays paused until the player goes on.
  void RegainKeyboard();

 private:
  struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };

  /// The logical clock: real time since the start, less the time the game stood still.
  int64_t LogicalNow() const;
  void Deliver(const InputEvent& event);
  /// Holds the logical clock while the game is paused, and lets it go on after.
  void FollowPause();
  void Deliver(InputEvent::Type type);
  void HandleEvent(const SDL_Event& event);
  /// The window's own keys act even while a replay plays; the game's only when `live`.
  void HandleKey(const SDL_KeyboardEvent& key, bool live);
  void FlushMove();
  /// Full screen on or off. Without a window manager the window itself is moved and sized
  /// to cover the display, since nobody would act on the request.
  void ToggleFullScreen();
  /// The gamepad (one at a time, hot-plugged) and the touch screen, in live_pad.cpp: their
  /// events as the input file's pad and touch events.
  void HandlePad(const SDL_Event& event, bool live);
  void HandleTouch(const SDL_Event& event, bool live);
  /// Opens the first game controller plugged in, when none is open; true when it did.
  bool OpenPad();
  /// Puts the mouse where the pad moved the game's pointer, so the cross-hair shows there.
  void ShowPadPointer(Point at);
  /// Shows, hides, places and dresses the window after the visible form.
  void SyncWindow();
  void Present(bool force);
  /// Gives the window the icon of the window it shows, once the first frame is on screen.
  void ShowIcon();
  /// F12: a screenshot in the player's pictures folder; the title bar says where, or why not.
  void SaveScreenshot();
  /// Writes to the recording; a failure is said at once and stops it.
  void Record(const std::string& text);
  void EndRecording();
  /// The next replayed event, or nullptr once the replay is over.
  const InputEvent* NextReplayed();

  /// How often the loop reads a plugged-in pad, in milliseconds.
  static constexpr int64_t kPadReadMs = 8;

  SdlPlatform platform_;
  Session session_;
  QuietTimers quiet_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<Presenter> presenter_;
  std::map<const Form*, std::unique_ptr<SDL_Cursor, SdlDeleter>> cursors_;
  std::map<const Form*, std::vector<SurfacePtr>> icons_;  ///< each window's icon at its sizes
  std::unique_ptr<InputFile> replay_;
  std::optional<OutputFile> record_;  ///< while the recording goes on
  bool recordFailed_ = false;         ///< a write failed: the exit status says so

  Uint64 start_ = 0;
  int64_t lag_ = 0;
  bool held_ = false;      ///< the game is paused and the clock stands
  Uint64 heldSince_ = 0;   ///< the real time the clock stopped at
  bool focusOut_ = false;  ///< the window lost the keyboard and the game was told so
  bool dropText_ = false;  ///< the letter of a P that paused or continued is not typed
  bool pendingMove_ = false;
  Point moveTo_;
  bool padsInit_ = false;  ///< SDL's game controllers are up
  std::unique_ptr<SDL_GameController, SdlDeleter> pad_;
  SDL_JoystickID padId_ = -1;
  std::map<std::string, int> padAxes_;  ///< the axis values the game was last given
  Point warpedTo_{-1, -1};              ///< where the mouse was put for the pad, in window coordinates
  SDL_FingerID finger_ = 0;             ///< the finger that plays; other fingers are left alone
  bool fingerDown_ = false;
  const Form* shownForm_ = nullptr;
  const Form* iconOf_ = nullptr;  ///< the window whose icon the window carries
  Point placedAt_{-100000, -100000};
  bool windowShown_ = false;
  bool ownFullScreen_ = false;  ///< full screen made by moving and sizing the window itself
  SDL_Rect windowed_{};         ///< where the window stood before that
  bool needRedraw_ = true;
  uint64_t drawnSignature_ = 0;
  int shots_ = 0;
  TitleNote note_;     ///< what the title bar says for a moment after F12
  std::string title_;  ///< what the title bar says now
};

}  // namespace plink
