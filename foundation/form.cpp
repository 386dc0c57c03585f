/*
 * Runs a window's life cycle and routes its input. Load binds each registered element and timer to
 * its layout row, resets them and then raises Form_Load; Unload raises Form_Unload, empties the
 * draw order, disables the timers and releases the pictures. Pointer and key input from the event
 * loop go through the draw order from front to back, and the window's own handlers see keys before
 * the focused text box does. Hashes of every drawn property let the renderer skip redraws while
 * the signature stays the same, and Dump writes the same state as JSON.
 */
#include "foundation/form.h"

#include <cstring>
#include <stdexcept>

#include "formats/json_writer.h"

namespace plink {

Form::Form(Environment& env, std::string name, const FormDefinition& definition)
    : env_(env), name_(std::move(name)), definition_(definition) {
  // The window is listed in the environment from construction on, loaded or not.
  env.Register(*this);
}

// Element and timer constructors call these, so registered_ is in construction order; the draw
// order comes from the layout rows instead.
void Form::Register(Element& element) { registered_.push_back(&element); }
void Form::Register(Timer& timer) { timers_.push_back(&timer); }

// --- life cycle ---

void Form::CreateElements() {
  // Rebuilt on each load from the rows, so the draw order is the rows' order, front-most first.
  drawOrder_.clear();
  for (const LayoutRow& row : definition_.rows) {
    Element* element = nullptr;
    // The loop does not stop at a match, so among elements sharing a name the last one registered
    // is used.
    for (Element* e : registered_) {
      if (e->Name() == row.name) element = e;
    }
    // A row whose name has no element, or whose element is of another kind, is a programming error
    // and stops the load.
    if (element == nullptr || element->Kind() != row.kind) {
      throw std::logic_error(name_ + ": the layout row " + std::string(row.name) + " has no element of its kind");
    }
    // Each load puts every property back to the layout's value, so changes the game made before an
    // unload do not survive it.
    element->Reset(row);
    drawOrder_.push_back(element);
  }
  // Each row added one entry, so fewer rows than registered elements means some element was left
  // out of the layout.
  if (drawOrder_.size() != registered_.size()) {
    throw std::logic_error(name_ + ": some elements have no layout row");
  }
  for (const TimerRow& row : definition_.timers) {
    Timer* timer = FindTimer(row.name);
    if (timer == nullptr) throw std::logic_error(name_ + ": no timer " + std::string(row.name));
    timer->Reset(row.interval, row.enabled);
  }
  BackColor = definition_.backColor;
  // An empty picture name leaves the window without a background; any other name is loaded from
  // the asset folder.
  Picture = definition_.picture.empty() ? plink::Picture()
                                        : env_.pictures().Load(env_.AssetFolder() + std::string(definition_.picture));
  focus_ = nullptr;
  // The focus starts on the first text box in layout order, or on none.
  for (Element* e : drawOrder_) {
    if (focus_ == nullptr && e->Kind() == ElementKind::TextBox) focus_ = static_cast<TextBox*>(e);
  }
  hover_ = nullptr;
}

void Form::Load() {
  // loaded_ is set before CreateElements and Form_Load run, so a Form_Load that reads Left or Top,
  // which call Load, returns here at once instead of loading again.
  if (loaded_) return;
  loaded_ = true;
  CreateElements();
  Form_Load();
}

void Form::Unload() {
  if (!loaded_) return;
  // Form_Unload runs while the elements still hold their values; the window's own variables are
  // left untouched.
  Form_Unload();
  loaded_ = false;
  visible_ = false;
  for (Timer* t : timers_) t->Enabled = false;
  for (Element* e : registered_) {
    if (e->Kind() == ElementKind::Picture) static_cast<PictureBox*>(e)->Picture = plink::Picture();
  }
  Picture = plink::Picture();
  drawOrder_.clear();
  focus_ = nullptr;
  hover_ = nullptr;
}

void Form::Show() {
  Load();
  // The window is centred on the screen as (screen − client size) / 2 only until it has been
  // placed by Place, by Left or Top, or by this first centring.
  if (!placed_) {
    const Point screen = env_.platform().ScreenSize();
    left_ = (screen.x - kClientWidth) / 2;
    top_ = (screen.y - kClientHeight) / 2;
    placed_ = true;
  }
  // A window that is already visible is not moved to the front of the shown order by a second
  // Show.
  if (!visible_) {
    visible_ = true;
    env_.NoteShown(*this);
  }
}

void Form::Hide() {
  // Hiding a window that was never loaded loads it, which raises Form_Load.
  Load();
  visible_ = false;
}

Form::PositionProperty& Form::PositionProperty::operator=(int value) {
  // Writing Left or Top loads the window and marks it placed, so a later Show does not centre it.
  owner_.Load();
  (isLeft_ ? owner_.left_ : owner_.top_) = value;
  owner_.placed_ = true;
  return *this;
}

Form::PositionProperty::operator int() const {
  owner_.Load();
  return isLeft_ ? owner_.left_ : owner_.top_;
}

Form::VisibleProperty& Form::VisibleProperty::operator=(bool value) {
  if (value) {
    owner_.Show();
  } else {
    owner_.Hide();
  }
  return *this;
}

Form::VisibleProperty::operator bool() const { return owner_.IsVisible(); }

void Form::Place(int left, int top) {
  left_ = left;
  top_ = top;
  placed_ = true;
}

// --- services ---

plink::Picture Form::LoadPicture(const std::string& path) { return env_.pictures().Load(path); }

void Form::MsgBox(const std::string& text) { env_.platform().ShowMessage(text); }

void Form::End(ExitStatus status) { env_.End(status); }

// Seeding from the logical clock makes a replay that reaches the same clock reading draw the same
// numbers.
void Form::Randomize() { env_.random().Seed(static_cast<uint64_t>(env_.clock().Now())); }

double Form::Rnd() { return env_.random().Next(); }

// The flags are ignored; the path is passed through HostPath before the platform plays it.
void Form::sndPlaySound(const std::string& path, int /*flags*/) { env_.platform().PlaySound(env_.HostPath(path)); }

Point Form::CursorPos() const { return env_.pointer; }

// --- input ---

Element* Form::ElementAt(Point p, bool forClick) const {
  // A point outside the client area hits nothing, even where an element extends beyond it.
  if (!Rect{0, 0, kClientWidth, kClientHeight}.Contains(p)) return nullptr;
  for (Element* e : drawOrder_) {
    // Bounds are clipped to the client area. An element that does not take the event is passed
    // over, so the search goes on to the elements beneath it.
    if (!e->Visible || !ClipToClient(e->Bounds()).Contains(p)) continue;
    if (forClick ? e->TakesClick() : e->TakesMouseMove()) return e;
  }
  return nullptr;
}

namespace {

/// The front-most visible picture under a point: the one whose hover text shows (a label
/// over a picture, like a question mark on a box, does not hide it).
const Element* PictureAt(const std::vector<Element*>& order, Point p) {
  // Takes any visible picture, whether or not it handles events, so a label in front of it does
  // not stop its hover text.
  for (const Element* e : order) {
    if (e->Kind() == ElementKind::Picture && e->Visible && ClipToClient(e->Bounds()).Contains(p)) return e;
  }
  return nullptr;
}

}  // namespace

void Form::PointerMove(Point p, int buttons, int shift) {
  if (!loaded_) return;
  const Element* top = PictureAt(drawOrder_, p);
  // The delay restarts only when the picture under the pointer changes; moving within one picture
  // keeps the time already rested.
  if (top != hover_) {
    hover_ = top;
    hoverSince_ = env_.clock().Now();
  }
  // Stored on every move, because the hover text shows where the pointer is.
  hoverAt_ = p;
  if (Element* target = ElementAt(p, false)) {
    // Coordinates are made relative to the element: an element at Left 100 with the pointer at x
    // 130 receives x 30.
    target->RaiseMouseMove(buttons, shift, p.x - target->Left, p.y - target->Top);
  }
}

void Form::PointerDown(Point p, int button, int /*shift*/) {
  if (!loaded_ || button != kLeftButton) return;
  // With hover_ null, the next move over the same picture counts as a change and starts the delay
  // again.
  hover_ = nullptr;  // a click puts the hover text away until the pointer moves on
  if (Element* target = ElementAt(p, true)) target->RaiseClick();
}

void Form::KeyDown(int keyCode, int shift) {
  if (!loaded_) return;
  // loaded_ is checked again below because this handler may unload the window.
  Form_KeyDown(keyCode, shift);
  // The window sees the key first, then the text box that has the focus.
  const bool plain = (shift & (kCtrlMask | kAltMask)) == 0;
  // Keys held with Ctrl or Alt are not given to the text box.
  if (loaded_ && plain && focus_ != nullptr && focus_->Visible) focus_->KeyDown(keyCode);
  // Alt plus a key clicks the first visible button in layout order whose access key equals the key
  // code, provided it takes clicks: Alt+O matches "&Ok" through the code 'O'. Only one button is
  // clicked.
  if ((shift & kAltMask) != 0 && loaded_) {
    for (Element* e : drawOrder_) {
      if (e->Kind() != ElementKind::Button || !e->Visible) continue;
      auto* button = static_cast<Button*>(e);
      if (button->AccessKey() == keyCode && button->TakesClick()) {
        button->RaiseClick();
        return;
      }
    }
  }
}

void Form::KeyPress(int character) {
  if (!loaded_) return;
  // The handler takes the character by reference; setting it to 0 keeps it from the text box.
  Form_KeyPress(character);
  if (character != 0 && loaded_ && focus_ != nullptr && focus_->Visible) focus_->Type(character);
}

// --- hover text ---

std::string Form::ToolTip() const {
  // Hovering from 1000 ms, the text is empty at 1599 ms and shows at 1600 ms.
  if (hover_ == nullptr || hover_->Kind() != ElementKind::Picture) return "";
  if (env_.clock().Now() - hoverSince_ < kToolTipDelay) return "";
  return static_cast<const PictureBox*>(hover_)->ToolTipText;
}

int64_t Form::ToolTipDeadline() const {
  if (hover_ == nullptr || hover_->Kind() != ElementKind::Picture) return Timer::kNever;
  if (static_cast<const PictureBox*>(hover_)->ToolTipText.empty()) return Timer::kNever;
  // Gives a time only while the text is still to appear. Once it shows, or when there is no text,
  // the result is kNever, so the driver is not woken for it.
  const int64_t at = hoverSince_ + kToolTipDelay;
  return at > env_.clock().Now() ? at : Timer::kNever;
}

// --- lookups ---

Element* Form::FindElement(std::string_view name) const {
  // Searches registered_ rather than the draw order, so names are found before a load and after an
  // unload as well.
  for (Element* e : registered_) {
    if (e->Name() == name) return e;
  }
  return nullptr;
}

Timer* Form::FindTimer(std::string_view name) const {
  for (Timer* t : timers_) {
    if (t->Name() == name) return t;
  }
  return nullptr;
}

// --- what is drawn ---

namespace {

/// FNV-1a over the drawn properties.
class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001B3ULL;
  }
  template <typename T>
  void Add(const T& value) {
    // Only trivially copyable values are hashed as raw bytes; strings, styles and colours have
    // their own overloads.
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::is_pointer_v<T>) {
      // A pointer is hashed by address, so it tells apart which object is shown, not what that
      // object holds.
      Add(reinterpret_cast<uintptr_t>(value));  // which object: its address
    } else {
      Bytes(&value, sizeof value);
    }
  }
  void Add(const std::string& text) {
    // The length goes first so that "ab" then "c" hashes differently from "a" then "bc".
    Add(text.size());
    Bytes(text.data(), text.size());
  }
  void Add(const TextStyle& s) {
    Add(s.FontName);
    Add(s.FontSize);
    Add(s.FontBold);
    Add(s.FontItalic);
  }
  // Only the r, g and b channels enter the hash.
  void Add(Color c) { Add(static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b)); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace

uint64_t Form::LookOf(const Element& e) const {
  Hasher h;
  // Including the element's address keeps two elements with equal properties from hashing alike.
  h.Add(&e);
  h.Add(e.Bounds());
  switch (e.Kind()) {
    case ElementKind::Picture: {
      const auto* p = static_cast<const PictureBox*>(&e);
      h.Add(p->Picture.get().image());
      h.Add(p->Stretch);
      break;
    }
    case ElementKind::Label: {
      const auto* l = static_cast<const Label*>(&e);
      h.Add(l->Caption);
      h.Add(static_cast<const TextStyle&>(*l));
      h.Add(l->ForeColor);
      h.Add(l->BackColor);
      h.Add(l->Opaque);
      h.Add(l->Alignment);
      h.Add(l->AutoSize);
      h.Add(l->OneLine);
      break;
    }
    case ElementKind::Rectangle: {
      const auto* s = static_cast<const Shape*>(&e);
      h.Add(s->BorderColor);
      h.Add(s->BorderWidth);
      h.Add(s->BorderVisible);
      h.Add(s->FillColor);
      h.Add(s->Fill);
      break;
    }
    case ElementKind::Button: {
      const auto* b = static_cast<const Button*>(&e);
      h.Add(b->Caption);
      h.Add(static_cast<const TextStyle&>(*b));
      h.Add(b->Enabled);
      break;
    }
    case ElementKind::TextBox: {
      const auto* t = static_cast<const TextBox*>(&e);
      h.Add(t->Text);
      h.Add(static_cast<const TextStyle&>(*t));
      h.Add(t->ForeColor);
      h.Add(t->BackColor);
      // Focus and caret position are part of the hash, so moving the caret or the focus changes
      // it.
      h.Add(focus_ == t);
      h.Add(t->Caret());
      break;
    }
  }
  return h.value();
}

uint64_t Form::SurroundingsSignature() const {
  Hasher h;
  h.Add(loaded_);
  h.Add(BackColor);
  h.Add(Picture.image());
  const std::string tip = ToolTip();
  h.Add(tip);
  // The pointer position counts only while a hover text shows, so plain pointer moves do not
  // change the signature.
  if (!tip.empty()) h.Add(hoverAt_);
  return h.value();
}

uint64_t Form::DrawSignature() const {
  Hasher h;
  h.Add(SurroundingsSignature());
  for (const Element* e : drawOrder_) {
    // Hidden elements and elements clipped to zero width are left out, so changing them causes no
    // redraw.
    if (e->Visible && ClipToClient(e->Bounds()).w != 0) h.Add(LookOf(*e));
  }
  return h.value();
}

std::string_view KindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Picture: return "picture";
    case ElementKind::Label: return "label";
    case ElementKind::Rectangle: return "rectangle";
    case ElementKind::Button: return "button";
    case ElementKind::TextBox: return "textbox";
  }
  // Reached only for a value outside the enumeration.
  return "";
}

void Form::Dump(JsonWriter& out) const {
  out.BeginObject();
  out.Field("loaded", loaded_);
  out.Field("visible", IsVisible());
  out.Field("left", left_);
  out.Field("top", top_);
  out.Field("backColor", BackColor.ToHex());
  out.Key("elements");
  out.BeginObject();
  // The draw order is empty after an unload, so an unloaded window dumps no elements.
  for (const Element* e : drawOrder_) {
    out.Key(e->Name());
    out.BeginObject();
    out.Field("kind", KindName(e->Kind()));
    out.Field("left", e->Left);
    out.Field("top", e->Top);
    out.Field("width", e->Width);
    out.Field("height", e->Height);
    out.Field("visible", e->Visible);
    out.Field("tag", e->Tag);
    switch (e->Kind()) {
      case ElementKind::Picture: {
        const auto* p = static_cast<const PictureBox*>(e);
        out.Field("picture", p->Picture.name());
        out.Field("toolTipText", p->ToolTipText);
        break;
      }
      case ElementKind::Label: {
        const auto* l = static_cast<const Label*>(e);
        out.Field("caption", l->Caption);
        out.Field("foreColor", l->ForeColor.ToHex());
        out.Field("fontSize", l->FontSize);
        break;
      }
      case ElementKind::Rectangle: {
        const auto* s = static_cast<const Shape*>(e);
        out.Field("borderColor", s->BorderColor.ToHex());
        out.Field("fillColor", s->FillColor.ToHex());
        break;
      }
      case ElementKind::Button: {
        const auto* b = static_cast<const Button*>(e);
        out.Field("caption", b->Caption);
        out.Field("enabled", b->Enabled);
        break;
      }
      case ElementKind::TextBox: {
        const auto* t = static_cast<const TextBox*>(e);
        out.Field("text", t->Text);
        out.Field("foreColor", t->ForeColor.ToHex());
        out.Field("fontSize", t->FontSize);
        break;
      }
    }
    out.EndObject();
  }
  // Timers are written into the same "elements" object, keyed by name, and only while the window
  // is loaded.
  if (loaded_) {
    for (const Timer* t : timers_) {
      out.Key(t->Name());
      out.BeginObject();
      out.Field("kind", "timer");
      out.Field("interval", static_cast<int>(t->Interval));
      out.Field("enabled", static_cast<bool>(t->Enabled));
      out.Field("tag", t->Tag);
      out.EndObject();
    }
  }
  out.EndObject();
  out.Key("variables");
  out.BeginObject();
  // Variables are written even when the window is unloaded, since they outlive it.
  DumpVariables(out);
  out.EndObject();
  out.EndObject();
}

}  // namespace plink
