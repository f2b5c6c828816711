/*
 * Draws a sunken two-ring border around a control, one ring on its parent's surface and one on its
 * own window, and has the parent repaint the outer ring when it must go.
 */
#include "support/controls3d/borders.h"

#include "base/text.h"
#include "platform/controls/combo_box.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// The list of a simple combo box shows whole lines, and so may end above the box.
RECT FramedRect(HWND control) {
  RECT rect = GetWindowRectInParent(control);
  const HWND list = GetDlgItem(control, kComboListId);
  if (list && EqualsIgnoringCase(GetClassName(list), kComboListClass)) {
    // The list's rectangle is relative to the combo box, so its bottom is a distance from the
    // box's top: top 100 and list bottom 80 give 180.
    rect.bottom = rect.top + GetWindowRectInParent(list).bottom;
  }
  return rect;
}

}  // namespace

void Draw3dBorder(HWND control) {
  if (!IsWindowVisible(control)) return;
  const RECT rect = FramedRect(control);
  DrawBevel(ClientDC(GetParent(control)), rect.Inflated(1, 1), GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawBevel(WindowDC(control), RECT::At({}, rect.size()), GetSysColor(COLOR_WINDOWFRAME),
            GetSysColor(COLOR_BTNFACE));
}

void Erase3dBorder(HWND control) {
  if (!IsWindowVisible(control)) return;
  InvalidateRect(GetParent(control), GetWindowRectInParent(control).Inflated(1, 1));
}

}  // namespace parlotte
