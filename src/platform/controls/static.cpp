#include "platform/controls/static.h"

#include <utility>

#include "platform/controls/control.h"

namespace parlotte {
namespace {

constexpr COLORREF kShapeColors[] = {kRgbBlack, kRgbDarkGray, kRgbWhite};

class Static : public controls::Control {
 public:
  using Control::Control;

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_PAINT: Paint(); return 0;
      case WM_NCHITTEST: return HTTRANSPARENT;
      case WM_GETDLGCODE: return DLGC_STATIC;
      case WM_SETTEXT: Invalidate(); break;
      case STM_SETICON: Invalidate(); return std::exchange(icon_, HICON{wParam});
      case STM_GETICON: return icon_;
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  void Paint() const {
    const PaintDC dc(window_);
    const RECT client = GetClientRect(window_);
    const uint32_t kind = GetWindowStyle(window_) & SS_TYPEMASK;
    if (kind >= SS_BLACKRECT && kind <= SS_WHITERECT) {
      FillSolidRect(dc, client, kShapeColors[kind - SS_BLACKRECT]);
    } else if (kind >= SS_BLACKFRAME && kind <= SS_WHITEFRAME) {
      DrawBevel(dc, client, kShapeColors[kind - SS_BLACKFRAME], kShapeColors[kind - SS_BLACKFRAME]);
    } else {
      const Selected selectedFont(dc, font());
      FillRect(dc, client, GetControlBrush(window_, dc, CTLCOLOR_STATIC));
      if (kind == SS_ICON) {
        DrawIcon(dc, {}, icon_);
      } else {
        PaintText(dc, client, kind);
      }
    }
  }

  void PaintText(HDC dc, const RECT& client, uint32_t kind) const {
    unsigned format = DT_EXPANDTABS | (HasStyle(SS_NOPREFIX) ? DT_NOPREFIX : 0);
    if (kind <= SS_RIGHT) format |= DT_WORDBREAK;
    if (kind == SS_CENTER) format |= DT_CENTER;
    if (kind == SS_RIGHT) format |= DT_RIGHT;
    if (!IsWindowEnabled(window_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, GetWindowText(window_), client, format);
  }

  HICON icon_{};
};

}  // namespace

LResult StaticProc(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<Static>(window, message, wParam, lParam);
}

}  // namespace parlotte
