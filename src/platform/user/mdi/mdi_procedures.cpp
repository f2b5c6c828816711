// The default procedures of MDI frames and children.

#include "platform/user/core/position.h"
#include "platform/user/mdi/mdi_client.h"
#include "platform/user/menu.h"
#include "platform/user/menus/menu_loop.h"

namespace parlotte {
namespace user {
namespace {

// Returns whether the command was for the children: a line of the window list, or of a maximised
// child's system menu.
bool RunChildCommand(HWND client, const MdiClient& state, Command command) {
  if (command.control) return false;
  if (command.id >= SC_SIZE && state.maximized) {
    SendMessage(state.maximized, WM_SYSCOMMAND, command.id);
    return true;
  }
  const HWND child = GetDlgItem(client, command.id);
  if (!child) return false;
  SendMessage(client, WM_MDIACTIVATE, child);
  if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
  return true;
}

// A maximised child's client area fills the MDI client, with its frame out of sight.
void FillClient(HWND child, MINMAXINFO* info) {
  if (!info) return;
  const RECT rect = AdjustWindowRect(GetClientRect(GetParent(child)), GetWindowStyle(child), false,
                                     GetWindowExStyle(child));
  info->ptMaxPosition = rect.topLeft();
  info->ptMaxSize = {rect.width(), rect.height()};
}

void FollowExtent(HWND client, const MdiClient& state, HWND child) {
  const HWND before = state.maximized;
  const bool fillsClient = IsZoomed(child) && (GetWindowStyle(child) & WS_VISIBLE);
  if (fillsClient != (before == child)) ShowMaximizedChild(client, fillsClient ? child : HWND{});
  const HeldWindow displaced = Hold(before);
  if (fillsClient && displaced && before != child) SetExtent(*displaced, Extent::kNormal);
  AdjustScrollBars(client);
}

// A child stays the active one as an icon, so no activation brings the focus back to it.
void RegainFocus(HWND client, const MdiClient& state, HWND child) {
  const HWND frame = GetTopLevelWindow(client);
  if (state.active != child || IsIconic(child) || GetActiveWindow() != frame || IsIconic(frame)) {
    return;
  }
  if (!GetFocus() || GetFocus() == client) SetFocus(child);
}

// Returns whether the command has been dealt with.
bool RunChildSystemCommand(HWND client, HWND child, WParam command) {
  command &= kSystemCommandMask;
  if (command != SC_NEXTWINDOW && command != SC_PREVWINDOW) return false;
  SendMessage(client, WM_MDINEXT, child, command == SC_PREVWINDOW);
  return true;
}

}  // namespace
}  // namespace user

LResult DefFrameProc(HWND frame, HWND client, Message message, WParam wParam, LParam lParam) {
  const user::HeldWindow held = user::Hold(client);
  user::MdiClient* state = WindowAttachment<user::MdiClient>(client);
  if (!state) return DefWindowProc(frame, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      if (user::RunChildCommand(client, *state, Command::Unpack(wParam, lParam))) return 0;
      break;
    case WM_SETTEXT:
      if (!state->frameTitle || !lParam.Text()) break;
      state->frameTitle = *lParam.Text();
      user::ShowMaximizedChild(client, state->maximized);
      return true;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) MoveWindow(client, GetClientRect(frame));
      break;
    case WM_SETFOCUS: SetFocus(client); break;
    case WM_NCACTIVATE: SendMessage(client, message, wParam, lParam); break;
    case WM_INITMENU: user::PrepareSystemMenu(state->maximized); break;
  }
  return DefWindowProc(frame, message, wParam, lParam);
}

LResult DefMDIChildProc(HWND child, Message message, WParam wParam, LParam lParam) {
  const HWND client = GetParent(child);
  const user::HeldWindow held = user::Hold(client);
  const user::MdiClient* state = WindowAttachment<user::MdiClient>(client);
  if (!state) return DefWindowProc(child, message, wParam, lParam);
  switch (message) {
    case WM_CLOSE: return SendMessage(client, WM_MDIDESTROY, child);
    case WM_GETMINMAXINFO: user::FillClient(child, lParam.Get<MINMAXINFO>()); return 0;
    case WM_SETFOCUS:
      // A handler that refused the focus has already sent it elsewhere; making the child active
      // now would take it back, and ask the same question again.
      if (!user::IsWithin(child, GetFocus())) return 0;
      [[fallthrough]];
    case WM_CHILDACTIVATE:
      if (GetWindowStyle(child) & WS_VISIBLE) user::ActivateMdiChild(client, child);
      return 0;
    case WM_SYSCOMMAND:
      if (user::RunChildSystemCommand(client, child, wParam)) return 0;
      break;
  }

  const LResult result = DefWindowProc(child, message, wParam, lParam);
  if (message == WM_WINDOWPOSCHANGED || message == WM_MOVE)
    user::FollowExtent(client, *state, child);
  if (message == WM_SIZE) user::RegainFocus(client, *state, child);
  if (message == WM_SETTEXT) {
    user::RefreshWindowList(client);
    if (state->maximized == child) user::ShowMaximizedChild(client, child);
  }
  return result;
}

bool TranslateMDISysAccel(HWND client, const MSG& message) {
  const user::MdiClient* state = WindowAttachment<user::MdiClient>(client);
  const bool isKey = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (!state || !isKey || !IsKeyDown(VK_CONTROL) || IsKeyDown(VK_MENU)) return false;
  if (!IsWindowEnabled(state->active)) return false;

  if (message.wParam == VK_F4) {
    SendMessage(state->active, WM_SYSCOMMAND, SC_CLOSE);
  } else if (message.wParam == VK_F6 || message.wParam == VK_TAB) {
    SendMessage(state->active, WM_SYSCOMMAND, IsKeyDown(VK_SHIFT) ? SC_PREVWINDOW : SC_NEXTWINDOW);
  } else {
    return false;
  }
  return true;
}

}  // namespace parlotte
