/*
 * Gives each popup menu a window, which carries the menu and its owner as an attachment while the
 * menu's `popupWindow` points back at it. A popup is created hidden, then measured, then shown,
 * and a change to its lines repeats the last two steps. The window procedure paints the lines
 * through the attachment and clears the back pointer on WM_NCDESTROY.
 */
#include "platform/user/menus/popup_window.h"

#include "platform/gdi/gdi.h"
#include "platform/user/frame/frame.h"
#include "platform/user/menus/menu_view.h"

namespace parlotte {
namespace user {
namespace {

// Added on each side by MeasurePopupWindow and taken off again by WM_NCCALCSIZE, so both must
// agree. Lines of 100 by 60 need a window of 106 by 66.
constexpr int kRim = 3;

struct Popup {
  std::shared_ptr<Menu> menu;
  HWND owner;
};

void PaintRim(HWND popup) {
  const WindowDC dc(popup);
  const RECT inside = DrawEdge(dc, RECT::At({}, GetWindowRect(popup).size()), Edge::kWindow);
  FrameRect(dc, inside, GetSysColorBrush(COLOR_MENU));
}

}  // namespace

LResult PopupWindowProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const Popup* popup = WindowAttachment<Popup>(window);
  // Messages sent during CreateWindow arrive before the attachment exists.
  if (!popup) return DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_NCCALCSIZE:
      if (RECT* rect = lParam.Get<RECT>()) *rect = rect->Inflated(-kRim, -kRim);
      return 0;
    case WM_NCPAINT: PaintRim(window); return 0;
    case WM_PAINT: PaintPopup(PaintDC(window), *popup->menu, popup->owner); return 0;
    case WM_NCDESTROY: popup->menu->popupWindow = {}; return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

HWND CreatePopupWindow(HMENU handle, HWND owner) {
  const auto menu = HoldMenu(handle);
  if (!menu) return {};
  const HWND window = CreateWindow(
      {.className = kMenuClass, .style = WS_POPUP | WS_CLIPCHILDREN, .exStyle = WS_EX_TOPMOST});
  AttachToWindow<Popup>(window, Popup{menu, owner});
  return menu->popupWindow = window;
}

SIZE MeasurePopupWindow(HWND window) {
  // Held because laying out owner-drawn lines involves the owner, whose code could destroy the
  // popup meanwhile.
  const HeldWindow held = Hold(window);
  const Popup* popup = WindowAttachment<Popup>(window);
  if (!popup) return {};
  return RECT::At({}, LayOutPopup(*popup->menu, popup->owner)).Inflated(kRim, kRim).size();
}

void ShowPopupWindow(HWND popup, RECT rect) {
  const RECT screen = GetClientRect(GetDesktopWindow());
  // Right and bottom are corrected first, then left and top, so a popup larger than the screen
  // keeps its top left corner visible. On a screen 640 wide, one from 600 to 700 moves to 540.
  rect =
      rect.Moved(std::min(0, screen.right - rect.right), std::min(0, screen.bottom - rect.bottom));
  rect = rect.Moved(std::max(0, -rect.left), std::max(0, -rect.top));
  // SWP_NOACTIVATE leaves the active window as it is, and SWP_FRAMECHANGED has the client area
  // recalculated even if the size stays the same.
  SetWindowPos(popup, HWND_TOPMOST, rect.left, rect.top, rect.width(), rect.height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

void RefreshPopupWindow(const Menu& menu) {
  const HWND popup = menu.popupWindow;
  if (!IsWindowVisible(popup)) return;
  ShowPopupWindow(popup, RECT::At(GetWindowRect(popup).topLeft(), MeasurePopupWindow(popup)));
  InvalidateRect(popup);
}

}  // namespace user

HMENU GetPopupWindowMenu(HWND window) {
  const user::Popup* popup = WindowAttachment<user::Popup>(window);
  return popup ? popup->menu->handle : HMENU{};
}

RECT GetMenuItemRect(HWND handle, int position) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window) return {};
  const HMENU popupMenu = GetPopupWindowMenu(handle);
  // Line rectangles are relative to the popup's client area or to the bar. The bar's own place is
  // relative to its window, so the window's screen position is added.
  const POINT origin = popupMenu
                           ? ClientOrigin(*window)
                           : LayOutFrame(*window).menuBar.topLeft() + ScreenRect(*window).topLeft();
  user::Menu* menu = user::FindMenu(popupMenu ? popupMenu : window->menu);
  const user::MenuLine* line = menu ? menu->At(position) : nullptr;
  return line ? line->rect.Moved(origin) : RECT{};
}

}  // namespace parlotte
