// "stext": a line of text that paints its whole ground in the same stroke, so that a line that
// changes many times a second does not flicker.

#include "install/installer/controls.h"
#include "platform/controls/control.h"

namespace parlotte {
namespace {

class FlatText : public controls::Control {
 public:
  using Control::Control;

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_PAINT: Paint(); return 0;
      case WM_ERASEBKGND: return 1;
      case WM_SETCURSOR: return 0;
      case WM_GETDLGCODE: return DLGC_STATIC;
      case WM_SETTEXT: {
        const LResult result = HandleDefault(message, wParam, lParam);
        Invalidate();
        UpdateWindow(window_);
        return result;
      }
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  void Paint() const {
    const PaintDC dc(window_);
    const Selected selectedFont(dc, font());
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    ExtTextOut(dc, {0, 0}, ETO_OPAQUE | ETO_CLIPPED, GetClientRect(window_),
               GetWindowText(window_));
  }
};

}  // namespace

LResult FNTEXT(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<FlatText>(window, message, wParam, lParam);
}

}  // namespace parlotte
