/*
 * Keeps a bitmap's pixels together with a short list of rectangles changed since TakeDirty last
 * emptied it. The list may cover more than what changed, but not less.
 */
#include "platform/gdi/surface.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

namespace parlotte {
namespace {

constexpr size_t kMostDirtyRects = 16;

}  // namespace

// Negative sizes become zero. The pixel count is computed from size_, which must therefore stay
// declared before pixels_.
Surface::Surface(SIZE size, Depth depth)
    : size_{std::max(size.cx, 0), std::max(size.cy, 0)},
      depth_(depth),
      pixels_(static_cast<size_t>(size_.cx) * size_.cy) {}

void Surface::Resize(SIZE size) {
  Surface resized(size, depth_);
  const RECT kept = IntersectRect(bounds(), resized.bounds());
  for (int y = 0; y < kept.bottom; ++y) std::copy_n(Row(y), kept.right, resized.Row(y));
  *this = std::move(resized);
  // Marked after the move, because the move replaces the dirty list too.
  MarkDirty(bounds());
}

// Through a copy, since one rectangle's source may be another's destination.
void Surface::MoveBits(const Region& destination, POINT delta) {
  // Both a pixel and its source must lie on the surface: at width 100 and a delta of 10, only
  // columns 10 to 99 are written.
  const Region moved = destination & IntersectRect(bounds(), bounds().Moved(delta));
  const RECT area = moved.bounds();
  Surface copy(area.size());
  for (int y = 0; y < area.height(); ++y) {
    std::copy_n(Row(area.top + y - delta.y) + area.left - delta.x, area.width(), copy.Row(y));
  }
  for (const RECT& rect : moved.rects()) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      std::copy_n(copy.Row(y - area.top) + rect.left - area.left, rect.width(), Row(y) + rect.left);
    }
  }
  MarkDirty(area);
}

void Surface::MarkDirty(const RECT& rect) {
  if (rect.empty()) return;
  for (RECT& known : dirty_) {
    // Inflating by one also joins rectangles that merely touch.
    if (known.Inflated(1, 1).Intersects(rect)) {
      known = UnionRect(known, rect);
      return;
    }
  }
  if (dirty_.size() < kMostDirtyRects) {
    dirty_.push_back(rect);
  } else {
    dirty_.back() = UnionRect(dirty_.back(), rect);
  }
}

std::vector<RECT> Surface::TakeDirty() { return std::exchange(dirty_, {}); }

bool WritePng(const Surface& surface, const std::string& hostPath) {
  const SIZE size = surface.size();
  // Cairo uses the pixels in place, so the image must be destroyed before the surface changes or
  // goes away. A failed creation shows up in the status of the write.
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<Pixel*>(surface.Row(0))), CAIRO_FORMAT_RGB24,
      size.cx, size.cy, size.cx * static_cast<int>(sizeof(Pixel)));
  const cairo_status_t status = cairo_surface_write_to_png(image, hostPath.c_str());
  cairo_surface_destroy(image);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace parlotte
