// The live window's gamepad and touch screen. SDL's game controller API names the axes
// and buttons as the input file does; the pad's state goes to the session as pad events,
// which move the game's pointer on the logical clock, so a recording replays the same.
#include <cstdio>

#include "app/live_app.h"
#include "app/pad_pointer.h"
#include "app/pause_banner.h"

namespace plink {

namespace {

/// The part of a trigger's range a value lies in: the game sees a trigger only cross from
/// one part to another, so changes within a part are neither played nor recorded (nor a
/// stick's within its dead zone).
int AxisZone(int value) { return value >= pad::kTriggerPress ? 2 : value >= pad::kTriggerRelease ? 1 : 0; }

bool UsedButton(const std::string& name) {
  return name == "a" || name == "x" || name == "back" || name == "start" || name == "dpup" || name == "dpdown" ||
         name == "dpleft" || name == "dpright";
}

}  // namespace

bool LiveApp::OpenPad() {
  if (pad_) return false;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    pad_.reset(SDL_GameControllerOpen(i));
    if (!pad_) continue;
    padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_.get()));
    padAxes_.clear();
    return true;
  }
  return false;
}

void LiveApp::HandlePad(const SDL_Event& ev, bool live) {
  InputEvent e;
  e.time = LogicalNow();
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (!OpenPad() || !live) return;
      e.type = InputEvent::Type::PadAdded;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (!pad_ || ev.cdevice.which != padId_) return;
      pad_.reset();
      padId_ = -1;
      if (live) {
        e.type = InputEvent::Type::PadRemoved;  // pauses the game
        Deliver(e);
      }
      if (OpenPad() && live) {  // another pad is still plugged in: it takes over
        e.type = InputEvent::Type::PadAdded;
        Deliver(e);
      }
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (!live || ev.caxis.which != padId_) return;
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(ev.caxis.axis));
      e.text = name != nullptr ? name : "";
      if (e.text != "leftx" && e.text != "lefty" && e.text != "lefttrigger" && e.text != "righttrigger") return;
      int& last = padAxes_[e.text];
      const bool trigger = e.text == "lefttrigger" || e.text == "righttrigger";
      const bool matters = trigger ? AxisZone(last) != AxisZone(ev.caxis.value)
                                   : StickSpeed(last) != 0 || StickSpeed(ev.caxis.value) != 0;
      last = ev.caxis.value;
      if (!matters) return;
      e.type = InputEvent::Type::PadAxis;
      e.x = ev.caxis.value;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      if (!live || ev.cbutton.which != padId_) return;
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(ev.cbutton.button));
      e.text = name != nullptr ? name : "";
      if (!UsedButton(e.text)) return;
      e.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
      break;
    }
    default: return;
  }
  Deliver(e);
}

void LiveApp::HandleTouch(const SDL_Event& ev, bool live) {
  const SDL_TouchFingerEvent& touch = ev.tfinger;
  // A touchpad's fingers are the mouse's business; only a screen's touches land on the game.
  if (!live || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  if (ev.type == SDL_FINGERDOWN && fingerDown_) return;  // one finger plays at a time
  if (ev.type != SDL_FINGERDOWN && (!fingerDown_ || touch.fingerId != finger_)) return;
  // A touch screen's places are fractions of the window, mapped as the mouse's are.
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Point at = presenter_->ToClient(static_cast<int>(touch.x * static_cast<float>(width)),
                                        static_cast<int>(touch.y * static_cast<float>(height)));
  InputEvent e;
  e.time = LogicalNow();
  e.x = at.x;
  e.y = at.y;
  switch (ev.type) {
    case SDL_FINGERDOWN:
      if (session_.Paused()) {  // as a click, a tap on the banner goes on with the game
        if (kPauseBanner.Contains(at)) Deliver(InputEvent::Type::Continue);
        return;
      }
      fingerDown_ = true;
      finger_ = touch.fingerId;
      e.type = InputEvent::Type::TouchDown;
      break;
    case SDL_FINGERMOTION: e.type = InputEvent::Type::TouchMove; break;
    default:
      fingerDown_ = false;
      e.type = InputEvent::Type::TouchUp;
      break;
  }
  Deliver(e);
}

void LiveApp::ShowPadPointer(Point at) {
  if (!windowShown_) return;
  warpedTo_ = presenter_->FromClient(at);
  SDL_WarpMouseInWindow(window_.get(), warpedTo_.x, warpedTo_.y);
}

}  // namespace plink
