// The screen elements of a window. The game sets their properties directly; the renderer
// and the pointer dispatch read them. Events are plain callbacks: an element without a
// callback for an event lets that event through to whatever lies beneath it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/picture.h"

namespace plink {

class Form;
struct LayoutRow;

enum class ElementKind { Picture, Label, Rectangle, Button, TextBox };

enum class Align { Left, Center, Right };

/// How a rectangle is filled.
enum class FillStyle { Transparent, Solid, DiagonalCross };

/// Mouse buttons and shift keys as the events report them.
inline constexpr int kLeftButton = 1;
inline constexpr int kShiftMask = 1, kCtrlMask = 2, kAltMask = 4;

/// What every element has: a unique name in its window, a place and a free-text tag.
class Element {
 public:
  Element(Form& form, std::string name, ElementKind kind);
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& Name() const { return name_; }
  ElementKind Kind() const { return kind_; }
  Form& Parent() const { return form_; }
  Rect Bounds() const { return {Left, Top, Width, Height}; }

  /// Whether a click on this element is taken here (else it goes to the element beneath).
  virtual bool TakesClick() const { return false; }
  virtual bool TakesMouseMove() const { return false; }
  virtual void RaiseClick() {}
  virtual void RaiseMouseMove(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

  /// Puts every property back to the window definition's values.
  virtual void Reset(const LayoutRow& row);

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  std::string Tag;

 private:
  Form& form_;
  std::string name_;
  ElementKind kind_;
};

/// Text styling shared by labels, buttons and text boxes. A size is in points at 96 dpi.
struct TextStyle {
  std::string FontName;
  double FontSize = 8.25;
  bool FontBold = false;
  bool FontItalic = false;
};

/// A picture element (`img...`). Without stretching it takes the size of a non-empty
/// picture assigned to it.
class PictureBox : public Element {
 public:
  /// The `Picture` property: assigning it (a picture, or another element's picture)
  /// shares the image and resizes the element.
  class PictureProperty {
   public:
    explicit PictureProperty(PictureBox& owner) : owner_(owner) {}
    PictureProperty(const PictureProperty&) = delete;
    PictureProperty& operator=(const plink::Picture& picture);
    PictureProperty& operator=(const PictureProperty& other) {
      *this = other.get();
      return *this;
    }
    operator const plink::Picture&() const { return value_; }
    const plink::Picture& get() const { return value_; }
    bool empty() const { return value_.empty(); }
    const std::string& name() const { return value_.name(); }

   private:
    PictureBox& owner_;
    plink::Picture value_;
  };

  PictureBox(Form& form, std::string name);
  void Reset(const LayoutRow& row) override;
  bool TakesClick() const override { return static_cast<bool>(Click); }
  bool TakesMouseMove() const override { return static_cast<bool>(MouseMove); }
  void RaiseClick() override { Click(); }
  void RaiseMouseMove(int button, int shift, int x, int y) override { MouseMove(button, shift, x, y); }

  PictureProperty Picture{*this};
  bool Stretch = false;
  std::string ToolTipText;
  std::function<void()> Click;
  /// Button state, shift state, and the pointer in the element's own pixels.
  std::function<void(int button, int shift, int x, int y)> MouseMove;
};

/// A text label (`lbl...`): words wrap within its width; its background is transparent
/// unless it is opaque.
class Label : public Element, public TextStyle {
 public:
  Label(Form& form, std::string name);
  void Reset(const LayoutRow& row) override;
  bool TakesClick() const override { return static_cast<bool>(Click); }
  void RaiseClick() override { Click(); }

  std::string Caption;
  Color ForeColor;
  Color BackColor;
  bool Opaque = false;
  Align Alignment = Align::Left;
  /// The label fits its caption: one line from its left edge, however long the text.
  bool AutoSize = false;
  /// The caption stays on one line. A caption longer than the label is drawn past its edges
  /// (to the right, to both sides when centred, to the left when right-aligned) and an
  /// opaque label's background grows with it; a shorter one is placed as ever.
  bool OneLine = false;
  std::function<void()> Click;
};

/// A rectangle (`shp...`): a border and a fill, no events.
class Shape : public Element {
 public:
  Shape(Form& form, std::string name);
  void Reset(const LayoutRow& row) override;

  Color BorderColor;
  int BorderWidth = 1;
  bool BorderVisible = true;
  Color FillColor;
  FillStyle Fill = FillStyle::Transparent;
};

/// A push button (`cmd...`). "&Ok" shows "Ok" with O as its access key (Alt+O).
class Button : public Element, public TextStyle {
 public:
  Button(Form& form, std::string name);
  void Reset(const LayoutRow& row) override;
  bool TakesClick() const override { return Enabled && static_cast<bool>(Click); }
  void RaiseClick() override { Click(); }
  /// The access key in upper case, or 0.
  char AccessKey() const;

  std::string Caption;
  bool Enabled = true;
  std::function<void()> Click;
};

/// A one-line text box (`txt...`) that takes typing while it has the focus.
class TextBox : public Element, public TextStyle {
 public:
  TextBox(Form& form, std::string name);
  void Reset(const LayoutRow& row) override;
  bool TakesClick() const override { return true; }
  void RaiseClick() override;
  /// Typing at the caret: a printable character is put in (up to MaxLength characters),
  /// 8 (Backspace) deletes the character before the caret.
  void Type(int character);
  /// The editing keys: Left, Right, Home and End move the caret, Delete deletes the
  /// character after it.
  void KeyDown(int keyCode);
  size_t Length() const;
  /// The caret, in characters from the start, within the text however it was changed.
  size_t Caret() const;

  std::string Text;
  Color ForeColor;
  Color BackColor;
  size_t MaxLength = 12;
  size_t SelStart = 0;  ///< where the caret stands, in characters
};

/// Elements that share a name and are told apart by an index from 0 (`imgAmmo(3)`).
template <typename T>
class ElementArray {
 public:
  ElementArray(Form& form, const std::string& name, int count) {
    for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(form, name + "(" + std::to_string(i) + ")"));
  }
  T& operator[](int index) { return *items_.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
  int Count() const { return static_cast<int>(items_.size()); }
  /// One click handler for the whole array; it is told which element was clicked.
  void OnClick(const std::function<void(int index)>& handler) {
    for (int i = 0; i < Count(); ++i) items_[static_cast<size_t>(i)]->Click = [handler, i] { handler(i); };
  }
  void OnMouseMove(const std::function<void(int index, int button, int shift, int x, int y)>& handler) {
    for (int i = 0; i < Count(); ++i) {
      items_[static_cast<size_t>(i)]->MouseMove = [handler, i](int b, int s, int x, int y) { handler(i, b, s, x, y); };
    }
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace plink
