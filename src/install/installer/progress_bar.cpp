// "PRO": a bar that fills from the left, with the percentage in its middle.

#include <algorithm>

#include "base/format.h"
#include "install/installer/controls.h"
#include "platform/controls/control.h"

namespace parlotte {
namespace {

constexpr int kInitialRange = 100;
constexpr COLORREF kRgbBlue = RGB(0, 0, 255);

// Keeps its own range and position and redraws itself completely on each change. Both are stored
// as they come; Paint limits them, so they may arrive in either order.
class ProgressBar : public controls::Control {
 public:
  using Control::Control;

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_PAINT: Paint(); return 0;
      // Paint covers the whole client area with the frame and two opaque parts, so erasing first
      // would only make the bar flicker.
      case WM_ERASEBKGND: return 1;
      case PBM_SETRANGE: return Change(range_, wParam);
      case PBM_SETPOS: return Change(position_, wParam);
      case PBM_DELTAPOS: return Change(position_, position_ + wParam);
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  LResult Change(int& field, int value) {
    field = value;
    Invalidate();
    // Paints at once instead of waiting for the message loop, so the bar moves even during a long
    // step.
    UpdateWindow(window_);
    return 0;
  }

  void Paint() const {
    const PaintDC dc(window_);
    const Selected selectedFont(dc, font());
    const RECT client = GetClientRect(window_);
    FrameRect(dc, client, GetStockObject(BLACK_BRUSH));
    const RECT inside = client.Inflated(-1, -1);
    // Keeps a range of 0 from dividing by zero below.
    const int range = std::max(range_, 1);
    const int position = std::clamp(position_, 0, range);
    // One pixel is filled even at position 0. With 200 pixels inside and position 50 of 100 the
    // result is 101; at the end it is held to 200.
    const int filled = std::min(inside.width() * position / range + 1, inside.width());
    const std::string percent = Format("%3d%%", position * 100 / range);
    const SIZE extent = GetTextExtent(dc, percent);
    const POINT at{client.left + (client.width() - extent.cx) / 2,
                   client.top + (client.height() - extent.cy) / 2};
    const COLORREF ink = WsIsMonochrome() ? kRgbBlack : kRgbBlue;
    const RECT done{inside.left, inside.top, inside.left + filled, inside.bottom};
    const RECT rest{done.right, inside.top, inside.right, inside.bottom};
    // The same text is drawn at the same place in both parts, clipped to each and with the colours
    // swapped, so a digit on the edge changes colour where the fill crosses it.
    PaintPart(dc, done, at, percent, ink, kRgbWhite);
    PaintPart(dc, rest, at, percent, kRgbWhite, ink);
  }

  static void PaintPart(HDC dc, const RECT& part, POINT at, std::string_view text, COLORREF ground,
                        COLORREF textColor) {
    // A full bar has no rest to draw.
    if (part.width() <= 0) return;
    SetBkColor(dc, ground);
    SetTextColor(dc, textColor);
    ExtTextOut(dc, at, ETO_OPAQUE | ETO_CLIPPED, part, text);
  }

  int range_ = kInitialRange;
  int position_ = 0;
};

}  // namespace

LResult PROBARPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<ProgressBar>(window, message, wParam, lParam);
}

}  // namespace parlotte
