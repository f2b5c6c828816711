/*
 * Acts on the messages of container windows and decides which of them end here. WndAppWindowFilter
 * passes them to WndTopLevelFilter, which does the menu work first and then hands live windows to
 * FilterLiveMessage and the others to FilterDesignMessage. A result from either ends the matter;
 * only without one do the common rules for system commands and closing apply. An empty optional
 * lets the message go on, and a value means that it has been dealt with.
 */
#include "runtime/message_filter.h"

#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "runtime/message_offer.h"
#include "runtime/table_callbacks.h"
#include "windows/create/item_link.h"
#include "windows/destruction.h"
#include "windows/frames.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/menus/menus.h"
#include "windows/messaging.h"
#include "windows/status_bar.h"

namespace parlotte {
namespace {

// In design mode an MDI window's commands from here up are those of its list of windows.
constexpr uint16_t kLastDesignMdiCommand = 0x0FFF;
constexpr uint16_t kMenuClosed = 0xFFFF;

void WndMenuHelpText(const MSG& message) {
  const uint16_t flags = message.lParam.low();
  // For a popup entry wParam is a position and not a command, so only plain entries are compared
  // with SC_SIZE (0xF000), where the system's commands begin.
  const bool isOwnEntry = flags != kMenuClosed && !(flags & (MF_SEPARATOR | MF_SYSMENU)) &&
                          ((flags & MF_POPUP) || message.wParam < SC_SIZE);
  WndStatusSetText(message.hwnd,
                   isOwnEntry ? WndMenuStatusText(message.hwnd, message.wParam, flags) : "");
}

void Destroyed(HWND window) {
  WndTeardownRuntimeData(window);
  if (WndIsMdiChild(window) && WndIsLive(window)) WndDestroyOwnedDialogs(window);
}

// The MDI window shows the menu of its active child, and its own when it has none.
void FollowActiveChild(const MSG& message) {
  const bool activated = message.wParam;
  const bool anotherFollows = message.lParam.low();
  // In a switch between two children, the one that loses gets `activated` false with the other's
  // handle in the low word. It is skipped, since the winner builds the menu on its own message.
  // The MDI window's own menu returns only when no child follows.
  if (!WndIsMdiChild(message.hwnd) || (!activated && anotherFollows)) return;
  WndBuildMenuBar(WndGetOuterFrame(message.hwnd),
                  activated ? MenuSource::kActiveChild : MenuSource::kOwn);
}

bool ConcernsWholeWindow(WParam command) {
  // The mask drops the low bits, which the system uses for itself, so that 0xF012 counts as
  // SC_MOVE (0xF010).
  switch (command & kSystemCommandMask) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_CLOSE:
    case SC_ARRANGE:
    case SC_RESTORE:
    case SC_TASKLIST: return true;
    default: return false;
  }
}

std::optional<LResult> FilterSystemCommand(const MSG& message) {
  const HWND window = message.hwnd;
  const HWND outer = WndOuterWindow(window);
  // The outer window is asked, since it is the one that a close would concern. Returning 0
  // swallows the command.
  if ((message.wParam & kSystemCommandMask) == SC_CLOSE && !WndIsClosable(outer)) return 0;
  // A window that is its own outer window stops here; sending the command on would bring it back
  // to this function without end.
  if (outer == window || !ConcernsWholeWindow(message.wParam)) return std::nullopt;
  return SendMessage(outer, WM_SYSCOMMAND, message.wParam, message.lParam);
}

void TellCustomControl(const Command& command) {
  if (WndGetItemType(command.control) != ItemType::kCustomControl) return;
  WndSendAppMessage(command.control, VEM_CustControlCmd, command.notification);
}

std::optional<LResult> FilterLiveMessage(const MSG& message) {
  const HWND window = message.hwnd;
  switch (message.message) {
    case WM_SIZE:
      // Owned dialogs hide while the child is minimized and show again at any other size.
      if (WndIsMdiChild(window)) WndShowOwnedDialogs(window, message.wParam != SIZE_MINIMIZED);
      if (WndGetItemType(window) == ItemType::kToolBar) WndPlaceAccessoryClient(GetParent(window));
      break;
    case WM_COMMAND: TellCustomControl(Command::Unpack(message.wParam, message.lParam)); break;
    case WM_ACTIVATE:
    case WM_MDIACTIVATE:
      if (const HWND inner = WndInnerWindow(window); inner && !WndIsTableClass(window)) {
        WndSendAppMessage(inner, VEM_Activate, message.wParam != 0);
      }
      break;
    default: break;
  }
  // The cases above act on the side and end nothing, so a table still gets its turn with the same
  // message.
  return WndIsTableClass(window) ? WndTableLiveFilter(message) : std::nullopt;
}

bool IsDesignMenuCommand(const MSG& message) {
  const bool mdiWindow = WndGetItemType(message.hwnd) == ItemType::kMdiWindow;
  // A control's command carries its window in lParam, so zero marks one that comes from a menu.
  // For an MDI window 0x0FFF still counts and 0x1000 does not.
  return !message.lParam && (!mdiWindow || message.wParam <= kLastDesignMdiCommand);
}

std::optional<LResult> FilterDesignMessage(const MSG& message) {
  const DesignHooks& design = WndHooks().design;
  switch (message.message) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_ACTIVATE:
    case WM_MDIACTIVATE:
    case WM_SETTEXT:
    case WM_NCPAINT:
    case WM_NCACTIVATE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_INITMENUPOPUP:
      if (WndGetItemType(message.hwnd) == ItemType::kChildTable) return std::nullopt;
      return design.topLevelMessage(message);
    case WM_COMMAND:
      return IsDesignMenuCommand(message) ? design.menuCommand(message) : std::nullopt;
    case WM_MENUSELECT:
    case WM_SYSCOMMAND: return design.menuCommand(message);
    default: return std::nullopt;
  }
}

std::optional<LResult> WndTopLevelFilter(const MSG& message) {
  const HWND window = message.hwnd;
  if (message.message == WM_MENUSELECT) WndMenuHelpText(message);
  if (message.message == WM_MDIACTIVATE) FollowActiveChild(message);
  if (const auto result =
          WndIsLive(window) ? FilterLiveMessage(message) : FilterDesignMessage(message)) {
    return result;
  }
  if (message.message == WM_SYSCOMMAND) return FilterSystemCommand(message);
  if (message.message != WM_CLOSE) return std::nullopt;
  // The window is destroyed here, and the 0 keeps the default procedure from doing it a second
  // time.
  WndDestroyItemWindow(window);
  return 0;
}

}  // namespace

std::optional<LResult> WndAppWindowFilter(const MSG& message) {
  const HWND window = message.hwnd;
  // Comes before the test for stopped messages, because the runtime data has to be torn down even
  // while the application hears nothing.
  if (message.message == WM_DESTROY && WndIsContainer(window)) Destroyed(window);
  if (MessagesAreStopped()) return std::nullopt;
  return WndIsContainer(window) ? WndTopLevelFilter(message) : std::nullopt;
}

}  // namespace parlotte
