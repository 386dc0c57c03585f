/*
 * Elements register with their form when built and are restored from a LayoutRow by Reset. Each
 * subclass first applies the shared position, size and visibility, then its own properties.
 * Labels, buttons and text boxes fall back to the window definition's font where the row gives
 * none. TextBox holds UTF-8 text but counts SelStart in characters, converting to byte offsets
 * only when inserting or erasing. Type handles printable characters and backspace, and KeyDown
 * handles the caret keys and Delete.
 */
#include "foundation/element.h"

#include <algorithm>
#include <cmath>

#include "foundation/form.h"
#include "foundation/keys.h"
#include "foundation/layout.h"

namespace plink {

namespace {

// An empty row font or a size of zero or less takes the window's value; bold and italic always
// come from the row.
void ApplyFont(TextStyle& style, const LayoutRow& row, const FormDefinition& window) {
  style.FontName = std::string(row.font.empty() ? window.font : row.font);
  style.FontSize = row.fontSize > 0 ? row.fontSize : window.fontSize;
  style.FontBold = row.bold;
  style.FontItalic = row.italic;
}

/// Number of UTF-8 characters in a text.
size_t CharacterCount(const std::string& text) {
  size_t n = 0;
  // Counts every byte that is not a continuation byte (10xxxxxx), so "é", two bytes, counts as
  // one.
  for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Picks one to four bytes by range; 0xE9 is below 0x800 and becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, int code) {
  const auto c = static_cast<unsigned>(code);
  if (c < 0x80) {
    text.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    text.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

Element::Element(Form& form, std::string name, ElementKind kind) : form_(form), name_(std::move(name)), kind_(kind) {
  form.Register(*this);
}

void Element::Reset(const LayoutRow& row) {
  // Left and Top are rounded to whole pixels (2.5 gives 3); Width and Height are taken as they
  // are.
  Left = static_cast<int>(std::lround(row.left));
  Top = static_cast<int>(std::lround(row.top));
  Width = row.width;
  Height = row.height;
  Visible = row.visible;
  Tag.clear();
}

PictureBox::PictureBox(Form& form, std::string name) : Element(form, std::move(name), ElementKind::Picture) {}

PictureBox::PictureProperty& PictureBox::PictureProperty::operator=(const plink::Picture& picture) {
  value_ = picture;
  // Without Stretch the box takes the picture's own size; an empty picture leaves the size
  // unchanged.
  if (!owner_.Stretch && !picture.empty()) {
    owner_.Width = picture.width();
    owner_.Height = picture.height();
  }
  return *this;
}

void PictureBox::Reset(const LayoutRow& row) {
  Element::Reset(row);
  Stretch = row.stretch;
  ToolTipText.clear();
  Environment& env = Parent().Env();
  // Stretch is set before this assignment because the assignment reads it to decide whether to
  // replace the row's size.
  Picture = row.picture.empty() ? plink::Picture() : env.pictures().Load(env.AssetFolder() + std::string(row.picture));
}

Label::Label(Form& form, std::string name) : Element(form, std::move(name), ElementKind::Label) {}

void Label::Reset(const LayoutRow& row) {
  Element::Reset(row);
  ApplyFont(*this, row, Parent().Definition());
  Caption = std::string(row.caption);
  ForeColor = row.foreColor;
  BackColor = row.backColor;
  Opaque = row.opaque;
  Alignment = row.align;
  AutoSize = row.autoSize;
  OneLine = row.oneLine;
}

Shape::Shape(Form& form, std::string name) : Element(form, std::move(name), ElementKind::Rectangle) {}

void Shape::Reset(const LayoutRow& row) {
  Element::Reset(row);
  BorderColor = row.borderColor;
  BorderWidth = row.borderWidth;
  BorderVisible = row.border;
  FillColor = row.fillColor;
  Fill = row.fill;
}

Button::Button(Form& form, std::string name) : Element(form, std::move(name), ElementKind::Button) {}

void Button::Reset(const LayoutRow& row) {
  Element::Reset(row);
  ApplyFont(*this, row, Parent().Definition());
  Caption = std::string(row.caption);
  Enabled = true;
}

char Button::AccessKey() const {
  // Stopping one short guarantees a character after each ampersand; a trailing '&' is ignored.
  // "E&xit" gives 'X', "A && &B" gives 'B', and no marker gives 0.
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    if (Caption[i + 1] == '&') {  // "&&" is a plain ampersand
      ++i;
      continue;
    }
    const char c = Caption[i + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return 0;
}

TextBox::TextBox(Form& form, std::string name) : Element(form, std::move(name), ElementKind::TextBox) {}

void TextBox::Reset(const LayoutRow& row) {
  Element::Reset(row);
  ApplyFont(*this, row, Parent().Definition());
  Text = std::string(row.caption);
  SelStart = Length();
  ForeColor = row.foreColor;
  BackColor = row.backColor;
}

void TextBox::RaiseClick() { Parent().SetFocus(this); }

size_t TextBox::Length() const { return CharacterCount(Text); }

// SelStart can exceed the length after Text is set directly, so every edit works from this clamped
// value.
size_t TextBox::Caret() const { return std::min(SelStart, Length()); }

namespace {

/// Where character `index` of a UTF-8 text starts, in bytes.
size_t ByteOffset(const std::string& text, size_t index) {
  size_t at = 0;
  // An index at or past the character count returns text.size(), so inserting there appends and
  // erasing there removes nothing.
  for (size_t n = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (n++ == index) return at;
  }
  return text.size();
}

/// Removes character `index` of a UTF-8 text.
void EraseCharacter(std::string& text, size_t index) {
  const size_t from = ByteOffset(text, index);
  text.erase(from, ByteOffset(text, index + 1) - from);
}

}  // namespace

void TextBox::Type(int character) {
  const size_t caret = Caret();
  // Code 8 is backspace: it removes the character before the caret and steps back; at 0 nothing is
  // removed.
  if (character == 8) {
    if (caret > 0) EraseCharacter(Text, caret - 1);
    SelStart = caret > 0 ? caret - 1 : 0;
    return;
  }
  if (character < 32 || character == 127 || character > 0x10FFFF) return;
  // MaxLength counts characters, not bytes.
  if (Length() >= MaxLength) return;
  std::string typed;
  AppendUtf8(typed, character);
  Text.insert(ByteOffset(Text, caret), typed);
  SelStart = caret + 1;
}

void TextBox::KeyDown(int keyCode) {
  const size_t caret = Caret();
  switch (keyCode) {
    case key::kLeft: SelStart = caret > 0 ? caret - 1 : 0; break;
    case key::kRight: SelStart = std::min(caret + 1, Length()); break;
    case key::kHome: SelStart = 0; break;
    case key::kEnd: SelStart = Length(); break;
    case key::kDelete:
      if (caret < Length()) EraseCharacter(Text, caret);
      // Delete keeps the caret in place, writing back the clamped value.
      SelStart = caret;
      break;
    default: break;
  }
}

}  // namespace plink
