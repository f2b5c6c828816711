// The scroll bar control.

#include "platform/gdi/dc.h"
#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"

namespace parlotte::user {
namespace {

// Marks the windows that run this procedure.
struct ScrollBarControl {};

// The keys of both axes give the same requests, so a vertical bar answers the left and right
// arrows too. Any other key gives nothing, and ScrollBarControlProc then sends no request for it.
std::optional<uint16_t> RequestOfKey(WParam key) {
  switch (key) {
    case VK_LEFT:
    case VK_UP: return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return std::nullopt;
  }
}

// Trims the control across its length: SBS_LEFTALIGN keeps the left or top edge and SBS_RIGHTALIGN
// the right or bottom one, while the other edge moves to kScrollBarThickness away. With neither
// style the size stands.
void Align(const Window& control) {
  RECT rect = control.rect;
  int& near = control.Has(SBS_VERT) ? rect.left : rect.top;
  int& far = control.Has(SBS_VERT) ? rect.right : rect.bottom;
  if (control.Has(SBS_LEFTALIGN)) {
    far = near + kScrollBarThickness;
  } else if (control.Has(SBS_RIGHTALIGN)) {
    near = far - kScrollBarThickness;
  }
  if (rect != control.rect) MoveWindow(control.handle, rect);
}

void Paint(const Window& control) {
  const PaintDC dc(control.handle);
  // DrawScrollBar measures from the window's corner, but a paint DC starts at the client area, so
  // the origin is shifted to make the two agree.
  SetWindowOrg(dc, control.client.topLeft());
  DrawScrollBar(dc, control, SB_CTL);
}

void Press(Window& control, POINT point) {
  if (control.Has(WS_TABSTOP)) SetFocus(control.handle);
  // Taking the focus may have put up a box, during which the button was let go.
  if (control.isGone() || !IsKeyDown(VK_LBUTTON)) return;
  TrackScrollBar(control, SB_CTL, ClientToScreen(control.handle, point));
}

}  // namespace

LResult ScrollBarControlProc(HWND handle, Message message, WParam wParam, LParam lParam) {
  // Press reads the record again after SetFocus has run handlers, so it is held for the whole
  // call.
  const HeldWindow control = Hold(handle);
  if (!control) return 0;
  switch (message) {
    case WM_CREATE:
      AttachToWindow<ScrollBarControl>(handle);
      Align(*control);
      return 0;
    case WM_ERASEBKGND: return true;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_PAINT: Paint(*control); return 0;
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(handle); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(*control, lParam.point()); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      // Each key-down, repeats included, sends its request; letting go of the same key sends
      // SB_ENDSCROLL.
      if (const auto request = RequestOfKey(wParam)) {
        NotifyScrolling(*control, SB_CTL,
                        message == WM_KEYDOWN ? *request : uint16_t{SB_ENDSCROLL});
      }
      return 0;
    default: return DefWindowProc(handle, message, wParam, lParam);
  }
}

// Goes by the attachment made in WM_CREATE, so a window is not recognised before that message.
bool IsVerticalScrollBarControl(const Window& window) {
  return window.Has(SBS_VERT) && WindowAttachment<ScrollBarControl>(window.handle);
}

}  // namespace parlotte::user
