/*
 * Lets design windows be sized without a sizing border. For a hit test, the point is turned into
 * sides and, if these may be sized, into the code of a border; Windows then sends that code with
 * the button-down, and BeginSizing starts the system's own sizing from it.
 */
#include "editor/design/frame_sizing.h"

#include "editor/design/permissions.h"
#include "editor/dialogs/tool_dialogs.h"
#include "platform/user/user.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

Sides SidesNear(HWND window, POINT point) {
  // With a frame width of 4 and a client area from 100 to 300, x below 104 is left and x from 296
  // on is right.
  const RECT inside = ClientToScreen(window, GetClientRect(window))
                          .Inflated(-GetSystemMetrics(SM_CXFRAME), -GetSystemMetrics(SM_CYFRAME));
  Sides sides;
  sides.Set(Side::kLeft, point.x < inside.left);
  sides.Set(Side::kTop, point.y < inside.top);
  sides.Set(Side::kRight, point.x >= inside.right);
  sides.Set(Side::kBottom, point.y >= inside.bottom);
  return sides;
}

int HitCodeOf(Sides sides) {
  const bool right = sides.Has(Side::kRight);
  const bool left = sides.Has(Side::kLeft);
  if (sides.Has(Side::kBottom)) return right ? HTBOTTOMRIGHT : left ? HTBOTTOMLEFT : HTBOTTOM;
  if (sides.Has(Side::kTop)) return right ? HTTOPRIGHT : left ? HTTOPLEFT : HTTOP;
  return right ? HTRIGHT : left ? HTLEFT : HTCLIENT;
}

std::optional<LResult> HitTest(const MSG& message) {
  const HWND window = message.hwnd;
  const int code = DefWindowProc(window, message.message, message.wParam, message.lParam).number();
  // Captions, scroll bars and other special parts keep the meaning that the default procedure gave
  // them.
  if (code != HTCLIENT && code != HTBORDER && code != HTNOWHERE) return std::nullopt;
  const Sides sides = SidesNear(window, message.lParam.point());
  return FedSizableSides(window).HasAll(sides) ? HitCodeOf(sides) : HTCLIENT;
}

std::optional<LResult> BeginSizing(const MSG& message) {
  if (message.wParam < HTLEFT || message.wParam > HTBOTTOMRIGHT) return std::nullopt;
  // The system command takes its edges in the order of the hit codes but from 1: HTLEFT gives 1
  // and HTBOTTOMRIGHT 8.
  const WParam edge = message.wParam - HTLEFT + 1;
  if (AedCommitPendingEdit()) {
    SendMessage(message.hwnd, WM_SYSCOMMAND, WParam{SC_SIZE} + edge, message.lParam);
  }
  // Handled even when the pending edit could not be ended; the window then keeps its size.
  return 0;
}

}  // namespace

std::optional<LResult> FedFrameNcHandler(const MSG& message) {
  const HWND window = message.hwnd;
  if ((GetWindowStyle(window) & WS_THICKFRAME) || WndIsAccessoryClient(window) ||
      IsIconic(window) || IsZoomed(window)) {
    return std::nullopt;
  }
  return message.message == WM_NCHITTEST ? HitTest(message) : BeginSizing(message);
}

}  // namespace parlotte
