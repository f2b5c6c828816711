// The system menu.

#include "platform/user/menus/menu_loop.h"
#include "platform/user/menus/menu_record.h"

namespace parlotte {
namespace {

constexpr MenuEntry kSystemMenu[] = {
    {"&Restore", SC_RESTORE},
    {"&Move", SC_MOVE},
    {"&Size", SC_SIZE},
    {"Mi&nimize", SC_MINIMIZE},
    {"Ma&ximize", SC_MAXIMIZE},
    kMenuSeparator,
    {"&Close\tAlt+F4", SC_CLOSE},
    kMenuSeparator,
    {"S&witch To Next", SC_TASKLIST},
};

// Differs from the menu above in its shortcut for closing and in its last line, which goes to the
// next window instead of the task list.
constexpr MenuEntry kChildSystemMenu[] = {
    {"&Restore", SC_RESTORE},
    {"&Move", SC_MOVE},
    {"&Size", SC_SIZE},
    {"Mi&nimize", SC_MINIMIZE},
    {"Ma&ximize", SC_MAXIMIZE},
    kMenuSeparator,
    {"&Close\tCtrl+F4", SC_CLOSE},
    kMenuSeparator,
    {"Nex&t\tCtrl+F6", SC_NEXTWINDOW},
};

// A window with a modal frame can only be moved and closed.
constexpr MenuEntry kDialogSystemMenu[] = {
    {"&Move", SC_MOVE},
    {"&Close\tAlt+F4", SC_CLOSE},
};

// WS_CHILD is tested first, so a child with a modal frame still gets the full child menu.
MenuTemplate SystemMenuOf(const user::Window& window) {
  if (window.Has(WS_CHILD)) return kChildSystemMenu;
  if (window.exStyle & WS_EX_DLGMODALFRAME) return kDialogSystemMenu;
  return kSystemMenu;
}

}  // namespace

// The menu is built on first request and kept in the window. IsMenu rather than a null test means
// that a destroyed menu is built anew, which is also how `revert` gets a fresh one within the same
// call.
HMENU GetSystemMenu(HWND handle, bool revert) {
  user::Window* window = user::Find(handle);
  if (!window) return {};
  if (revert) DestroyMenu(window->systemMenu);
  if (!window->Has(WS_SYSMENU)) return {};
  if (!IsMenu(window->systemMenu)) {
    window->systemMenu = LoadMenu(SystemMenuOf(*window));
    if (user::Menu* menu = user::FindMenu(window->systemMenu)) menu->isSystemMenu = true;
    // Applied only when the menu is built. PrepareSystemMenu leaves SC_CLOSE alone, so the graying
    // lasts.
    if (window->windowClass->style & CS_NOCLOSE) {
      EnableMenuItem(window->systemMenu, SC_CLOSE, MF_GRAYED);
    }
  }
  return window->systemMenu;
}

// Derives the state of five commands from the window's current styles. A maximised window with a
// sizing frame and both boxes gets Restore and Minimize enabled, and Move, Size and Maximize
// grayed.
void user::PrepareSystemMenu(HWND handle) {
  const Window* window = Find(handle);
  if (!window) return;
  const bool isMinimized = window->Has(WS_MINIMIZE);
  const bool isMaximized = window->Has(WS_MAXIMIZE);
  const auto allow = [menu = GetSystemMenu(handle)](WParam command, bool isAllowed) {
    EnableMenuItem(menu, command, isAllowed ? MF_ENABLED : MF_GRAYED);
  };
  allow(SC_RESTORE, isMinimized || isMaximized);
  allow(SC_MOVE, !isMaximized);
  allow(SC_SIZE, window->Has(WS_THICKFRAME) && !isMinimized && !isMaximized);
  allow(SC_MINIMIZE, window->Has(WS_MINIMIZEBOX) && !isMinimized);
  allow(SC_MAXIMIZE, window->Has(WS_MAXIMIZEBOX) && !isMaximized);
}

// The menu line decides, not a window style, so a program that removes Close from the menu gets
// false here. Asking can build the menu as a side effect.
bool user::CanClose(HWND window) {
  const MenuLine* close = FindMenuLine(GetSystemMenu(window), SC_CLOSE, MF_BYCOMMAND).line();
  return close && close->isChoosable();
}

}  // namespace parlotte
