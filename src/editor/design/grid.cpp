/*
 * Places points, items and dots on the grid of a form. GridStep gives the distance between grid
 * points and NearestGridPoint rounds to them; snapping and drawing both go through these two, so
 * items land where the dots are. EdcSetDesignFlags copies the shared design settings into the
 * flags of each design window, which UsesGrid then reads.
 */
#include "editor/design/grid.h"

#include <algorithm>

#include "base/scope.h"
#include "editor/design/design.h"
#include "editor/design/placement.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/colors.h"
#include "windows/columns.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/type_defaults.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr SIZE kGridUnitsPerCell{2, 4};

// A grid unit is half a cell across and a quarter down: a cell of 8 by 16 with a grid of 1 by 2
// gives steps of 4 and 8. The least step of 1 keeps RoundTo from dividing by zero and the loops of
// FedDrawGridDots from standing still.
SIZE GridStep(HWND form) {
  const SIZE cell = WndGetFormCell(form);
  const SIZE grid = WndData(form).form.grid;
  return {std::max(grid.cx * cell.cx / kGridUnitsPerCell.cx, 1),
          std::max(grid.cy * cell.cy / kGridUnitsPerCell.cy, 1)};
}

bool UsesGrid(HWND form) { return WndTestFormFlag(form, FormFlag::kUseGrid); }

// Division truncates toward zero, so that left of and above the origin values go up a step
// sooner than they go down one.
int RoundTo(int step, int value) { return (value + step / 2) / step * step; }

POINT InWholeSteps(HWND form, POINT point) {
  const SIZE step = GridStep(form);
  return {RoundTo(step.cx, point.x), RoundTo(step.cy, point.y)};
}

// Grid points lie one pixel left of and above the whole steps: with a step of 8, 13 is rounded to
// 16 and gives 15.
POINT NearestGridPoint(HWND form, POINT point) { return InWholeSteps(form, point) - POINT{1, 1}; }

// How far below its top a data field of the form starts its text.
int TextTopOfField(HWND form, bool bordered) {
  constexpr int kRoomy = 300;
  const uint32_t style = WndTypeDefaultStyle(ItemType::kDataField) & ~(WS_VISIBLE | WS_BORDER);
  // A hidden edit control is made for the measuring, because the control itself decides where its
  // text starts for a given font and border.
  const HWND field = CreateWindow({.className = kEditClass,
                                   .style = style | WS_CHILD | (bordered ? WS_BORDER : 0),
                                   .cx = kRoomy,
                                   .cy = kRoomy,
                                   .parent = form});
  const ScopeExit destroy([field] { DestroyWindow(field); });
  // The font has to be set before the rectangle is asked for, as the layout can depend on it.
  SendMessage(field, WM_SETFONT, WndGetWindowFont(form));
  RECT text;
  SendMessage(field, EM_GETRECT, 0, &text);
  return ClientToScreen(field, text).top - GetWindowRect(field).top;
}

// Brings text to one height across items. If the text starts 5 down in a bordered field and 2 down
// in a plain one, the offsets are 0 for the bordered field, 3 for the plain one and 5 for a
// background text.
int TextAlignmentOffset(HWND item) {
  const HWND form = GetParent(item);
  const ItemType type = WndGetItemType(item);
  if (type == ItemType::kBackgroundText) return TextTopOfField(form, true);
  if (type != ItemType::kDataField || WndData(item).field.hasBorder) return 0;
  return TextTopOfField(form, true) - TextTopOfField(form, false);
}

void ApplyDesignFlags(HWND window) {
  const DesignState& design = WndDesignState();
  WndSetFormFlag(window, FormFlag::kUseGrid, design.useGrid);
  WndSetFormFlag(window, FormFlag::kShowGrid, design.showGrid);
  WndSetFormFlag(window, FormFlag::kNoScrollBars, !design.showScrollBars);
  if (WndIsTableClass(window)) TableShowDesignScrollBars(window, design.showScrollBars);
}

}  // namespace

POINT FedSnapPoint(HWND form, POINT point) {
  return UsesGrid(form) ? NearestGridPoint(form, point) : point;
}

void FedSnapItemToGrid(HWND item, Snap snap) {
  const HWND form = GetParent(item);
  if (snap != Snap::kAlways && !UsesGrid(form)) return;
  // The corner of an imagined bordered field is snapped, not the item's own. With an offset of 3,
  // a step of 8 and a top of 20, the corner 17 goes to 15 and the item to 18.
  const POINT corner = FedGetItemRect(item).topLeft() - POINT{0, TextAlignmentOffset(item)};
  FedOffsetItem(item, NearestGridPoint(form, corner) - corner);
}

void FedDrawGridDots(HWND form, HDC dc, const RECT& area) {
  const SIZE step = GridStep(form);
  const POINT first = NearestGridPoint(form, area.topLeft());
  const bool threeD = WndTestFormFlag(form, FormFlag::k3dLook);
  const COLORREF color = threeD ? GetSysColor(COLOR_BTNHIGHLIGHT) : WndGetItemColors(form).text;
  for (int y = first.y; y < area.bottom; y += step.cy) {
    for (int x = first.x; x < area.right; x += step.cx) {
      SetPixel(dc, {x, y}, color);
      // In the 3D look a dot is a light pixel with a dark one diagonally below it.
      if (threeD) SetPixel(dc, {x + 1, y + 1}, GetSysColor(COLOR_BTNSHADOW));
    }
  }
}

void EdcSetDesignFlags() {
  WndEnumItemWindows({}, [](HWND window) {
    // Live windows keep their flags, as the settings are for design windows.
    if (WndIsLive(window)) return true;
    ApplyDesignFlags(window);
    if (WndIsFrameWindow(window)) ApplyDesignFlags(WndGetToolBar(window));
    return true;
  });
}

}  // namespace parlotte
