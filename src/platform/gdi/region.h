// Regions: exact sets of pixels. A region is a value; it needs no handle and no deleting.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"

namespace parlotte {

class Region {
 public:
  Region() = default;
  Region(const RECT& rect);  // NOLINT(google-explicit-constructor): a rectangle is a region.

  // `corner` is the size of the ellipse whose quarters round the corners.
  static Region RoundRect(const RECT& rect, SIZE corner);
  static Region Ellipse(const RECT& rect) { return RoundRect(rect, rect.size()); }
  // The pixels inside a closed polygon, by the even-odd rule.
  static Region Polygon(std::span<const POINT> corners);

  bool empty() const { return rects_.empty(); }
  // The smallest rectangle around the region; all zeros when it is empty.
  const RECT& bounds() const { return bounds_; }
  // Disjoint rectangles in bands, top to bottom and left to right.
  std::span<const RECT> rects() const { return rects_; }

  bool Contains(POINT point) const;
  bool Intersects(const RECT& rect) const;

  [[nodiscard]] Region Moved(POINT by) const;
  // The band just inside the region's edge, `thickness.cx` wide at the sides and `.cy` high.
  [[nodiscard]] Region Frame(SIZE thickness) const;

  friend Region operator|(const Region& a, const Region& b);
  friend Region operator&(const Region& a, const Region& b);
  friend Region operator-(const Region& a, const Region& b);
  friend Region operator^(const Region& a, const Region& b);
  Region& operator|=(const Region& other);
  Region& operator&=(const Region& other);
  Region& operator-=(const Region& other);

  friend bool operator==(const Region&, const Region&) = default;

 private:
  friend class RegionBuilder;

  std::vector<RECT> rects_;
  RECT bounds_;
};

}  // namespace parlotte
