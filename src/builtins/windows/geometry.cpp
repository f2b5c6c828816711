// The built-ins that place and measure windows. They count in form units: inches, of which one is
// ten characters of a font across and six down.

#include <algorithm>

#include "builtins/binding.h"
#include "builtins/windows/form_units.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// An item is measured by the font of its form, any other window by its own.
SIZE CellForSize(HWND window) {
  return WndGetFormCell(WndIsFormItem(window) ? GetParent(window) : window);
}

// Only an item is placed by the cell of its form. Any other window is placed by the cell of
// WndGetFontCell, which takes no window, so its own font changes what its size means but not its
// location.
SIZE CellForLocation(HWND window) {
  return WndIsFormItem(window) ? CellForSize(window) : WndGetFontCell();
}

// With a cell 8 pixels wide and 16 high, 1.5 by 1.5 form units are 15 characters by 9 lines, or
// 120 by 144 pixels. Both results have passed through 16 bits.
SIZE ToPixels(const NumberValue& across, const NumberValue& down, SIZE cell) {
  return {FormUnitsToPixels(across, Axis::kHorizontal, cell),
          FormUnitsToPixels(down, Axis::kVertical, cell)};
}

void Receive(NumberValue& across, NumberValue& down, SIZE pixels, SIZE cell) {
  across = PixelsToFormUnits(pixels.cx, Axis::kHorizontal, cell);
  down = PixelsToFormUnits(pixels.cy, Axis::kVertical, cell);
}

// The caller passes SWP_NOSIZE or SWP_NOMOVE in keep, and an empty value for the part that is then
// ignored. Without the flag that empty value would be applied as a real size or location.
bool Place(HWND window, POINT location, SIZE size, uint16_t keep) {
  // The desktop passes IsWindow, so it has to be refused by name.
  if (!IsWindow(window) || window == GetDesktopWindow()) return false;
  const HWND outer = WndOuterWindow(window);
  SetWindowPos(outer, {}, location.x, location.y, size.cx, size.cy,
               keep | SWP_NOZORDER | SWP_NOACTIVATE);
  // Paints at once: first the window in its new place, then whatever it has uncovered in its
  // parent.
  UpdateWindow(outer);
  UpdateWindow(GetParent(outer));
  // Comes after the move, so that the extent is worked out from where the child now lies.
  if (WndIsChildOfForm(outer)) WndUpdateFormExtent(GetParent(outer));
  return true;
}

bool VexSetWindowLoc(HWND window, const NumberValue& x, const NumberValue& y) {
  const SIZE offset = ToPixels(x, y, CellForLocation(window));
  return Place(window, {offset.cx, offset.cy}, {}, SWP_NOSIZE);
}

bool VexGetWindowLoc(HWND window, NumberValue& x, NumberValue& y) {
  if (!IsWindow(window)) return false;
  // Relative to the parent, as SetWindowPos expects for a child, so that a location read here can
  // be given back to VexSetWindowLoc.
  const RECT rect = GetWindowRectInParent(WndOuterWindow(window));
  Receive(x, y, {rect.left, rect.top}, CellForLocation(window));
  return true;
}

// The sum is made in form units: from 1.250, a dx of -0.5 leads to 0.750. A bad window fails in
// the first call, and nothing is moved.
bool VexMoveWindow(HWND window, const NumberValue& dx, const NumberValue& dy) {
  NumberValue x;
  NumberValue y;
  return VexGetWindowLoc(window, x, y) && VexSetWindowLoc(window, NumAdd(x, dx), NumAdd(y, dy));
}

bool VexSetWindowSize(HWND window, const NumberValue& width, const NumberValue& height) {
  return Place(window, {}, ToPixels(width, height, CellForSize(window)), SWP_NOMOVE);
}

// No window means the screen.
bool VexGetWindowSize(HWND window, NumberValue& width, NumberValue& height) {
  if (!window) window = GetDesktopWindow();
  if (!IsWindow(window)) return false;
  const RECT rect = GetWindowRect(WndOuterWindow(window));
  // The rectangle of a combo box covers only its closed part, while the height it is given when
  // sized includes the list that drops down. The drop height makes up the difference.
  Receive(width, height, {rect.width(), rect.height() + WndComboDropHeight(window)},
          CellForSize(window));
  return true;
}

// A child goes to the middle of its parent, any other window to that of its owner or the screen.
bool VexCenterWindow(HWND window) {
  const HWND outer = WndOuterWindow(window);
  const RECT room = GetClientRect(WndIsChildStyle(outer) ? GetParent(outer) : GetDesktopWindow());
  // A child has no owner, so the test below falls back to the room. So does a window whose owner
  // is hidden or minimized.
  const HWND owner = GetWindow(outer, GW_OWNER);
  const RECT over = IsWindowVisible(owner) && !IsIconic(owner) ? GetWindowRect(owner) : room;
  const RECT rect = over.Centered(GetWindowRect(outer).size());
  // Keeps the window inside the room when its owner is near an edge: centred at 550, a window 300
  // wide in a room of 800 goes to 500. The outer max wins for a window larger than the room, so
  // its top left corner stays in view.
  const POINT inside{std::max(0, std::min(rect.left, room.right - rect.width())),
                     std::max(0, std::min(rect.top, room.bottom - rect.height()))};
  return Place(window, inside, {}, SWP_NOSIZE);
}

Axis AxisOf(bool vertical) { return vertical ? Axis::kVertical : Axis::kHorizontal; }

NumberValue VexPixelsToFormUnits(HWND window, int pixels, bool vertical) {
  // A null window is let through to CellForSize; only a handle that no longer names a window gives
  // 0.
  if (window && !IsWindow(window)) return NumFromInteger(0);
  return PixelsToFormUnits(pixels, AxisOf(vertical), CellForSize(window));
}

int VexFormUnitsToPixels(HWND window, const NumberValue& units, bool vertical) {
  if (window && !IsWindow(window)) return 0;
  return FormUnitsToPixels(units, AxisOf(vertical), CellForSize(window));
}

}  // namespace

BuiltinFamily WindowGeometryBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexSetWindowLoc),      PARLOTTE_BUILTIN(VexGetWindowLoc),
      PARLOTTE_BUILTIN(VexMoveWindow),        PARLOTTE_BUILTIN(VexSetWindowSize),
      PARLOTTE_BUILTIN(VexGetWindowSize),     PARLOTTE_BUILTIN(VexCenterWindow),
      PARLOTTE_BUILTIN(VexPixelsToFormUnits), PARLOTTE_BUILTIN(VexFormUnitsToPixels),
  };
}

}  // namespace parlotte
