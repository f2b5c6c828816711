/*
 * A window class for a one-arrow button that goes on stepping while the mouse button is held. The
 * mouse capture doubles as the pressed state: a press takes it, painting and the timer look at it,
 * and a release gives it up. The direction is attached to the window once it exists, and both
 * painting and stepping read it from there.
 */
#include "editor/dialogs/spin_arrow.h"

#include "platform/gdi/bevel.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

constexpr std::string_view kSpinClass = "Corvat:QuellinScroll";
constexpr uint16_t kRepeatTimer = 1;
constexpr uint32_t kFirstRepeatDelay = 400;
constexpr uint32_t kRepeatDelay = 80;

void Step(HWND arrow, uint32_t delayOfNext) {
  // Setting the timer again under the same id replaces its interval. A press asks for 400 ms and
  // each tick for 80 ms, so a held arrow steps at about 0, 400, 480 and 560 ms.
  SetTimer(arrow, kRepeatTimer, delayOfNext);
  const bool isUp = *WindowAttachment<SpinDirection>(arrow) == SpinDirection::kUp;
  SendMessage(GetParent(arrow), WM_VSCROLL, isUp ? SB_LINEUP : SB_LINEDOWN, MakeLong(0, arrow));
}

void Press(HWND arrow) {
  SetCapture(arrow);
  InvalidateRect(arrow);
  Step(arrow, kFirstRepeatDelay);
}

void Release(HWND arrow) {
  KillTimer(arrow, kRepeatTimer);
  // The capture may already belong to another window here, which must not lose it.
  if (GetCapture() == arrow) ReleaseCapture();
  InvalidateRect(arrow);
}

void Paint(HWND arrow) {
  const bool isUp = *WindowAttachment<SpinDirection>(arrow) == SpinDirection::kUp;
  DrawArrowButton(PaintDC(arrow), GetClientRect(arrow), isUp ? Arrow::kUp : Arrow::kDown,
                  GetCapture() == arrow ? ButtonLook::kPushed : ButtonLook::kNormal);
}

LResult AEDSCROLLARROWWNDPROC(HWND arrow, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_PAINT: Paint(arrow); return 0;
    case WM_LBUTTONDOWN: Press(arrow); return 0;
    // A tick without the capture means that the press ended with no button-up seen here, so the
    // timer is stopped and the arrow drawn as normal.
    case WM_TIMER: GetCapture() == arrow ? Step(arrow, kRepeatDelay) : Release(arrow); return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: Release(arrow); return 0;
    default: return DefWindowProc(arrow, message, wParam, lParam);
  }
}

}  // namespace

HWND SpinArrowReplace(HWND dialog, uint16_t placeholder, SpinDirection direction) {
  RegisterClass({.name = std::string(kSpinClass),
                 .procedure = AEDSCROLLARROWWNDPROC,
                 .cursor = LoadCursor(IDC_ARROW)});
  // The place has to be read before the placeholder is destroyed.
  const RECT place = GetWindowRectInParent(GetDlgItem(dialog, placeholder));
  DestroyWindow(GetDlgItem(dialog, placeholder));
  const HWND arrow = CreateWindow({.className = kSpinClass,
                                   .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                                   .x = place.left,
                                   .y = place.top,
                                   .cx = place.width(),
                                   .cy = place.height(),
                                   .parent = dialog,
                                   .id = placeholder});
  // Must be done before the arrow is painted or pressed, since both dereference the attachment.
  AttachToWindow<SpinDirection>(arrow, direction);
  return arrow;
}

}  // namespace parlotte
