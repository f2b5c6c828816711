// Drawing on windows, and the update regions that say what needs drawing. Coordinates are the
// window's client coordinates.
#pragma once

#include <optional>

#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// A context for the client area, or for the whole screen, over all windows, if `window` is null.
HDC GetDC(HWND window);
// A context for the whole window, with its origin at the frame's corner.
HDC GetWindowDC(HWND window);
void ReleaseDC(HDC dc);

// Holds GetDC's or GetWindowDC's context for a scope.
class ScopedDC {
 public:
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;
  operator HDC() const { return dc_; }

 protected:
  explicit ScopedDC(HDC dc) : dc_(dc) {}
  ~ScopedDC() { ReleaseDC(dc_); }

 private:
  HDC dc_;
};

struct ClientDC : ScopedDC {
  explicit ClientDC(HWND window) : ScopedDC(GetDC(window)) {}
};

struct WindowDC : ScopedDC {
  explicit WindowDC(HWND window) : ScopedDC(GetWindowDC(window)) {}
};

struct ScreenDC : ScopedDC {
  ScreenDC() : ScopedDC(GetDC(HWND{})) {}
};

struct PAINTSTRUCT {
  HDC hdc{};
  bool fErase = false;  // The background is still to be erased.
  RECT rcPaint{};
};

// Validates the window, has its frame painted and its background erased as needed, hides the
// caret, and gives a context clipped to what was invalid.
PAINTSTRUCT BeginPaint(HWND window);
void EndPaint(HWND window, const PAINTSTRUCT& paint);

// BeginPaint and EndPaint for a scope.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window), paint_(BeginPaint(window)) {}
  ~PaintDC() { EndPaint(window_, paint_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;

  operator HDC() const { return paint_.hdc; }
  const RECT& rect() const { return paint_.rcPaint; }
  bool needsErase() const { return paint_.fErase; }

 private:
  HWND window_;
  PAINTSTRUCT paint_;
};

// No rectangle means the whole client area, and a null window the whole screen. Children in the
// area are included unless the window has WS_CLIPCHILDREN.
void InvalidateRect(HWND window, std::optional<RECT> rect = std::nullopt, bool erase = true);
void InvalidateRgn(HWND window, const Region& region, bool erase = true);
// Invalidates the window with its frame and all its children.
void RedrawWindow(HWND window);
void ValidateRect(HWND window, std::optional<RECT> rect = std::nullopt);
// The bounds of the update region; empty when there is none.
RECT GetUpdateRect(HWND window);
// Sends WM_PAINT now to the window and to its descendants, where they need it.
void UpdateWindow(HWND window);

// Shifts the pixels of `area` within `clip` and invalidates what is uncovered. With no area the
// whole client area scrolls, and the children move with it and get WM_MOVE.
void ScrollWindow(HWND window, int dx, int dy, std::optional<RECT> area = std::nullopt,
                  std::optional<RECT> clip = std::nullopt);

// Asks a control's parent, by WM_CTLCOLOR with a CTLCOLOR_* kind, to set the context's colours.
// Returns the background brush, which is the default one if the parent gives none.
HBRUSH GetControlBrush(HWND control, HDC dc, uint16_t kind);

}  // namespace parlotte
