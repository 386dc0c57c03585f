// Colours and client-area geometry.
#pragma once

#include <cstdint>
#include <string>

namespace plink {

/// The fixed client area of both windows.
inline constexpr int kClientWidth = 794;
inline constexpr int kClientHeight = 538;

/// An RGB colour, written #RRGGBB in layouts and dumps.
struct Color {
  uint8_t r = 0, g = 0, b = 0;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Hex(uint32_t rgb) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
  }
  std::string ToHex() const;
};

struct Point {
  int x = 0, y = 0;
  constexpr bool operator==(const Point&) const = default;
};

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

/// The part of the client area a rectangle covers (possibly empty).
constexpr Rect ClipToClient(Rect r) {
  const int x0 = r.x < 0 ? 0 : r.x, y0 = r.y < 0 ? 0 : r.y;
  const int x1 = r.x + r.w > kClientWidth ? kClientWidth : r.x + r.w;
  const int y1 = r.y + r.h > kClientHeight ? kClientHeight : r.y + r.h;
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

/// Where two rectangles overlap (possibly empty).
constexpr Rect Intersect(Rect a, Rect b) {
  const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
  const int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
  const int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
  return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

/// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect Union(Rect a, Rect b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  const int x0 = a.x < b.x ? a.x : b.x, y0 = a.y < b.y ? a.y : b.y;
  const int x1 = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
  const int y1 = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace plink
