/*
 * Delivers one run's input at logical times and draws its frames. Deliver writes shots and dumps
 * at once after advancing the clock, handles pause, continue and focus itself, and hands every
 * other event to the event loop at the event's time; Handle then gives the event to the active
 * form as a move, a click, a key or code points. Drawing uses one Renderer and one frame, each
 * made on first use: DrawAll redraws the whole window, and RenderChanges redraws only what changed
 * unless there is no form or the game is paused.
 */
#include "app/session.h"

#include <stdexcept>

#include "app/pause_banner.h"
#include "formats/json_writer.h"
#include "formats/save_file.h"
#include "foundation/form.h"
#include "foundation/keys.h"
#include "foundation/output_file.h"

namespace plink {

Session::Session(Platform& platform, const Folders& folders)
    : env_(platform, folders.data, folders.assets, folders.save),
      loop_(env_),
      program_(std::make_unique<Program>(env_)) {
  // The save file (and its temporaries) in the Data folder change with every save: they
  // are looked for by name.
  readFiles_.AddFile(env_.SaveFilePath(), "the save file");
  readFiles_.AddFolder(env_.DataFolder(), "a file of the Data folder", std::string(save_codes::kFileName));
  // The loop asks the pad when its next pointer step is due and calls PadTick at that time, so the
  // pad's steps follow the logical clock.
  loop_.inputTickTime = [this] { return pad_.NextStep(); };
  loop_.onInputTick = [this] { PadTick(); };
}

Session::~Session() = default;

void Session::Start() {
  loop_.At(0, [this] { program_->Start(); });
}

void Session::AdvanceTo(int64_t time) {
  // A time at or before Now() fires nothing, so the clock never goes back.
  if (time > Now()) loop_.RunTimersUntil(time);
}

bool Session::Typing() const {
  const Form* form = env_.ActiveForm();
  // A focused text box that is hidden does not count as typing, so the pad's arrows move the
  // pointer instead of editing the name.
  return form != nullptr && form->Focus() != nullptr && form->Focus()->Visible;
}

Form* Session::FindForm(const std::string& name) const {
  for (Form* form : env_.Forms()) {
    if (form->Name() == name) return form;
  }
  return nullptr;
}

namespace {

/// The code points of a UTF-8 text (bytes that are not UTF-8 count as themselves).
std::vector<int> CodePoints(const std::string& text) {
  std::vector<int> points;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes: 0xC3 gives 1. A stray
    // continuation byte (0x80 to 0xBF) gives 0 and counts as itself.
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload. For 0xC3 0xA9: 0xC3 & (0x3F >> 1) = 3, then (3 << 6)
    // | (0xA9 & 0x3F) = 0xE9.
    int point = extra == 0 ? c : c & (0x3F >> extra);
    size_t j = 1;
    // A sequence cut off by the end of the text stops early and still yields a code point.
    // Following bytes are taken as continuations without being checked.
    for (; j <= static_cast<size_t>(extra) && i + j < text.size(); ++j) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
    }
    points.push_back(point);
    i += j;
  }
  return points;
}

}  // namespace

void Session::Handle(const InputEvent& e) {
  Form* form = env_.ActiveForm();
  switch (e.type) {
    case InputEvent::Type::Move:
      env_.pointer = {e.x, e.y};
      if (form != nullptr) form->PointerMove(env_.pointer, env_.buttons, 0);
      break;
    case InputEvent::Type::Click:
      // A click away from the pointer is first a move there. The active form is read again because
      // the move may have changed it.
      if (env_.pointer != Point{e.x, e.y}) {
        env_.pointer = {e.x, e.y};
        if (form != nullptr) form->PointerMove(env_.pointer, env_.buttons, 0);
        form = env_.ActiveForm();
      }
      if (form != nullptr) form->PointerDown(env_.pointer, kLeftButton, 0);
      break;
    case InputEvent::Type::Key: {
      int code = 0, shift = 0;
      if (!ParseKeyChord(e.text, code, shift) || form == nullptr) break;
      form->KeyDown(code, shift);
      // The KeyPress goes to the form that is active after KeyDown, since KeyDown may have changed
      // the window.
      if (const int character = ControlCharacterOfKey(code); character != 0) {
        if (Form* now = env_.ActiveForm()) now->KeyPress(character);
      }
      break;
    }
    case InputEvent::Type::Text:
      for (const int point : CodePoints(e.text)) {
        if (Form* now = env_.ActiveForm()) now->KeyPress(point);
      }
      break;
    case InputEvent::Type::Quit:
      if (form != nullptr) form->Unload();
      break;
    case InputEvent::Type::PadAxis:
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp:
    case InputEvent::Type::PadAdded:
    case InputEvent::Type::PadRemoved: HandlePad(e); break;
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp: HandleTouch(e); break;
    default: break;
  }
}

void Session::Deliver(const InputEvent& e) {
  // Shots and dumps still run after the game has ended or while it is paused, and never reach
  // onInput.
  if (e.type == InputEvent::Type::Shot || e.type == InputEvent::Type::Dump) {
    AdvanceTo(e.time);
    if (e.type == InputEvent::Type::Shot) {
      std::string why;
      if (!Renderer::SavePng(Render(), e.text, &why, ReadFiles())) {
        throw std::runtime_error("Cannot write " + e.text + ": " + why);
      }
    } else {
      WriteOutputFile(e.text, DumpJson(), ReadFiles());
    }
    return;
  }
  if (Finished()) return;
  if (onInput) onInput(e);
  switch (e.type) {
    case InputEvent::Type::Pause:
    case InputEvent::Type::FocusOut:
      // The clock runs up to the pause first, so timers due before it still fire.
      AdvanceTo(e.time);
      loop_.SetPaused(true);
      return;
    case InputEvent::Type::Continue:
      loop_.SetPaused(false);  // the clock goes on from where it stood
      return;
    case InputEvent::Type::FocusIn:  // the game stays paused until the player goes on
      return;
    case InputEvent::Type::PadRemoved:  // a pad unplugged pauses, as losing the keyboard does
      AdvanceTo(e.time);
      pad_.Take(e, e.time, false);
      loop_.SetPaused(true);
      return;
    case InputEvent::Type::Quit: break;
    default:
      // Start is checked before the paused test, so the same button both pauses and continues.
      if (e.type == InputEvent::Type::PadDown && e.text == "start") {
        AdvanceTo(e.time);
        loop_.SetPaused(!Paused());
        return;
      }
      // The pad still takes its events while paused, so its stick state is current when play goes
      // on.
      if (Paused()) {  // the paused game takes no input, but the pad keeps up with its sticks
        if (PadInput::IsPadEvent(e.type)) pad_.Take(e, e.time, false);
        return;
      }
      break;
  }
  // Quit reaches this line even while paused, so the close box still unloads the form.
  loop_.At(e.time, [this, &e] { Handle(e); });
}

void Session::SetInputFile(const std::string& path) { readFiles_.AddFile(path, "the file being read"); }

std::string Session::DumpJson() const {
  JsonWriter out;
  out.BeginObject();
  out.Field("time", Now());
  out.Key("windows");
  out.BeginObject();
  for (const Form* form : env_.Forms()) {
    out.Key(form->Name());
    form->Dump(out);
  }
  out.EndObject();
  out.EndObject();
  return out.str();
}

Renderer& Session::renderer() {
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}

SDL_Surface* Session::Render() {
  if (!frame_) frame_ = Renderer::NewFrame();
  DrawAll(frame_.get());
  return frame_.get();
}

void Session::DrawAll(SDL_Surface* target) {
  Form* form = env_.ActiveForm();
  if (form != nullptr) {
    renderer().Draw(*form, target);
  } else {
    renderer().Clear(target);
  }
  if (Paused()) DrawPauseBanner(renderer().fonts(), target, touchScreen_);
  if (form == nullptr || Paused()) renderer().Forget();  // the frame holds more than the form
}

SDL_Surface* Session::RenderChanges(std::vector<Rect>& drawn, SDL_Surface* into) {
  // With no target and no frame yet, a full Render makes the frame and the whole client area
  // counts as drawn.
  if (into == nullptr) {
    if (!frame_) {
      drawn = {{0, 0, kClientWidth, kClientHeight}};
      return Render();
    }
    into = frame_.get();
  }
  Form* form = env_.ActiveForm();
  // The banner and the black screen are not tracked by DrawChanges, so the whole client area is
  // redrawn and reported as drawn.
  if (form == nullptr || Paused()) {
    drawn = {{0, 0, kClientWidth, kClientHeight}};
    DrawAll(into);
  } else {
    drawn = renderer().DrawChanges(*form, into);
  }
  return into;
}

}  // namespace plink
