/*
 * Places windows and window-less shapes and reports where they are. Moves go through
 * WndSetItemPos, which changes the restored place of an iconic or zoomed window, adds to a shared
 * batch while a DeferredPositions is open, or moves the window at once. Batches nest by a depth
 * count kept in the layer state, and only the outermost one carries out the moves.
 */
#include "windows/geometry.h"

#include <utility>

#include "platform/controls/controls.h"
#include "platform/gdi/dc.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/form/palettes.h"
#include "windows/form/scrolling.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr uint16_t kKeepPlace = SWP_NOMOVE | SWP_NOSIZE;

void SetRestoredRect(HWND window, const RECT& rect, uint16_t flags) {
  // The flags are honoured by hand, since SetWindowPlacement takes a whole rectangle.
  WINDOWPLACEMENT placement = GetWindowPlacement(window);
  const RECT old = placement.rcNormalPosition;
  placement.rcNormalPosition = RECT::At(flags & SWP_NOMOVE ? old.topLeft() : rect.topLeft(),
                                        flags & SWP_NOSIZE ? old.size() : rect.size());
  SetWindowPlacement(window, placement);
}

// The list of a simple combo box lies inside it; any other is a window apart.
RECT WithComboList(HWND combo, RECT rect) {
  const HWND list = WndGetComboList(combo);
  if (list && !IsChild(combo, list)) {
    // The list overlaps the box by one border: 24 and 100 pixels with a border of 1 make 123.
    rect.bottom += GetWindowRect(list).height() - GetSystemMetrics(SM_CYBORDER);
  }
  return rect;
}

}  // namespace

DeferredPositions::DeferredPositions() { ++Layer().deferDepth; }

DeferredPositions::~DeferredPositions() {
  // Without a call to Apply, the outermost object drops the collected moves; an inner one leaves
  // them to the outer.
  if (open_ && --Layer().deferDepth == 0) Layer().deferred = {};
}

void DeferredPositions::Apply() {
  // Clearing open_ makes a second Apply do nothing and keeps the destructor from lowering the
  // depth again.
  if (!std::exchange(open_, false) || --Layer().deferDepth > 0) return;
  std::exchange(Layer().deferred, {}).Apply();
}

void WndSetItemPos(HWND window, HWND insertAfter, const RECT& rect, uint16_t flags) {
  // A call that changes neither place nor size, such as a pure restacking, also reaches iconic and
  // zoomed windows directly.
  if ((flags & kKeepPlace) != kKeepPlace && (IsIconic(window) || IsZoomed(window))) {
    SetRestoredRect(window, rect, flags);
  } else if (Layer().deferDepth > 0) {
    Layer().deferred.DeferWindowPos(window, insertAfter, rect.left, rect.top, rect.width(),
                                    rect.height(), flags);
  } else {
    SetWindowPos(window, insertAfter, rect.left, rect.top, rect.width(), rect.height(), flags);
  }
  if (!(flags & SWP_NOZORDER)) WndRealizeAfterRestack(window);
}

void WndPlaceItem(HWND item, const RECT& rect, bool redraw) {
  if (WndIsShapeItem(item)) {
    WndPlaceShape(item, rect, redraw);
  } else {
    WndSetItemPos(item, {}, rect, SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
  }
}

RECT WndGetPosInParent(HWND window) {
  const RECT rect = GetWindowRectInParent(window);
  // Only a window that is not live counts its drop-down list as part of its area.
  return WndIsLive(window) ? rect : WithComboList(window, rect);
}

RECT WndGetItemRect(HWND item) {
  if (WndIsShapeItem(item)) return WndGetShapeRect(item);
  return WithComboList(item, GetWindowRectInParent(item));
}

POINT WndMapPoint(HWND from, HWND to, POINT point) {
  return ScreenToClient(to, ClientToScreen(from, point));
}

void WndRepaintArea(HWND window) {
  if (WndIsChildStyle(window)) {
    InvalidateRect(GetParent(window), WndGetPosInParent(window));
    RedrawWindow(window);
  } else if (window) {
    RedrawWindow(window);
  } else {
    // A null window invalidates the whole screen.
    InvalidateRect({});
  }
}

void WndAlignBrushOrigin(HWND window, HDC dc) {
  // Subtracting the scroll offset makes a brush pattern move with the contents. A client origin at
  // screen y 80, scrolled by 30, gives 50.
  SetBrushOrg(dc, ClientToScreen(window, -WndGetScrollOffset(window)));
}

void WndApplyDefaultSize(HWND field, const CREATESTRUCT& creation) {
  RECT text{};
  SendMessage(field, EM_GETRECT, 0, &text);
  if (!text.empty()) return;
  constexpr int kCells = 10;
  constexpr uint16_t kSizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
  const SIZE cell = WndGetFontCell();
  // An edit works out its text rectangle anew when its size changes, so it is made ten cells large
  // and then set to the size it was created with.
  SetWindowPos(field, HWND{}, 0, 0, kCells * cell.cx, kCells * cell.cy, kSizeOnly);
  SetWindowPos(field, HWND{}, 0, 0, creation.cx, creation.cy, kSizeOnly);
}

}  // namespace parlotte
