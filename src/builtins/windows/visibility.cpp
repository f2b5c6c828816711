// The built-ins that show, enable, raise and repaint windows. A window inside an accessory frame
// stands for the frame.

#include "builtins/binding.h"
#include "platform/gdi/draw.h"
#include "platform/user/dialog.h"
#include "platform/user/mdi.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/columns.h"
#include "windows/form/extent.h"
#include "windows/form/windowless.h"
#include "windows/frames.h"
#include "windows/identity.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

// The numbers are given to the caller as they stand, from 1 for kInvalid to 5 for kNormal, so the
// order of the names matters.
enum class WindowState { kInvalid = 1, kNotVisible, kMaximized, kMinimized, kNormal };

// Showing and hiding give whether the window was visible before.

bool VexShowWindow(HWND window) { return WndShowAppWindow(window, true); }
bool VexHideWindow(HWND window) { return WndShowAppWindow(window, false); }

// The result concerns the window alone, whatever becomes of its label. The form's extent is worked
// out again only if WndShowItemLabel answers true.
bool ShowWithLabel(HWND window, bool show) {
  const bool wasVisible = WndShowAppWindow(window, show);
  if (WndShowItemLabel(window, show)) WndUpdateFormExtent(GetParent(window));
  return wasVisible;
}

bool VexShowWindowAndLabel(HWND window) { return ShowWithLabel(window, true); }
bool VexHideWindowAndLabel(HWND window) { return ShowWithLabel(window, false); }

// A column counts as visible only if its parent window is visible too, so hiding the parent hides
// all its columns for this test.
bool VexIsWindowVisible(HWND window) {
  if (!WndIsColumn(window)) return IsWindowVisible(window);
  return IsWindowVisible(GetParent(window)) && ColumnIsVisible(window);
}

// The first test that fits decides. A maximized window that is hidden gives kNotVisible, so the
// size of a window is told only while it can be seen.
WindowState VexGetWindowState(HWND window) {
  if (!IsWindow(window)) return WindowState::kInvalid;
  const HWND outer = WndOuterWindow(window);
  if (!VexIsWindowVisible(outer)) return WindowState::kNotVisible;
  if (IsZoomed(outer)) return WindowState::kMaximized;
  return IsIconic(outer) ? WindowState::kMinimized : WindowState::kNormal;
}

// To the next push button if one follows, else back to the control before it.
void PassFocusOn(HWND button) {
  const HWND form = GetParent(button);
  const HWND next = GetNextDlgTabItem(form, button);
  // Going backwards, any kind of control will do; only the one that follows has to be a push
  // button.
  SetFocus(WndIsPushButton(next) ? next : GetNextDlgTabItem(form, button, /*previous=*/true));
}

// A column's title is its label.
void GrayTitle(HWND window, bool gray) {
  if (WndIsColumn(window)) SendMessage(window, TBM_SetColumnFlags, gray, COL_Grayed);
}

// Works on the outer window, so a window inside an accessory frame is enabled or disabled together
// with the frame.
bool Enable(HWND window, bool enable) {
  const HWND outer = WndOuterWindow(window);
  // The focus has to leave before the button is disabled, or the keyboard would stay with a button
  // that no longer answers it.
  if (!enable && WndIsPushButton(outer) && GetFocus() == outer) PassFocusOn(outer);
  WndEnableItemWindow(outer, enable);
  // Enabling leaves the title of a column as it is; EnableWithLabel is what takes the gray away
  // again.
  if (!enable) GrayTitle(outer, true);
  // Tested last, so that a window that has gone in the course of these steps gives false too.
  return IsWindow(outer);
}

// The label is touched only if the window still exists after Enable. For a column the title is set
// in both directions here.
bool EnableWithLabel(HWND window, bool enable) {
  if (!Enable(window, enable)) return false;
  GrayTitle(window, !enable);
  WndEnableItemLabel(window, enable);
  return true;
}

bool VexEnableWindow(HWND window) { return Enable(window, true); }
bool VexDisableWindow(HWND window) { return Enable(window, false); }
bool VexEnableWindowAndLabel(HWND window) { return EnableWithLabel(window, true); }
bool VexDisableWindowAndLabel(HWND window) { return EnableWithLabel(window, false); }
bool VexIsWindowEnabled(HWND window) { return WndIsItemEnabled(WndOuterWindow(window)); }

bool VexBringWindowToTop(HWND window) {
  if (!IsWindow(window)) return false;
  WndBringToTop(window);
  return true;
}

bool VexInvalidateWindow(HWND window) {
  if (!IsWindow(window)) return false;
  InvalidateRect(window);
  return true;
}

// A frame window has its accessories updated as well, after the frame itself.
bool VexUpdateWindow(HWND window) {
  if (!IsWindow(window)) return false;
  const HWND outer = WndOuterWindow(window);
  UpdateWindow(outer);
  if (WndIsFrameWindow(outer)) WndUpdateAccessories(outer);
  return true;
}

// The dots stay until the window is painted again. Red and green passes take turns, so that the
// dots flicker where the screen shows each pass; the last one leaves them green.
void CoverWithDots(HWND window) {
  constexpr int kSpacing = 4;
  // An even number makes the last pass green: pass 9 takes color 9 % 2 = 1, while pass 0 takes
  // color 0, which is red.
  constexpr int kPasses = 10;
  constexpr COLORREF kPassColors[] = {RGB(255, 0, 0), RGB(0, 255, 0)};
  const ClientDC dc(window);
  const RECT client = GetClientRect(window);
  for (int pass = 0; pass < kPasses; ++pass) {
    const COLORREF color = kPassColors[pass % std::size(kPassColors)];
    for (int y = client.top; y <= client.bottom; y += kSpacing) {
      for (int x = client.left; x <= client.right; x += kSpacing) SetPixel(dc, {x, y}, color);
    }
  }
}

// The dots are drawn before the flash, and only the flash decides the result.
bool VexFlashWindow(HWND window, bool invert) {
  if (!IsWindow(window)) return false;
  CoverWithDots(window);
  return FlashWindow(window, invert);
}

// The message goes to the client child, which holds the MDI children, and not to the frame. True
// means only that the message was sent; any window that is not an MDI window gives false and
// receives nothing.
bool ArrangeChildren(HWND mdiWindow, Message how, WParam option = 0) {
  if (WndGetItemType(mdiWindow) != ItemType::kMdiWindow) return false;
  SendMessage(WndGetClientChild(mdiWindow), how, option);
  return true;
}

bool VexMDIArrangeIcons(HWND window) { return ArrangeChildren(window, WM_MDIICONARRANGE); }
bool VexMDICascade(HWND window) { return ArrangeChildren(window, WM_MDICASCADE); }

// The option travels in the wParam, which stays 0 for the two arrangements above.
bool VexMDITile(HWND window, bool vertically) {
  return ArrangeChildren(window, WM_MDITILE, vertically ? MDITILE_VERTICAL : MDITILE_HORIZONTAL);
}

}  // namespace

// Each built-in of this file has to be listed here, since the functions themselves cannot be
// reached from other files.
BuiltinFamily WindowVisibilityBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexShowWindow),           PARLOTTE_BUILTIN(VexHideWindow),
      PARLOTTE_BUILTIN(VexShowWindowAndLabel),   PARLOTTE_BUILTIN(VexHideWindowAndLabel),
      PARLOTTE_BUILTIN(VexIsWindowVisible),      PARLOTTE_BUILTIN(VexGetWindowState),
      PARLOTTE_BUILTIN(VexEnableWindow),         PARLOTTE_BUILTIN(VexDisableWindow),
      PARLOTTE_BUILTIN(VexEnableWindowAndLabel), PARLOTTE_BUILTIN(VexDisableWindowAndLabel),
      PARLOTTE_BUILTIN(VexIsWindowEnabled),      PARLOTTE_BUILTIN(VexBringWindowToTop),
      PARLOTTE_BUILTIN(VexInvalidateWindow),     PARLOTTE_BUILTIN(VexUpdateWindow),
      PARLOTTE_BUILTIN(VexFlashWindow),          PARLOTTE_BUILTIN(VexMDIArrangeIcons),
      PARLOTTE_BUILTIN(VexMDICascade),           PARLOTTE_BUILTIN(VexMDITile),
  };
}

}  // namespace parlotte
