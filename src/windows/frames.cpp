/*
 * Divides a frame's client area among its status bar, tool bar and client by cutting strips off a
 * shrinking rectangle. The status bar is cut first and so spans the full width, then the tool bar
 * on its docked side, and the client gets the rest. The dock side is kept in the tool bar's window
 * data, so it has to be stored before a layout. The same code hides, shows and destroys the dialog
 * boxes that belong to an MDI child.
 */
#include "windows/frames.h"

#include <algorithm>

#include "outline/form_units.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

// A tool bar without a "Size:" is as thick as this many menu bars.
constexpr int kDefaultToolBarMenus = 3;

// Tests the bar's own style bit, which stays set while the frame around it is hidden.
bool IsShown(HWND bar) { return GetWindowStyle(bar) & WS_VISIBLE; }
bool IsUpright(Dock dock) { return dock == Dock::kLeft || dock == Dock::kRight; }

SIZE SystemBorder() { return {GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER)}; }

// A strip along one side of a rectangle.
RECT Strip(RECT rect, Dock side, int thickness) {
  switch (side) {
    case Dock::kTop: rect.bottom = rect.top + thickness; break;
    case Dock::kLeft: rect.right = rect.left + thickness; break;
    case Dock::kBottom: rect.top = rect.bottom - thickness; break;
    case Dock::kRight: rect.left = rect.right - thickness; break;
  }
  return rect;
}

// Relies on Dock values in which opposite sides lie two apart: 0 and 2, 1 and 3.
Dock Opposite(Dock side) { return static_cast<Dock>((Raw(side) + 2) % 4); }

// Takes a strip off one side of the room that is left.
RECT TakeStrip(RECT& room, Dock side, int thickness) {
  const RECT strip = Strip(room, side, thickness);
  const int length = IsUpright(side) ? room.width() : room.height();
  // The rest is a strip along the opposite side. Taking 30 off the top of a room 200 high leaves
  // 30 to 200; a strip thicker than the room leaves nothing rather than a negative size.
  room = Strip(room, Opposite(side), std::max(length - thickness, 0));
  return strip;
}

int ToolBarThickness(HWND toolBar, Dock dock) {
  // A missing size counts as 0 inches, which ends in the default thickness below.
  const int inches = ItemAttributes::Of(toolBar).Inches(ItemType::kToolBarSize).value_or(0);
  const int pixels = WndInchesToPixels(
      inches, IsUpright(dock) ? Axis::kHorizontal : Axis::kVertical, WndGetFormCell(toolBar));
  return pixels > 0 ? pixels : kDefaultToolBarMenus * GetSystemMetrics(SM_CYMENU);
}

// Of its border, only the edge towards the form lies inside the frame's client area.
RECT TakeToolBarPlace(RECT& room, HWND toolBar) {
  const Dock dock = WndData(toolBar).form.dock;
  const RECT strip = TakeStrip(room, dock, ToolBarThickness(toolBar, dock));
  const SIZE edge = WndGetFrameBorders(toolBar);
  const RECT grown = strip.Inflated(edge.cx, edge.cy);
  // With a top strip from 0 to 30 and an edge of 1, the grown rectangle runs from -1 to 31 and the
  // result from -1 to 30. The outer borders fall outside the frame, and the bar ends exactly where
  // the room begins.
  return IsUpright(dock) ? Strip(grown, dock, strip.width() + edge.cx)
                         : Strip(grown, dock, strip.height() + edge.cy);
}

void Place(HWND part, const RECT& rect) {
  if (part) WndSetItemPos(part, {}, rect, SWP_NOZORDER | SWP_NOACTIVATE);
}

int StatusBarHeight() { return GetSystemMetrics(SM_CYMENU) + 1; }

// Its border lies just outside the room.
void PlaceClient(HWND frame, const RECT& room) {
  Place(WndGetClientChild(frame), room.Inflated(SystemBorder().cx, SystemBorder().cy));
}

// The dialog boxes, without their accessory frames.
std::vector<HWND> OwnedDialogs(HWND mdiChild) {
  std::vector<HWND> dialogs;
  // The owners are recorded as outer windows, so the child is compared by its outer window too.
  for (HWND window : TopLevelWindows()) {
    const HWND dialog = WndInnerWindow(window);
    if (WndData(dialog).dialog.mdiOwner == WndOuterWindow(mdiChild)) dialogs.push_back(dialog);
  }
  return dialogs;
}

}  // namespace

void WndShowAccessories(HWND frame) {
  const ItemAttributes item = ItemAttributes::Of(frame);
  const bool enabled = WndHasAccessories(item.slot(), item.item());
  const auto show = [enabled](HWND bar, bool visible) {
    ShowWindow(bar, enabled && visible ? SW_SHOWNA : SW_HIDE);
  };

  show(GetDlgItem(frame, kStatusBarId), item.IsYes(ItemType::kStatusBarVisible));
  if (const HWND toolBar = WndGetToolBar(frame)) {
    const ItemAttributes barItem = ItemAttributes::Of(toolBar);
    // The remainder keeps the choice within the four sides. The layout at the end reads this
    // value.
    WndFindData(toolBar)->form.dock = Dock{barItem.Choice(ItemType::kToolBarLocation) % 4};
    show(toolBar, barItem.IsYes(ItemType::kToolBarVisible));
    RedrawWindow(toolBar);
  }
  WndLayoutAccessories(frame);
}

void WndLayoutAccessories(HWND frame) {
  // An iconic frame has no useful client area to divide.
  if (IsIconic(frame)) return;
  RECT room = GetClientRect(frame);
  // While this is open, WndSetItemPos collects the moves, and Apply then carries them out
  // together.
  DeferredPositions batch;
  if (const HWND statusBar = GetDlgItem(frame, kStatusBarId); IsShown(statusBar)) {
    Place(statusBar, TakeStrip(room, Dock::kBottom, StatusBarHeight()));
  }
  if (const HWND toolBar = WndGetToolBar(frame); IsShown(toolBar)) {
    Place(toolBar, TakeToolBarPlace(room, toolBar));
  }
  PlaceClient(frame, room);
  batch.Apply();
}

void WndPlaceAccessoryClient(HWND frame) {
  const HWND toolBar = WndGetToolBar(frame);
  if (IsIconic(frame) || !IsShown(toolBar)) return;
  RECT room = GetClientRect(frame);
  if (IsShown(GetDlgItem(frame, kStatusBarId))) TakeStrip(room, Dock::kBottom, StatusBarHeight());
  const Dock dock = WndData(toolBar).form.dock;
  const SIZE size = GetWindowRect(toolBar).size();
  const SIZE edge = WndGetFrameBorders(toolBar);
  // The bar's window is thicker than its strip by one edge, as TakeToolBarPlace made it: a bar 31
  // high with an edge of 1 takes 30 from the room.
  TakeStrip(room, dock, IsUpright(dock) ? size.cx - edge.cx : size.cy - edge.cy);
  PlaceClient(frame, room);
}

void WndUpdateAccessories(HWND frame) {
  for (uint16_t id : {kToolBarId, kClientId, kStatusBarId}) UpdateWindow(GetDlgItem(frame, id));
}

SIZE WndGetFrameBorders(HWND toolBar) {
  const int lines = WndTestFormFlag(toolBar, FormFlag::k3dLook) ? 2 : 1;
  return {lines * SystemBorder().cx, lines * SystemBorder().cy};
}

// With the 3-D look a white line lies below, or to the right of, the black one.
void FedPaintToolBarEdge(HWND toolBar) {
  const Dock side = Opposite(WndData(toolBar).form.dock);
  const SIZE borders = WndGetFrameBorders(toolBar);
  const bool upright = IsUpright(side);
  // A window DC has its origin at the window's corner, not at that of the client area.
  const RECT window = RECT::At({}, GetWindowRect(toolBar).size());
  const RECT edge = Strip(window, side, upright ? borders.cx : borders.cy);
  const WindowDC dc(toolBar);
  FillSolidRect(dc, edge, kRgbWhite);
  // Covers the first line of the white strip. Without the 3-D look the strip is one line thick, so
  // no white remains.
  FillSolidRect(dc,
                upright ? Strip(edge, Dock::kLeft, SystemBorder().cx)
                        : Strip(edge, Dock::kTop, SystemBorder().cy),
                GetSysColor(COLOR_WINDOWFRAME));
}

void WndShowOwnedDialogs(HWND mdiChild, bool show) {
  for (HWND dialog : OwnedDialogs(mdiChild)) {
    WindowData* data = WndFindData(dialog);
    // Hiding marks only dialogs that are visible, and showing brings back only marked ones, so a
    // dialog hidden for another reason stays hidden.
    if (!data || !(show ? data->dialog.hiddenWithOwner : IsWindowVisible(dialog))) continue;
    data->dialog.hiddenWithOwner = !show;
    WndShowAppWindow(dialog, show);
  }
}

void WndDestroyOwnedDialogs(HWND mdiChild) {
  for (HWND dialog : OwnedDialogs(mdiChild)) WndDestroyItemWindow(dialog);
}

}  // namespace parlotte
