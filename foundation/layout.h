// A window definition as data: one row per element, front-most first, and one per timer.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "foundation/element.h"
#include "foundation/geometry.h"

namespace plink {

/// The initial properties of one element. Fields that do not apply to its kind are ignored.
struct LayoutRow {
  std::string_view name;  ///< "imgGuy1", or "imgAmmo(3)" for an array member
  ElementKind kind = ElementKind::Picture;
  double left = 0, top = 0;  ///< fractional places are rounded to whole pixels
  int width = 0, height = 0;
  bool visible = true;
  std::string_view caption{};  ///< labels and buttons; a text box's text
  Color foreColor = {};
  bool opaque = false;  ///< labels: paint backColor behind the text
  Color backColor = {};
  std::string_view font{};  ///< "" takes the window's default font
  double fontSize = 0;      ///< 0 takes the window's default size
  bool bold = false;
  bool italic = false;
  Align align = Align::Left;
  bool autoSize = false;       ///< labels: one line, as wide as its caption, from the left edge
  bool oneLine = false;        ///< labels: never broken; a longer caption grows past the edges
  std::string_view picture{};  ///< a built-in picture, relative to the asset folder
  bool stretch = false;
  // rectangles
  Color borderColor = {};
  int borderWidth = 1;
  bool border = true;
  Color fillColor = {};
  FillStyle fill = FillStyle::Transparent;
};

struct TimerRow {
  std::string_view name;
  int interval = 0;
  bool enabled = false;
};

/// Everything about a window that is not an element.
struct FormDefinition {
  std::string_view caption = "Plinkerton";
  Color backColor = {};
  std::string_view picture{};  ///< background picture, built-in
  std::string_view cursor{};   ///< custom cursor picture, built-in
  Point cursorHotSpot = {};
  std::string_view icon{};  ///< program icon, built-in, at 32 pixels; its other sizes beside it
  std::string_view font = "MS Sans Serif";
  double fontSize = 12;
  std::span<const LayoutRow> rows = {};
  std::span<const TimerRow> timers = {};
};

}  // namespace plink
