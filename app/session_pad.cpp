// What the pad and touches do in the game: each of their actions is a move, a click, a key
// or a text that the mouse or the keyboard could have made, so the game cannot tell them
// apart and a recording of the pad replays as the pad played.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/session.h"
#include "foundation/form.h"

namespace plink {

namespace {

/// The letters up and down step through on the name's caret, in order, round and round.
constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-";

/// A finger that goes further than this from where it touched is dragging, not tapping.
constexpr int kTapSlop = 8;

/// How far apart two coordinates are; in 64 bits, since an input file's may be any 32-bit numbers.
int64_t Distance(int a, int b) { return std::abs(static_cast<int64_t>(a) - b); }

/// Character `index` of a UTF-8 text when it is ASCII, else -1.
int AsciiAt(const std::string& text, size_t index) {
  size_t n = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if ((c & 0xC0) == 0x80) continue;
    if (n++ == index) return c < 0x80 ? c : -1;
  }
  return -1;
}

}  // namespace

void Session::Synthesize(InputEvent::Type type, int x, int y, const std::string& text) {
  InputEvent e;
  e.time = Now();
  e.type = type;
  e.x = x;
  e.y = y;
  e.text = text;
  Handle(e);
}

void Session::HandlePad(const InputEvent& e) {
  const bool typing = Typing();
  const PadPress press = pad_.Take(e, Now(), typing);
  const Point at = env_.pointer;
  switch (press) {
    case PadPress::Fire:
      if (typing) {
        Synthesize(InputEvent::Type::Key, 0, 0, "Return");  // A confirms the name
      } else {
        Synthesize(InputEvent::Type::Click, at.x, at.y);
      }
      break;
    case PadPress::Reload: ClickMagazine(); break;
    case PadPress::Sound: Synthesize(InputEvent::Type::Key, 0, 0, "S"); break;
    case PadPress::Up:
    case PadPress::Down:
    case PadPress::Left:
    case PadPress::Right:
      if (typing) {
        EditName(press);
        break;
      }
      {  // a press steps one pixel, for the finest aim
        // In 64 bits: the pointer may stand anywhere an input file put it, INT_MIN included.
        const int64_t dx = press == PadPress::Left ? -1 : press == PadPress::Right ? 1 : 0;
        const int64_t dy = press == PadPress::Up ? -1 : press == PadPress::Down ? 1 : 0;
        const Point to{static_cast<int>(std::clamp<int64_t>(at.x + dx, 0, kClientWidth - 1)),
                       static_cast<int>(std::clamp<int64_t>(at.y + dy, 0, kClientHeight - 1))};
        if (to != at) {
          Synthesize(InputEvent::Type::Move, to.x, to.y);
          if (onPadPointer) onPadPointer(to);
        }
      }
      break;
    default: break;
  }
}

void Session::PadTick() {
  const Point at = env_.pointer;
  const Point to = pad_.Step(at);
  if (to == at) return;
  Synthesize(InputEvent::Type::Move, to.x, to.y);
  if (onPadPointer) onPadPointer(to);
}

void Session::ClickMagazine() {
  // Only the play window has a magazine; elsewhere X does nothing rather than click
  // something the player did not aim at.
  Form* form = env_.ActiveForm();
  Element* magazine = form != nullptr ? form->FindElement("imgAmmoCounter") : nullptr;
  if (magazine == nullptr || !magazine->Visible) return;
  const Rect r = ClipToClient(magazine->Bounds());
  if (r.w == 0) return;
  const Point back = env_.pointer;
  Synthesize(InputEvent::Type::Click, r.x + r.w / 2, r.y + r.h / 2);
  if (env_.ActiveForm() == form) Synthesize(InputEvent::Type::Move, back.x, back.y);
}

void Session::EditName(PadPress press) {
  const Form* form = env_.ActiveForm();
  const TextBox* box = form != nullptr ? form->Focus() : nullptr;
  if (box == nullptr) return;
  if (press == PadPress::Left) Synthesize(InputEvent::Type::Key, 0, 0, "Left");
  if (press == PadPress::Right) Synthesize(InputEvent::Type::Key, 0, 0, "Right");
  if (press != PadPress::Up && press != PadPress::Down) return;
  // The letter is changed with the keys a player would use: delete it, type the next one,
  // and step back onto it. At the end of the name a new letter starts.
  const size_t caret = box->Caret();
  const int letter = AsciiAt(box->Text, caret);
  const size_t count = kNameLetters.size();
  size_t next = press == PadPress::Up ? 0 : count - 1;
  if (const size_t found = letter < 0 ? std::string_view::npos : kNameLetters.find(static_cast<char>(letter));
      found != std::string_view::npos) {
    next = press == PadPress::Up ? (found + 1) % count : (found + count - 1) % count;
  }
  if (caret < box->Length()) {
    Synthesize(InputEvent::Type::Key, 0, 0, "Delete");
  } else if (box->Length() >= box->MaxLength) {
    return;  // the name is full
  }
  Synthesize(InputEvent::Type::Text, 0, 0, std::string(1, kNameLetters[next]));
  Synthesize(InputEvent::Type::Key, 0, 0, "Left");
}

void Session::HandleTouch(const InputEvent& e) {
  // A tap clicks where the finger landed; a drag only moves the cross-hair, so aiming with
  // a finger costs no shot.
  switch (e.type) {
    case InputEvent::Type::TouchDown:
      touch_ = {true, false, {e.x, e.y}};
      Synthesize(InputEvent::Type::Move, e.x, e.y);
      break;
    case InputEvent::Type::TouchMove:
      if (!touch_.down) break;
      if (Distance(e.x, touch_.from.x) > kTapSlop || Distance(e.y, touch_.from.y) > kTapSlop) touch_.dragged = true;
      Synthesize(InputEvent::Type::Move, e.x, e.y);
      break;
    case InputEvent::Type::TouchUp: {
      if (!touch_.down) break;
      const Touch touch = touch_;
      touch_ = {};
      if (!touch.dragged) {
        env_.tapping = true;
        Synthesize(InputEvent::Type::Click, touch.from.x, touch.from.y);
        env_.tapping = false;
      } else if (env_.pointer != Point{e.x, e.y}) {
        Synthesize(InputEvent::Type::Move, e.x, e.y);
      }
      break;
    }
    default: break;
  }
}

}  // namespace plink
