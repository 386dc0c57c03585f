// Drives the whole program without a window, for tests: let time pass, point, click, press
// keys and type at the current logical time, then look at windows, elements, variables,
// message boxes, sounds and the picture on screen.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless_platform.h"
#include "app/session.h"
#include "foundation/form.h"

namespace plink {

class HeadlessDriver {
 public:
  /// Starts the program on the given folders (the first window opens at time 0).
  explicit HeadlessDriver(const Folders& folders) : session_(platform_, folders) { session_.Start(); }

  Session& session() { return session_; }
  HeadlessPlatform& platform() { return platform_; }
  int64_t Now() const { return session_.Now(); }

  /// Lets `ms` milliseconds of logical time pass, firing the timers on the way.
  void Advance(int64_t ms) { session_.AdvanceTo(Now() + ms); }
  void Move(int x, int y) { Send(InputEvent::Type::Move, x, y); }
  void Click(int x, int y) { Send(InputEvent::Type::Click, x, y); }
  /// Clicks the middle of the visible part of an element of the active window.
  void ClickOn(const std::string& element);
  /// A key with its shift keys: "S", "Return", "Alt+O".
  void Key(const std::string& chord) { Send(InputEvent::Type::Key, 0, 0, chord); }
  void Type(const std::string& text) { Send(InputEvent::Type::Text, 0, 0, text); }
  /// The player closes the visible window.
  void Quit() { Send(InputEvent::Type::Quit, 0, 0); }
  /// The player pauses the game, or goes on with it; the window loses or regains the keyboard.
  void Pause() { Send(InputEvent::Type::Pause, 0, 0); }
  void Continue() { Send(InputEvent::Type::Continue, 0, 0); }
  void FocusOut() { Send(InputEvent::Type::FocusOut, 0, 0); }
  void FocusIn() { Send(InputEvent::Type::FocusIn, 0, 0); }
  /// The gamepad: an axis ("leftx", "righttrigger") to a value, a button ("a", "dpup")
  /// down or up, the pad plugged in or out.
  void PadAxis(const std::string& axis, int value) { Send(InputEvent::Type::PadAxis, value, 0, axis); }
  void PadDown(const std::string& button) { Send(InputEvent::Type::PadDown, 0, 0, button); }
  void PadUp(const std::string& button) { Send(InputEvent::Type::PadUp, 0, 0, button); }
  /// A button pressed and let go `ms` later.
  void PadTap(const std::string& button, int64_t ms = 50) {
    PadDown(button);
    Advance(ms);
    PadUp(button);
  }
  void PadAdded() { Send(InputEvent::Type::PadAdded, 0, 0); }
  void PadRemoved() { Send(InputEvent::Type::PadRemoved, 0, 0); }
  /// A finger on the touch screen, in client pixels.
  void TouchDown(int x, int y) { Send(InputEvent::Type::TouchDown, x, y); }
  void TouchMove(int x, int y) { Send(InputEvent::Type::TouchMove, x, y); }
  void TouchUp(int x, int y) { Send(InputEvent::Type::TouchUp, x, y); }
  /// The game's pointer (the cross-hair), wherever the mouse, the pad or a finger put it.
  Point Pointer() const { return session_.env().pointer; }

  Form& Window(const std::string& name);
  /// An element of a window by name ("imgAmmo(3)"); throws when it is not of that kind.
  template <typename T>
  T& Find(const std::string& window, const std::string& element) {
    auto* found = dynamic_cast<T*>(Window(window).FindElement(element));
    if (found == nullptr) throw std::logic_error("no such element: " + window + "." + element);
    return *found;
  }

  /// The visible window as RGBA bytes, 794 x 538.
  std::vector<uint8_t> Rgba() { return Renderer::ToRgba(session_.Render()); }
  bool SavePng(const std::string& path) { return Renderer::SavePng(session_.Render(), path); }
  std::string Dump() const { return session_.DumpJson(); }

  bool Ended() const { return session_.Finished(); }
  ExitStatus Status() const { return session_.Status(); }
  const std::vector<std::string>& Messages() const { return platform_.messages(); }
  const std::vector<std::string>& Sounds() const { return platform_.sounds(); }

 private:
  void Send(InputEvent::Type type, int x, int y, const std::string& text = "") {
    InputEvent e;
    e.time = Now();
    e.type = type;
    e.x = x;
    e.y = y;
    e.text = text;
    session_.Deliver(e);
  }

  HeadlessPlatform platform_;
  Session session_;
};

inline Form& HeadlessDriver::Window(const std::string& name) {
  Form* form = session_.FindForm(name);
  if (form == nullptr) throw std::logic_error("no such window: " + name);
  return *form;
}

inline void HeadlessDriver::ClickOn(const std::string& element) {
  Form* form = session_.ActiveForm();
  if (form == nullptr) throw std::logic_error("no window is visible");
  Element* e = form->FindElement(element);
  if (e == nullptr) throw std::logic_error("no such element: " + element);
  const Rect r = ClipToClient(e->Bounds());
  if (!e->Visible || r.w == 0) throw std::logic_error(element + " cannot be clicked: it is not on screen");
  Click(r.x + r.w / 2, r.y + r.h / 2);
}

}  // namespace plink
