/*
 * Builds and combines pixel sets kept as disjoint rectangles in horizontal bands. The set
 * operators walk both operands downwards with a BandWalker each, merge the spans of every band
 * with CombineSpans under a rule, and hand the resulting edges to a RegionBuilder. RoundRect and
 * Polygon feed the same builder row by row. Because the builder joins equal neighbouring bands,
 * and an empty region keeps zero bounds, regions can be compared member by member.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace parlotte {

// Puts a region together from its bands, top to bottom.
class RegionBuilder {
 public:
  // The edges are where the band's spans start and end, in turn, from left to right.
  void AddBand(int top, int bottom, std::span<const int> edges) {
    // An empty band leaves bandBottom_ alone, so the bands above and below a gap are not joined.
    if (edges.empty()) return;
    std::vector<RECT>& rects = region_.rects_;
    // Bands must arrive from top to bottom. Rows 0 and 1 with the same edges 3 and 7 become one
    // rectangle two rows high; the last edges.size() / 2 rectangles are the previous band.
    if (top == bandBottom_ && std::ranges::equal(edges, bandEdges_)) {
      for (RECT& rect : std::span(rects).last(edges.size() / 2)) rect.bottom = bottom;
    } else {
      for (size_t i = 0; i < edges.size(); i += 2)
        rects.push_back({edges[i], top, edges[i + 1], bottom});
      bandEdges_.assign(edges.begin(), edges.end());
    }
    bandBottom_ = bottom;
    region_.bounds_ = UnionRect(region_.bounds_, {edges.front(), top, edges.back(), bottom});
  }

  Region Finish() { return std::move(region_); }

 private:
  Region region_;
  std::vector<int> bandEdges_;
  int bandBottom_ = 0;
};

namespace {

// Walks down the bands of a region.
class BandWalker {
 public:
  explicit BandWalker(const Region& region) : rest_(region.rects()) {}

  // The spans on a row, which must not lie above the last one asked for.
  std::span<const RECT> At(int y) {
    while (!rest_.empty() && rest_.front().bottom <= y) rest_ = rest_.subspan(1);
    size_t count = 0;
    while (count < rest_.size() && rest_[count].top <= y) ++count;
    return rest_.first(count);
  }

  // The next row below that one on which the spans differ.
  int NextChange(int y) const {
    if (rest_.empty()) return INT32_MAX;
    // Relies on At(y) having just dropped the bands that end at or above y. In a gap the next
    // change is the top of the coming band, otherwise the bottom of the current one.
    return rest_.front().top > y ? rest_.front().top : rest_.front().bottom;
  }

 private:
  std::span<const RECT> rest_;
};

int EdgeAt(std::span<const RECT> spans, size_t index) {
  if (index / 2 >= spans.size()) return INT32_MAX;
  return index % 2 ? spans[index / 2].right : spans[index / 2].left;
}

using Rule = bool (*)(bool inA, bool inB);

void CombineSpans(std::span<const RECT> a, std::span<const RECT> b, Rule rule,
                  std::vector<int>& edges) {
  edges.clear();
  size_t passedA = 0, passedB = 0;
  while (true) {
    // An odd number of passed edges means that x is inside. An edge is written only where the
    // rule's answer flips, so spans 0 to 10 and 5 to 15 intersect as 5, 10. Edges at the same x
    // are passed together, which avoids empty spans. The rule must be false outside both, or the
    // last span would stay open.
    const int x = std::min(EdgeAt(a, passedA), EdgeAt(b, passedB));
    if (x == INT32_MAX) return;
    if (EdgeAt(a, passedA) == x) ++passedA;
    if (EdgeAt(b, passedB) == x) ++passedB;
    if (rule(passedA % 2, passedB % 2) != (edges.size() % 2 == 1)) edges.push_back(x);
  }
}

Region Combine(const Region& a, const Region& b, Rule rule) {
  RegionBuilder builder;
  BandWalker walkerA(a), walkerB(b);
  std::vector<int> edges;
  for (int y = UnionRect(a.bounds(), b.bounds()).top; y != INT32_MAX;) {
    CombineSpans(walkerA.At(y), walkerB.At(y), rule, edges);
    // From y to next neither operand changes. After the last band next is INT32_MAX, but there are
    // no edges then and AddBand ignores the call.
    const int next = std::min(walkerA.NextChange(y), walkerB.NextChange(y));
    builder.AddBand(y, next, edges);
    y = next;
  }
  return builder.Finish();
}

}  // namespace

Region::Region(const RECT& rect) {
  if (rect.empty()) return;
  rects_ = {rect};
  bounds_ = rect;
}

Region Region::RoundRect(const RECT& rect, SIZE corner) {
  const double radiusX = std::min(corner.cx, rect.width()) / 2.0;
  const double radiusY = std::min(corner.cy, rect.height()) / 2.0;
  if (radiusX < 1 || radiusY < 1) return rect;

  RegionBuilder builder;
  for (int y = rect.top; y < rect.bottom; ++y) {
    // Measured at the middle of the row from the nearer end. In a circle of 10 the top row has
    // 0.5, a rise of 0.9 and an inset of 3, so it covers 3 to 7.
    const double fromEdge = std::min(y - rect.top, rect.bottom - 1 - y) + 0.5;
    const double rise = std::max(radiusY - fromEdge, 0.0) / radiusY;
    const int inset = static_cast<int>(std::lround(radiusX * (1 - std::sqrt(1 - rise * rise))));
    const int edges[] = {rect.left + inset, rect.right - inset};
    if (edges[0] < edges[1]) builder.AddBand(y, y + 1, edges);
  }
  return builder.Finish();
}

Region Region::Polygon(std::span<const POINT> corners) {
  if (corners.empty()) return {};
  const auto [highest, lowest] = std::ranges::minmax(corners, {}, &POINT::y);
  RegionBuilder builder;
  for (int y = highest.y; y < lowest.y; ++y) {
    std::vector<int> edges;
    for (size_t i = 0; i < corners.size(); ++i) {
      const POINT from = corners[i], to = corners[(i + 1) % corners.size()];
      // Counting one end of a side but not the other gives each row an even number of crossings,
      // even through a corner. It also skips level sides, which would divide by zero below.
      if ((from.y <= y) == (to.y <= y)) continue;
      const int x =
          from.x +
          static_cast<int>(std::lround((y + 0.5 - from.y) * (to.x - from.x) / (to.y - from.y)));
      if (std::erase(edges, x) == 0) edges.push_back(x);  // Two crossings at one place cancel.
    }
    std::ranges::sort(edges);
    builder.AddBand(y, y + 1, edges);
  }
  return builder.Finish();
}

bool Region::Contains(POINT point) const { return Intersects(RECT::At(point, {1, 1})); }

bool Region::Intersects(const RECT& rect) const {
  return bounds_.Intersects(rect) &&
         std::ranges::any_of(rects_, [&](const RECT& own) { return own.Intersects(rect); });
}

Region Region::Moved(POINT by) const {
  Region moved = *this;
  for (RECT& rect : moved.rects_) rect = rect.Moved(by);
  // The bounds of an empty region must stay zero, or it would no longer equal other empty ones.
  if (!empty()) moved.bounds_ = bounds_.Moved(by);
  return moved;
}

Region Region::Frame(SIZE thickness) const {
  // A pixel is inside if its neighbours at that distance on all four sides belong to the region. A
  // thickness of zero gives an empty frame; half the width or more gives the whole rectangle.
  const Region inside = Moved({thickness.cx, 0}) & Moved({-thickness.cx, 0}) &
                        Moved({0, thickness.cy}) & Moved({0, -thickness.cy});
  return *this - inside;
}

Region operator|(const Region& a, const Region& b) {
  if (a.empty() || b.empty()) return a.empty() ? b : a;
  return Combine(a, b, [](bool inA, bool inB) { return inA || inB; });
}

Region operator&(const Region& a, const Region& b) {
  if (!a.bounds_.Intersects(b.bounds_)) return {};
  if (a.rects_.size() == 1 && b.rects_.size() == 1) return IntersectRect(a.bounds_, b.bounds_);
  return Combine(a, b, [](bool inA, bool inB) { return inA && inB; });
}

Region operator-(const Region& a, const Region& b) {
  if (!a.bounds_.Intersects(b.bounds_)) return a;
  return Combine(a, b, [](bool inA, bool inB) { return inA && !inB; });
}

Region operator^(const Region& a, const Region& b) {
  return Combine(a, b, [](bool inA, bool inB) { return inA != inB; });
}

Region& Region::operator|=(const Region& other) { return *this = *this | other; }
Region& Region::operator&=(const Region& other) { return *this = *this & other; }

Region& Region::operator-=(const Region& other) {
  // Disjoint bounds leave nothing to subtract, which saves a copy.
  return Intersects(other.bounds_) ? *this = *this - other : *this;
}

}  // namespace parlotte
