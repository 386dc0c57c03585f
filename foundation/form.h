// A window: its elements in layout order, its timers, its load/show/hide/unload cycle and
// the input it receives. The game's two windows derive from Form and keep their variables
// as members, so the variables outlive an unload while the elements are made afresh by
// each load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/element.h"
#include "foundation/environment.h"
#include "foundation/layout.h"
#include "foundation/timer.h"

namespace plink {

class JsonWriter;

class Form {
 public:
  /// `Left` and `Top`: the window's place on the screen. Touching either loads the window.
  class PositionProperty {
   public:
    PositionProperty(Form& owner, bool isLeft) : owner_(owner), isLeft_(isLeft) {}
    PositionProperty(const PositionProperty&) = delete;
    PositionProperty& operator=(int value);
    PositionProperty& operator=(const PositionProperty& other) { return *this = static_cast<int>(other); }
    operator int() const;

   private:
    Form& owner_;
    bool isLeft_;
  };

  /// `Visible`: true shows the window (loading it first), false hides it.
  class VisibleProperty {
   public:
    explicit VisibleProperty(Form& owner) : owner_(owner) {}
    VisibleProperty(const VisibleProperty&) = delete;
    VisibleProperty& operator=(bool value);
    VisibleProperty& operator=(const VisibleProperty& other) { return *this = static_cast<bool>(other); }
    operator bool() const;

   private:
    Form& owner_;
  };

  Form(Environment& env, std::string name, const FormDefinition& definition);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  const FormDefinition& Definition() const { return definition_; }
  Environment& Env() const { return env_; }

  // --- the window's life: Load raises Form_Load once, Unload raises Form_Unload ---
  void Load();
  void Unload();
  void Show();
  void Hide();
  bool IsLoaded() const { return loaded_; }
  bool IsVisible() const { return loaded_ && visible_; }
  /// The screen position, read without loading the window.
  int ScreenLeft() const { return left_; }
  int ScreenTop() const { return top_; }
  /// Records where the player moved the window, without loading it.
  void Place(int left, int top);

  PositionProperty Left{*this, true};
  PositionProperty Top{*this, false};
  VisibleProperty Visible{*this};
  plink::Picture Picture;  ///< background picture
  Color BackColor;

  // --- what the game's handlers call ---
  plink::Picture LoadPicture(const std::string& path);
  void MsgBox(const std::string& text);
  /// Ends the program: nothing runs after it. Failure gives a non-zero exit status.
  [[noreturn]] void End(ExitStatus status = ExitStatus::Normal);
  void Randomize();
  double Rnd();
  /// Plays a WAV file asynchronously (the flags are kept for the record; 3 is the usual).
  void sndPlaySound(const std::string& path, int flags);
  /// The pointer in this window's client pixels.
  Point CursorPos() const;

  // --- input, from the event loop ---
  void PointerMove(Point p, int buttons, int shift);
  void PointerDown(Point p, int button, int shift);
  void KeyDown(int keyCode, int shift);
  void KeyPress(int character);

  // --- for the renderer, the driver and the dumps ---
  /// Elements front-most first, as the layout lists them.
  const std::vector<Element*>& Elements() const { return drawOrder_; }
  const std::vector<Timer*>& Timers() const { return timers_; }
  Element* FindElement(std::string_view name) const;
  Timer* FindTimer(std::string_view name) const;
  /// The front-most visible element under a client point that takes the event.
  Element* ElementAt(Point p, bool forClick) const;
  TextBox* Focus() const { return focus_; }
  void SetFocus(TextBox* box) { focus_ = box; }
  /// The hover text to show now, if the pointer has rested on an element that has one.
  std::string ToolTip() const;
  /// When the hover text will appear, or Timer::kNever.
  int64_t ToolTipDeadline() const;
  /// A hash of everything drawn: the screen needs redrawing exactly when it changes.
  uint64_t DrawSignature() const;
  /// A hash of how one element looks where it stands: its place and what it shows there.
  uint64_t LookOf(const Element& e) const;
  /// A hash of what is drawn besides the elements: the window's colour and picture, the
  /// hover text and where it shows.
  uint64_t SurroundingsSignature() const;
  void Dump(JsonWriter& out) const;

  // --- registration, used by the element and timer constructors ---
  void Register(Element& element);
  void Register(Timer& timer);

  /// Milliseconds the pointer must rest before a hover text shows.
  static constexpr int64_t kToolTipDelay = 600;

 protected:
  // --- the window's own event handlers ---
  virtual void Form_Load() {}
  virtual void Form_Unload() {}
  virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/) {}
  /// Set `character` to 0 to swallow it before the text box sees it.
  virtual void Form_KeyPress(int& /*character*/) {}
  /// Writes every window variable into the dump's "variables" object.
  virtual void DumpVariables(JsonWriter& /*out*/) const {}

 private:
  void CreateElements();

  Environment& env_;
  std::string name_;
  const FormDefinition& definition_;
  std::vector<Element*> registered_;
  std::vector<Element*> drawOrder_;
  std::vector<Timer*> timers_;
  bool loaded_ = false;
  bool visible_ = false;
  bool placed_ = false;
  int left_ = 0;
  int top_ = 0;
  TextBox* focus_ = nullptr;
  const Element* hover_ = nullptr;
  int64_t hoverSince_ = 0;
  Point hoverAt_;
};

}  // namespace plink
