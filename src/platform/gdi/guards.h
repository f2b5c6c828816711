// Scope guards for drawing, so that an exception leaves no object selected or undeleted.
#pragma once

#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/palette.h"

namespace parlotte {

// Owns a pen, brush, font, bitmap or created device context, and converts to its handle.
//   Owned brush(CreateSolidBrush(color));
template <typename Handle>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  Owned(Owned&& other) noexcept : handle_(other.Release()) {}
  Owned& operator=(Owned other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Owned() { Delete(handle_); }

  Handle get() const { return handle_; }
  operator Handle() const { return handle_; }  // NOLINT(google-explicit-constructor)
  Handle Release() { return std::exchange(handle_, Handle{}); }

 private:
  static void Delete(HDC dc) { DeleteDC(dc); }
  static void Delete(auto object) { DeleteObject(object); }

  Handle handle_{};
};

// Keeps an object selected until the end of the scope. A null handle selects nothing.
//   Selected font(dc, GetStockObject(ANSI_VAR_FONT));
template <typename Handle>
class Selected {
 public:
  Selected(HDC dc, Handle object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  ~Selected() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  Handle previous_;
};

template <typename Handle>
Selected(HDC, const Owned<Handle>&) -> Selected<Handle>;

// Puts back all attributes, selected objects and the clip at the end of the scope.
class SavedDC {
 public:
  explicit SavedDC(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() { RestoreDC(dc_, level_); }

 private:
  HDC dc_;
  int level_;
};

// A memory context that draws on a bitmap, which it does not own.
class BitmapDC {
 public:
  explicit BitmapDC(HBITMAP bitmap) : dc_(CreateCompatibleDC()) { SelectObject(dc_, bitmap); }

  operator HDC() const { return dc_; }  // NOLINT(google-explicit-constructor)

 private:
  Owned<HDC> dc_;
};

}  // namespace parlotte
