// Points, sizes and rectangles in whole pixels. A rectangle excludes its right and bottom edges.
#pragma once

#include <algorithm>

namespace parlotte {

struct POINT {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(POINT, POINT) = default;
  friend constexpr POINT operator+(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr POINT operator-(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr POINT operator-(POINT a) { return {-a.x, -a.y}; }
};

struct SIZE {
  int cx = 0;
  int cy = 0;

  friend constexpr bool operator==(SIZE, SIZE) = default;
};

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr RECT At(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }
  static constexpr RECT At(POINT corner, SIZE size) {
    return At(corner.x, corner.y, size.cx, size.cy);
  }

  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr SIZE size() const { return {width(), height()}; }
  constexpr POINT topLeft() const { return {left, top}; }
  constexpr POINT bottomRight() const { return {right, bottom}; }
  constexpr POINT center() const { return {left + width() / 2, top + height() / 2}; }
  constexpr bool empty() const { return left >= right || top >= bottom; }

  constexpr bool Contains(POINT point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  constexpr bool Contains(const RECT& inner) const {
    return inner.left >= left && inner.right <= right && inner.top >= top && inner.bottom <= bottom;
  }
  constexpr bool Intersects(const RECT& other) const {
    return std::max(left, other.left) < std::min(right, other.right) &&
           std::max(top, other.top) < std::min(bottom, other.bottom);
  }

  [[nodiscard]] constexpr RECT Moved(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  [[nodiscard]] constexpr RECT Moved(POINT by) const { return Moved(by.x, by.y); }
  // Grown on every side; negative amounts shrink it.
  [[nodiscard]] constexpr RECT Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }
  // With its edges swapped where they were the wrong way round.
  [[nodiscard]] constexpr RECT Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
  }
  // A rectangle of `inner`'s size in the middle of this one.
  [[nodiscard]] constexpr RECT Centered(SIZE inner) const {
    return At({left + (width() - inner.cx) / 2, top + (height() - inner.cy) / 2}, inner);
  }

  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

// What two rectangles have in common; all zeros when that is nothing.
[[nodiscard]] constexpr RECT IntersectRect(const RECT& a, const RECT& b) {
  if (!a.Intersects(b)) return {};
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The smallest rectangle around both; an empty one does not count.
[[nodiscard]] constexpr RECT UnionRect(const RECT& a, const RECT& b) {
  if (a.empty()) return b.empty() ? RECT{} : b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace parlotte
