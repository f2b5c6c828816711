/*
 * Runs each drag as a message loop inside the call that starts it. The entry points hand Track a
 * callback that turns a mouse point into an outline; Track captures the mouse, and FollowMouse
 * draws, waits and erases until the button goes up or the capture is lost. Items and marks are
 * changed only after that, from the release point and with the same calculation that gave the
 * outline, so a drag that was broken off changes nothing.
 */
#include "editor/design/dragging.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/scope.h"
#include "editor/design/grid.h"
#include "editor/design/handles.h"
#include "editor/design/marks.h"
#include "editor/design/placement.h"
#include "editor/design/selection.h"
#include "outline/marks.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/editor/design_art.h"
#include "windows/design_state.h"
#include "windows/fonts.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"
#include "windows/type_defaults.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Gives the outline, in the form's coordinates, for the mouse at a screen point.
using OutlineAt = std::function<Region(POINT)>;

struct Release {
  POINT point{};
  bool wasClick = false;  // It came too soon for a drag to have been meant.
};

// FollowMouse drops these messages instead of dispatching them, so no window acts on a key or a
// click during a drag.
bool IsMouseOrKey(Message message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

// PATINVERT is its own inverse: a second call with the same region restores the pixels, so this
// both draws and erases.
void InvertOutline(HWND form, const Region& outline) {
  const ScreenDC dc;
  const Region onScreen = outline.Moved(ClientToScreen(form, POINT{}));
  SelectClipRgn(dc, onScreen);
  const Selected brush(static_cast<HDC>(dc), GetStockObject(HALFTONE_BRUSH));
  PatBlt(dc, onScreen.bounds(), PATINVERT);
}

// The outline is on the screen only while the loop waits, so that no painting can break it up.
MSG AwaitMessage(HWND form, const Region& outline) {
  InvertOutline(form, outline);
  // Runs as the function returns, before the caller can change the outline held here by reference,
  // so that erasing covers the same pixels as drawing.
  const ScopeExit erase([&] { InvertOutline(form, outline); });
  return GetMessage();
}

std::optional<Release> FollowMouse(HWND form, POINT start, const OutlineAt& outlineAt) {
  // GetMessage replaces this time, so it has to be read before the loop.
  const uint32_t pressTime = GetMessageTime();
  Region outline = outlineAt(start);
  // If another window takes the capture, the drag ends without a release.
  while (GetCapture() == form) {
    const MSG message = AwaitMessage(form, outline);
    if (message.message == WM_QUIT) {
      // Posted again so that the message loop outside this one also gets to see the quit.
      PostQuitMessage(message.wParam);
      break;
    }
    if (message.message == WM_LBUTTONUP) {
      // With a double-click time of 500 ms, a release less than 250 ms after the press is a click.
      // The unsigned difference stays right when the message time wraps around.
      return Release{GetMessagePos(), GetMessageTime() - pressTime < GetDoubleClickTime() / 2};
    }
    if (message.message == WM_MOUSEMOVE) {
      outline = outlineAt(GetMessagePos());
    } else if (!IsMouseOrKey(message.message)) {
      // Painting and timers go on during the drag; the outline is off the screen at this point.
      DispatchMessage(message);
    }
  }
  return std::nullopt;
}

// Nothing if the drag was broken off.
std::optional<Release> Track(HWND form, POINT start, const OutlineAt& outlineAt) {
  if (!IsKeyDown(VK_LBUTTON)) return std::nullopt;  // Released over a question about an edit.
  // Declared before `running` and so destroyed after it: the handles are placed again once
  // dragRunning has its old value back.
  const ScopeExit finish([form] {
    if (GetCapture() == form) ReleaseCapture();
    FedPlaceHandles(form);
  });
  const ScopedValue running(WndDesignState().dragRunning, true);
  FedPlaceHandles(form);
  UpdateWindow(form);
  SetCapture(form);
  return FollowMouse(form, start, outlineAt);
}

bool IsLine(HWND item) { return WndGetItemType(item) == ItemType::kLine; }

// Two pixels thick, since a chequered line of one would vanish on the diagonal.
Region LineOutline(const RECT& line) {
  // A line from (0, 0) to (10, 4) is flat, so its ends are widened up and down to the corners (0,
  // -1), (10, 3), (10, 5) and (0, 1). A steep one is widened sideways. The absolute values are
  // needed because a line may run backwards.
  const bool flat = std::abs(line.width()) > std::abs(line.height());
  const POINT across = flat ? POINT{0, 1} : POINT{1, 0};
  const POINT corners[] = {line.topLeft() - across, line.bottomRight() - across,
                           line.bottomRight() + across, line.topLeft() + across};
  return Region::Polygon(corners);
}

Region OutlineOf(HWND item, RECT rect) {
  if (IsLine(item)) return LineOutline(rect);
  // The frame of a group box runs through the middle of its caption: with a cell 16 high the
  // outline starts 8 below the top.
  if (WndGetItemType(item) == ItemType::kGroupBox) rect.top += WndGetFormCell(item).cy / 2;
  const bool rounded = WndIsShapeItem(item) && (WndGetShapeStyle(item) & kShapeRounded);
  const int corner = std::min(rect.width(), rect.height()) / 2;
  return (rounded ? Region::RoundRect(rect, {corner, corner}) : Region(rect)).Frame({1, 1});
}

std::vector<HWND> MovableSelection(HWND form) {
  std::vector<HWND> items = FedSelectedChildren(form);
  std::erase_if(items, [](HWND item) { return !IsWindowVisible(item) || WndIsTransparent(item); });
  return items;
}

bool IsOver(HWND form, POINT point) {
  const HWND window = WindowFromPoint(point);
  return window == form || IsChild(form, window);
}

SIZE MinimumSize(HWND item) {
  const SIZE cell = WndGetFormCell(GetParent(item));
  const ItemType type = WndGetItemType(item);
  SIZE minimum = WndGetMinimumItemSize(type, cell);
  // A field without a border keeps its own least width but may be as low as a background text.
  if (type == ItemType::kDataField && !WndData(item).field.hasBorder) {
    minimum.cy = WndGetMinimumItemSize(ItemType::kBackgroundText, cell).cy;
  }
  return minimum;
}

// In a direction without a minimum, a side may pass the opposite one.
RECT WithSidesMoved(RECT rect, Sides sides, POINT by, SIZE minimum) {
  const auto stayBelow = [](int value, int opposite, int least) {
    return least > 0 ? std::min(value, opposite - least) : value;
  };
  const auto stayAbove = [](int value, int opposite, int least) {
    return least > 0 ? std::max(value, opposite + least) : value;
  };
  // With the right side at 100 and a least width of 20, a left side at 50 moved by 60 stops at
  // min(110, 80) = 80. With a least width of 0 it goes on to 110.
  if (sides.Has(Side::kLeft)) rect.left = stayBelow(rect.left + by.x, rect.right, minimum.cx);
  if (sides.Has(Side::kTop)) rect.top = stayBelow(rect.top + by.y, rect.bottom, minimum.cy);
  if (sides.Has(Side::kRight)) rect.right = stayAbove(rect.right + by.x, rect.left, minimum.cx);
  if (sides.Has(Side::kBottom)) rect.bottom = stayAbove(rect.bottom + by.y, rect.top, minimum.cy);
  return rect;
}

// What the moving sides have become in a rectangle that has been turned over.
Sides SidesAsSeen(Sides sides, const RECT& rect) {
  // If the top left corner is dragged past the right side, the width is negative and left becomes
  // right, while top stays. The caller then gets the cursor for a top right corner.
  const auto turned = [](Sides moving, Sides pair, bool over) {
    return over && moving.Has(pair) ? pair.Without(moving) : moving & pair;
  };
  return turned(sides, kSidesAcross, rect.width() < 0) |
         turned(sides, kSidesDown, rect.height() < 0);
}

// A band drawn inside a background item is meant for what lies on that item.
bool IsInBand(HWND item, const RECT& band) {
  if (!WndIsItemWindow(item) || !IsWindowVisible(item)) return false;
  const RECT rect = GetWindowRectInParent(item);
  // The item is shrunk by a pixel on each side, so a background item from 10 to 50 is passed over
  // for a band within 11 to 49, but selected by one that reaches its edge.
  return rect.Intersects(band) &&
         !(WndIsBackgroundItem(item) && rect.Inflated(-1, -1).Contains(band));
}

void FedRubberBandSelect(HWND form, const RECT& band, bool add) {
  std::vector<HITEM> touched;
  for (HWND child : ChildWindows(form)) {
    if (IsInBand(child, band)) touched.push_back(WndGetItem(child));
  }
  for (HITEM item : OutMarkedItems()) {
    // Items that are touched keep their marks here. A band that touches nothing clears the
    // selection, unless it adds.
    if (!add && std::ranges::find(touched, item) == touched.end()) AedSetMark(item, false);
  }
  FedClearScrollTarget();
  for (HITEM item : touched) AedSetMark(item, true);
  if (!touched.empty()) FedScrollSelectionIntoView(form);
}

}  // namespace

void FedDragSelection(HWND item, POINT start) {
  const HWND form = GetParent(item);
  // The points are snapped as the pressed item sees them.
  const auto snapped = [=](POINT point) { return FedSnapPoint(form, ScreenToClient(item, point)); };
  // Both ends are snapped, so the offset is in whole grid steps and an item off the grid stays off
  // by as much. With a step of 8, a drag from 13 to 30 snaps to 15 and 31 and moves by 16, not 17.
  const POINT snappedStart = snapped(start);
  const auto offsetAt = [=](POINT point) { return snapped(point) - snappedStart; };
  Region outline;
  for (HWND item : MovableSelection(form)) outline |= OutlineOf(item, FedGetItemRect(item));

  SetCursor(LoadCursor(kGrabberCursor));
  const std::optional<Release> release = Track(form, start, [&](POINT point) {
    return IsOver(form, point) ? outline.Moved(offsetAt(point)) : Region();
  });
  if (!release || release->wasClick) return;

  const POINT offset = offsetAt(release->point);
  // Messages were dispatched during the drag, so the selection is read anew.
  for (HWND item : MovableSelection(form)) FedOffsetItem(item, offset);
  FedUpdatePageMarks(form);
}

void FedDragSize(HWND item, Sides sides, POINT start) {
  const HWND form = GetParent(item);
  const RECT original = WndGetItemRect(item);
  const SIZE minimum = IsLine(item) ? SIZE{} : MinimumSize(item);
  // The bottom of a combo box is that of its list, even while the list is not dropped down.
  const int hidden = original.bottom - FedGetItemRect(item).bottom - WndComboDropHeight(item);
  // The start and the pointer move down together, so the drag still begins with an offset of 0.
  // With bottoms at 200 and 120 and a drop height of 0, both move by 80.
  if (hidden > 0 && sides.Has(Side::kBottom)) {
    start.y += hidden;
    SetCursorPos(start);
  }

  const auto rectAt = [&](POINT point) {
    return WithSidesMoved(original, sides, point - start, minimum);
  };
  // A line keeps a rectangle that is turned over, since its signs tell which way the line runs.
  const auto upright = [item](const RECT& rect) { return IsLine(item) ? rect : rect.Normalized(); };
  const std::optional<Release> release = Track(form, start, [&](POINT point) {
    if (!IsLine(item)) SetCursor(FedSizingCursor(SidesAsSeen(sides, rectAt(point))));
    return OutlineOf(item, upright(rectAt(point)));
  });
  if (!release || release->wasClick || release->point == start) return;

  FedMoveItem(item, upright(rectAt(release->point)));
  FedUpdatePageMarks(form);
}

void FedDragRubberBand(HWND form, POINT start, bool add) {
  const auto bandTo = [=](POINT point) {
    const RECT band = RECT{start.x, start.y, point.x, point.y}.Normalized();
    // Both end points belong to the band, hence the added pixel: a press and release at one point
    // give a band of 1 by 1.
    return ScreenToClient(form, RECT{band.left, band.top, band.right + 1, band.bottom + 1});
  };
  const std::optional<Release> release = Track(form, start, [&](POINT point) {
    return Region(bandTo(point)).Frame({1, 1}) & GetClientRect(form);
  });
  // A quick click counts here too, so clicking an empty place clears the selection when not
  // adding.
  if (release) FedRubberBandSelect(form, bandTo(release->point), add);
}

HCURSOR FedSizingCursor(Sides sides) {
  if (sides.empty()) return LoadCursor(kGrabberCursor);
  if (!sides.Has(kSidesDown)) return LoadCursor(IDC_SIZEWE);
  if (!sides.Has(kSidesAcross)) return LoadCursor(IDC_SIZENS);
  // Left and top are both set for the top left corner and both unset for the bottom right one,
  // which share a diagonal.
  return LoadCursor(sides.Has(Side::kLeft) == sides.Has(Side::kTop) ? IDC_SIZENWSE : IDC_SIZENESW);
}

}  // namespace parlotte
