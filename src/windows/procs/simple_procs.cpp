// The children that need little of their own: list boxes, scroll bars, background texts, shapes and
// custom controls.
#include <algorithm>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/drag_start.h"
#include "windows/fonts.h"
#include "windows/form/windowless.h"
#include "windows/item_state.h"
#include "windows/messaging.h"
#include "windows/procs/child_frame.h"
#include "windows/procs/procedures.h"

namespace parlotte {
namespace {

std::optional<LResult> HandleListBoxMessage(const MSG& message) {
  if (const auto result = FedDragDetect(message.hwnd, message)) return result;
  if (WndRefusesInput(message)) return 0;
  if (IsPageKey(message)) return WndCallBaseProc(message);
  return std::nullopt;
}

std::optional<int> PositionAfter(HWND bar, uint16_t code, int thumb) {
  const ScrollBarRange range = WndGetScrollBarRange(bar);
  const int position = GetScrollPos(bar, SB_CTL);
  switch (code) {
    case SB_LINEUP: return position - range.line;
    case SB_LINEDOWN: return position + range.line;
    case SB_PAGEUP: return position - range.page;
    case SB_PAGEDOWN: return position + range.page;
    case SB_TOP: return range.min;
    case SB_BOTTOM: return range.max;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return thumb;
    default: return std::nullopt;
  }
}

LResult Scroll(HWND bar, uint16_t code, int thumb) {
  const std::optional<int> wanted = PositionAfter(bar, code, thumb);
  if (!wanted) return 0;
  const ScrollRange range = GetScrollRange(bar, SB_CTL);
  const int position = std::max(range.min, std::min(*wanted, range.max));
  if (code != SB_THUMBTRACK) {
    SetScrollPos(bar, SB_CTL, position);
    if (position == range.max) code = SB_BOTTOM;
    if (position == range.min) code = SB_TOP;
  }
  WndRaiseItemEvent(bar, VEM_ScrollBar, code, position);
  return 0;
}

std::optional<LResult> HandleScrollBarMessage(const MSG& message) {
  if (WndRefusesInput(message)) return 0;
  if (IsPageKey(message)) return WndCallBaseProc(message);
  if (message.message == WM_HSCROLL || message.message == WM_VSCROLL) {
    return Scroll(message.hwnd, message.wParam, message.lParam.point().x);
  }
  return std::nullopt;
}

// It has to look as it would without a window, even on a background of the grey text colour.
std::optional<LResult> PaintDisabledLabel(const MSG& message) {
  const HWND label = message.hwnd;
  if (message.message != WM_PAINT || IsWindowEnabled(label)) return std::nullopt;
  const PaintDC dc(label);
  const Selected font(dc, WndGetWindowFont(label));
  FillRect(dc, GetClientRect(label), GetControlBrush(label, dc, CTLCOLOR_STATIC));
  WndDrawLabelText(dc, GetWindowText(label), GetClientRect(label), GetWindowStyle(label));
  return 0;
}

std::optional<LResult> HandlePictureMessage(const MSG& message) {
  if (const auto result = FedDragDetect(message.hwnd, message)) return result;
  if (message.message == WM_SETFOCUS && WndRefusesInput(message)) return 0;
  return std::nullopt;
}

}  // namespace

LResult WNDPROCLISTBOX(HWND list, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({list, message, wParam, lParam}, HandleListBoxMessage);
}

LResult WndScrollBarProc(HWND bar, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({bar, message, wParam, lParam}, HandleScrollBarMessage);
}

LResult WNDPROCBKGDTEXT(HWND label, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({label, message, wParam, lParam}, PaintDisabledLabel);
}

LResult WndPictureItemProc(HWND picture, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({picture, message, wParam, lParam}, HandlePictureMessage);
}

LResult WndPlainItemProc(HWND item, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({item, message, wParam, lParam}, IgnoreMessage);
}

}  // namespace parlotte
