// Clicks on a frame, and the system commands that they lead to.

#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"
#include "platform/user/input/activation.h"
#include "platform/user/input/input_queue.h"
#include "platform/user/menu.h"
#include "platform/user/menus/menu_loop.h"

namespace parlotte::user {
namespace {

// Returns whether the mouse was let go over the button.
bool TrackCaptionButton(const Window& window, int part) {
  // The capture brings the button's release here even when the pointer has left the window. If the
  // capture is lost first, the loop ends with `isChosen` still false and no command follows.
  const ScopedCapture capture(window.handle);
  PaintCaptionButton(window, part, true);
  bool isChosen = false;
  while (const auto message = NextTrackingMessage(window.handle, MSGF_MOVE)) {
    // Tested anew for each message, so the button springs up when the pointer leaves it and goes
    // down again on its return.
    const bool isOver = HitTestFrame(window, message->pt) == part;
    if (message->message == WM_LBUTTONUP) {
      isChosen = isOver;
      break;
    }
    PaintCaptionButton(window, part, isOver);
  }
  PaintCaptionButton(window, part, false);
  return isChosen;
}

// Adds the part to the command in its low bits, which RunSystemCommand masks off to choose the
// action. For sizing, the edges count from 1: HTLEFT gives SC_SIZE + 1 and HTBOTTOMRIGHT, seven
// further, SC_SIZE + 8.
std::optional<int> CommandOfClick(const Window& window, int part) {
  if (part >= HTLEFT && part <= HTBOTTOMRIGHT) return SC_SIZE + part - HTLEFT + 1;
  switch (part) {
    case HTCAPTION: return SC_MOVE + part;
    case HTSYSMENU:
    case HTMENU: return SC_MOUSEMENU + part;
    case HTHSCROLL: return SC_HSCROLL + part;
    case HTVSCROLL: return SC_VSCROLL + part;
    case HTMINBUTTON:
    case HTMAXBUTTON:
      // Unlike the other parts, these buttons act on release, so the tracking runs to its end
      // before there is a command.
      if (!TrackCaptionButton(window, part)) return std::nullopt;
      if (part == HTMINBUTTON) return SC_MINIMIZE;
      return window.Has(WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    default: return std::nullopt;
  }
}

// Activates the lowest window, so that repeating it goes round them all.
void ActivateNextWindow() {
  // The list runs from the uppermost window down, hence the search from its end. With A, B, C from
  // the top, C is activated and raised, giving C, A, B; the next call takes B, and then A.
  const std::vector<HWND> windows = TopLevelWindows();
  const auto lowest = std::find_if(windows.rbegin(), windows.rend(), [](HWND window) {
    return IsWindowVisible(window) && IsWindowEnabled(window) && CanBeActive(*Find(window));
  });
  if (lowest != windows.rend()) SetActiveWindow(*lowest);
}

}  // namespace

void OnFrameButtonDown(Window& window, int part, POINT point) {
  if (const std::optional<int> command = CommandOfClick(window, part)) {
    // Sent as a message instead of calling RunSystemCommand, so the window's own procedure sees
    // the command first.
    SendMessage(window.handle, WM_SYSCOMMAND, static_cast<WParam>(*command), point);
  }
}

void OnFrameDoubleClick(Window& window, int part, POINT point) {
  if (part == HTSYSMENU) {
    if (CanClose(window.handle)) SendMessage(window.handle, WM_SYSCOMMAND, SC_CLOSE, point);
  } else if (part != HTCAPTION) {
    // Elsewhere a double click counts as another press, so quick clicks on a scroll bar's arrow
    // each scroll.
    OnFrameButtonDown(window, part, point);
  } else if (window.style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    SendMessage(window.handle, WM_SYSCOMMAND, SC_RESTORE, point);
  } else if (window.Has(WS_CAPTION | WS_MAXIMIZEBOX)) {
    SendMessage(window.handle, WM_SYSCOMMAND, SC_MAXIMIZE, point);
  }
}

// The switch looks at the masked command, but TrackMoveOrSize gets it whole, since the low bits
// name the edge or part that was pressed. A command that is not listed does nothing.
void RunSystemCommand(Window& window, WParam command, LParam lParam) {
  switch (command & kSystemCommandMask) {
    case SC_SIZE:
    case SC_MOVE: return TrackMoveOrSize(window, command);
    case SC_HSCROLL: return TrackScrollBar(window, SB_HORZ, lParam.point());
    case SC_VSCROLL: return TrackScrollBar(window, SB_VERT, lParam.point());
    case SC_MOUSEMENU: return OpenMenuByMouse(window, lParam.point());
    case SC_KEYMENU: return OpenMenuByKey(window, static_cast<char>(lParam.low()));
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
    case SC_TASKLIST: return ActivateNextWindow();
    case SC_ARRANGE: return ArrangeIconicWindows(HandleOf(window.parent));
    case SC_MINIMIZE: ShowWindow(window.handle, SW_MINIMIZE); return;
    case SC_MAXIMIZE: ShowWindow(window.handle, SW_MAXIMIZE); return;
    case SC_RESTORE: ShowWindow(window.handle, SW_RESTORE); return;
    // Only asks: what becomes of the window is up to its handler of WM_CLOSE.
    case SC_CLOSE: SendMessage(window.handle, WM_CLOSE); return;
  }
}

}  // namespace parlotte::user
