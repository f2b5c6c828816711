// DefWindowProc: what a window does about the messages that its own procedure leaves.

#include "platform/gdi/gdi.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/frame/frame.h"
#include "platform/user/menu.h"
#include "platform/user/menus/menu_loop.h"
#include "platform/user/message_box.h"
#include "platform/user/paint/device_contexts.h"
#include "platform/user/paint/update.h"

namespace parlotte {
namespace user {
namespace {

// Takes the first text from the creation data; without that data the answer is false, which
// refuses the window.
bool Accept(Window& window, const CREATESTRUCT* create) {
  if (create) window.text = create->text;
  return create != nullptr;
}

bool StoreText(Window& window, std::optional<std::string_view> text) {
  if (!text) return false;
  window.text = std::string(*text);
  // Only a caption or a minimized window shows the text, so other windows need no new frame.
  if (window.Has(WS_CAPTION) || window.Has(WS_MINIMIZE)) InvalidateFrame(window);
  return true;
}

size_t CopyText(const Window& window, std::string* text) {
  return text ? text->assign(window.text).size() : 0;
}

// Changes the proposed size in place, so whoever sent WM_WINDOWPOSCHANGING goes on with the
// limited one.
void LimitSize(const Window& window, WINDOWPOS* change) {
  if (!change || (change->flags & SWP_NOSIZE) || window.Has(WS_MINIMIZE)) return;
  // A child or popup without a sizing border may have any size; an overlapped window is limited
  // even without that border.
  if (!window.Has(WS_THICKFRAME) && (window.style & (WS_CHILD | WS_POPUP))) return;
  const SIZE size = WithinTrackSizes(window, {change->cx, change->cy});
  change->cx = size.cx;
  change->cy = size.cy;
}

// Move and size reports start here, so a procedure that keeps WM_WINDOWPOSCHANGED to itself gets
// neither from this path.
void ReportChange(const Window& window, const WINDOWPOS* change) {
  if (!change) return;
  if (!(change->flags & SWP_NOCLIENTMOVE)) SendMove(window);
  if (!(change->flags & SWP_NOCLIENTSIZE)) SendSize(window);
}

void Paint(const Window& window) {
  // Made even when there is nothing to draw, because beginning and ending the paint is what
  // validates the update region; otherwise WM_PAINT would keep coming.
  const PaintDC dc(window.handle);
  if (!window.Has(WS_MINIMIZE)) return;
  HICON icon = window.windowClass->icon;
  if (!icon) icon = HICON{SendMessage(window.handle, WM_QUERYDRAGICON).low()};
  // The class's icon comes first, then the window's answer to WM_QUERYDRAGICON. The stock icon
  // replaces a handle without an image, since the next line reads the image's size.
  if (!GetIconImage(icon)) icon = LoadIcon(IDI_APPLICATION);
  DrawIcon(dc, window.clientBounds().Centered(GetIconImage(icon)->size).topLeft(), icon);
}

bool Erase(const Window& window, HDC dc) {
  const HBRUSH brush =
      window.Has(WS_MINIMIZE) ? IconBackground(window) : window.windowClass->background;
  if (brush) FillRect(dc, window.clientBounds(), brush);
  // False tells the sender that the background has not been erased, as when the class has no
  // brush.
  return brush;
}

HBRUSH SetControlColors(HDC dc, uint16_t kind) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(kind == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW);
}

void SetRedraw(Window& window, bool on) {
  // The flag is a switch, not a count: after two calls with false, a single true turns drawing on
  // again. A call that changes nothing returns here and does not invalidate.
  if (std::exchange(window.isRedrawOff, !on) == !on) return;
  RefreshOpenDCs();
  if (on) InvalidateWhole(window);
}

// A child leaves the first word on activation and the cursor to its parent.
LResult AskParentFirst(const Window& window, Message message, WParam wParam, LParam lParam) {
  // Zero also means that there is no parent to ask, and the caller then answers for itself. A
  // parent that falls back on DefWindowProc asks its own parent in turn, so the outermost one
  // decides first.
  if (!window.Has(WS_CHILD) || window.isTopLevel()) return 0;
  return SendMessage(GetParent(window.handle), message, wParam, lParam);
}

bool ChooseCursor(const Window& window, HWND under, LParam where) {
  const int part = where.point().x;
  const bool isOnEdge = part >= HTLEFT && part <= HTBOTTOMRIGHT;
  // On a sizing edge the parent is not asked, so the window shows its own sizing cursor there.
  if (!isOnEdge && AskParentFirst(window, WM_SETCURSOR, under, where)) return true;
  // When a child passes the question up, its parent arrives here with the child as the window
  // under the mouse. It leaves the cursor alone, and false lets the child choose.
  if (under != window.handle) return false;
  if (part == HTERROR && where.high() == WM_LBUTTONDOWN) MessageBeep();
  const HCURSOR cursor = part == HTCLIENT ? window.windowClass->cursor : FrameCursor(part);
  // A class without a cursor leaves the present one, which the window's procedure may have set
  // itself.
  if (cursor) SetCursor(cursor);
  return false;
}

void OnSystemKeyDown(const Window& window, WParam key, LParam keyData) {
  if (key != VK_F4 || !(keyData.high() & KF_ALTDOWN)) return;
  // Alt+F4 in a child closes the top-level window around it, unless that window's class forbids
  // closing.
  const Window* top = Find(GetTopLevelWindow(window.handle));
  if (top && !(top->windowClass->style & CS_NOCLOSE)) {
    PostMessage(top->handle, WM_SYSCOMMAND, SC_CLOSE);
  }
}

// Alt or F10, pressed and let go, enters the menu bar.
void OnSystemKeyUp(const Window& window, WParam key) {
  // The exchange uses up the flag, so one press enters the menu once. It is reached only for Alt
  // and F10; other keys leave the flag as it is.
  if ((key == VK_MENU || key == VK_F10) && std::exchange(GetState().input.isMenuKeyAlone, false)) {
    SendMessage(GetTopLevelWindow(window.handle), WM_SYSCOMMAND, SC_KEYMENU);
  }
}

void OnSystemCharacter(const Window& window, WParam character, LParam keyData) {
  if (character == '\r' && window.Has(WS_MINIMIZE)) {
    PostMessage(window.handle, WM_SYSCOMMAND, SC_RESTORE);
  } else if ((keyData.high() & KF_ALTDOWN) && character >= ' ') {
    // The character goes along as the menu's mnemonic. Codes below the space, such as Tab and
    // Escape, are left out.
    SendMessage(window.handle, WM_SYSCOMMAND, SC_KEYMENU, character);
  }
}

// Ends only what this window itself holds; a capture or menu of another window goes on.
void CancelModes(const Window& window) {
  if (GetCapture() == window.handle) ReleaseCapture();
  if (MenuOwner() == window.handle) EndMenu();
}

// The messages whose answer is 0.
void Act(Window& window, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_NCCALCSIZE: return SubtractFrame(window, lParam.Get<RECT>());
    case WM_NCPAINT: return PaintFrame(window);
    case WM_NCLBUTTONDOWN: return OnFrameButtonDown(window, wParam, lParam.point());
    case WM_NCLBUTTONDBLCLK: return OnFrameDoubleClick(window, wParam, lParam.point());
    case WM_SYSCOMMAND: return RunSystemCommand(window, wParam, lParam);
    case WM_WINDOWPOSCHANGING: return LimitSize(window, lParam.Get<WINDOWPOS>());
    case WM_WINDOWPOSCHANGED: return ReportChange(window, lParam.Get<const WINDOWPOS>());
    case WM_PAINT:
    case WM_PAINTICON: return Paint(window);
    case WM_SETREDRAW: return SetRedraw(window, wParam);
    case WM_SYSKEYDOWN: return OnSystemKeyDown(window, wParam, lParam);
    case WM_SYSKEYUP: return OnSystemKeyUp(window, wParam);
    case WM_SYSCHAR: return OnSystemCharacter(window, wParam, lParam);
    case WM_CANCELMODE: return CancelModes(window);
    case WM_ACTIVATE:
      // Focus goes to a window that becomes active, but not while it is minimized.
      if (wParam != WA_INACTIVE && !window.Has(WS_MINIMIZE)) SetFocus(window.handle);
      return;
    // Closing destroys by default, so a window that wants to ask the user first must handle
    // WM_CLOSE itself.
    case WM_CLOSE: DestroyWindow(window.handle); return;
  }
}

LResult Answer(Window& window, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_NCCREATE: return Accept(window, lParam.Get<const CREATESTRUCT>());
    case WM_NCHITTEST: return HitTestFrame(window, lParam.point());
    case WM_NCACTIVATE:
      // Set before painting, so that the frame is drawn in its new state. The answer true lets the
      // change of activation go ahead.
      window.isCaptionLit = wParam;
      if (window.Has(WS_CAPTION) || window.Has(WS_MINIMIZE)) PaintFrame(window);
      return true;
    case WM_SETTEXT: return StoreText(window, lParam.Text());
    case WM_GETTEXT: return CopyText(window, lParam.Get<std::string>());
    case WM_GETTEXTLENGTH: return window.text.size();
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: return Erase(window, HDC{wParam});
    case WM_CTLCOLOR: return SetControlColors(HDC{wParam}, lParam.high());
    case WM_SETCURSOR: return ChooseCursor(window, HWND{wParam}, lParam);
    case WM_MOUSEACTIVATE: {
      const LResult answer = AskParentFirst(window, message, wParam, lParam);
      // Zero means that no parent had an answer, and the click then activates the window.
      return answer ? answer : LResult(MA_ACTIVATE);
    }
    case WM_QUERYOPEN:
    // Consent is the default, so a window that would stop the end of the session has to answer
    // false itself.
    case WM_QUERYENDSESSION: return true;
    case WM_VKEYTOITEM:
    // With -1 the list box handles the key in its usual way.
    case WM_CHARTOITEM: return -1;
    // A message that Act does not know either is ignored and answered with 0.
    default: Act(window, message, wParam, lParam); return 0;
  }
}

}  // namespace
}  // namespace user

LResult DefWindowProc(HWND handle, Message message, WParam wParam, LParam lParam) {
  // Held because many of these actions send messages or destroy the window, while the functions
  // above go on using the reference.
  const user::HeldWindow window = user::Hold(handle);
  return window ? user::Answer(*window, message, wParam, lParam) : LResult{};
}

}  // namespace parlotte
