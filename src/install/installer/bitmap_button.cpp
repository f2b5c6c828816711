// "BmpBtn": a push button that shows a picture and a caption. Its window text is the picture's
// name, optionally followed by a blank and the caption.

#include <algorithm>
#include <string>
#include <utility>

#include "install/installer/controls.h"
#include "install/installer/images.h"
#include "platform/controls/control.h"
#include "platform/gdi/bitmap.h"

namespace parlotte {
namespace {

constexpr int kFocusMargin = 2;

class BitmapButton : public controls::Control {
 public:
  using Control::Control;

  ~BitmapButton() { DeleteImages(); }

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_CREATE: Create(); return 0;
      case WM_SIZE: Layout(); return 0;
      case WM_PAINT: Paint(); return 0;
      case WM_ERASEBKGND: return 1;
      case WM_SETTEXT: return SetText(wParam, lParam);
      case WM_GETTEXTLENGTH: return static_cast<uint32_t>(caption_.size());
      case WM_GETDLGCODE: return DLGC_UNDEFPUSHBUTTON;
      case WM_SETFOCUS: return ChangeFocus(true);
      case WM_KILLFOCUS: return ChangeFocus(false);
      case WM_ENABLE: Invalidate(); return 0;
      case WM_LBUTTONDOWN: PressWithMouse(); return 0;
      case WM_MOUSEMOVE: FollowMouse(lParam.point()); return 0;
      case WM_LBUTTONUP: Release(GetClientRect(window_).Contains(lParam.point())); return 0;
      case WM_CANCELMODE: Release(false); return 0;
      case WM_KEYDOWN: PressKey(wParam); return 0;
      case WM_KEYUP: return wParam == VK_SPACE && isKeyPress_ ? Release(true), 0 : 0;
      case WM_SETFONT:
        HandleDefault(message, wParam, lParam);
        Layout();
        return 0;
      case BBM_SETIMAGES: return SetImages(lParam.low(), lParam.high());
      case BBM_GETIMAGE: return image_;
      case BBM_SETMASK: return SetMask(HBITMAP{wParam});
      case BBM_GETMASK: return mask_;
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  uint32_t style() const { return GetWindowStyle(window_); }
  bool ownsImages() const { return !(style() & BBS_SHAREDIMAGES); }

  void Create() {
    LoadImages(GetWindowText(window_));
    Layout();
  }

  LResult SetText(WParam wParam, LParam lParam) {
    std::string text(lParam.Text().value_or(""));
    if (WsIsMonochrome()) text += 'm';
    LoadImages(text);
    HandleDefault(WM_SETTEXT, wParam, text);
    Layout();
    Invalidate();
    return 1;
  }

  // The part before the first blank names the picture; the rest is the caption.
  void LoadImages(std::string_view text) {
    const size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    caption_ =
        blank == std::string_view::npos ? std::string() : std::string(text.substr(blank + 1));
    if (ownsImages()) DeleteImages();
    image_ = disabledImage_ = mask_ = {};
    if (style() & BBS_BITMAP) {
      image_ = WsLoadBitmap(name);
      mask_ = WsLoadBitmap(std::string(name) + "x");
    }
    if (!image_) SetWindowStyle(window_, style() & ~(BBS_BITMAP | BBS_ICON));
  }

  void DeleteImages() {
    for (HBITMAP* bitmap : {&image_, &disabledImage_, &mask_}) {
      if (*bitmap) DeleteObject(std::exchange(*bitmap, HBITMAP{}));
    }
  }

  LResult SetImages(uint16_t image, uint16_t disabled) {
    if (image) image_ = HBITMAP{image};
    if (disabled) disabledImage_ = HBITMAP{disabled};
    Layout();
    Invalidate();
    return 0;
  }

  LResult SetMask(HBITMAP mask) {
    mask_ = mask;
    InvalidateRect(window_, std::nullopt, true);
    return 0;
  }

  // Layout

  SIZE ImageSize() const {
    const std::optional<BITMAP> info = image_ ? GetObject(image_) : std::nullopt;
    return info ? SIZE{info->bmWidth, info->bmHeight} : SIZE{};
  }

  SIZE CaptionSize() const {
    if (caption_.empty()) return {};
    const controls::TextRuler ruler(font());
    if (style() & BBS_PARENTTEXT) {
      const LResult size = SendMessage(GetParent(window_), BBM_MEASURETEXT, ruler.dc(),
                                       static_cast<uint32_t>(GetDlgCtrlID(window_)));
      return {size.low(), size.high()};
    }
    return GetTextExtent(ruler.dc(), caption_);
  }

  void Layout() {
    const RECT client = GetClientRect(window_);
    const SIZE image = ImageSize();
    const SIZE caption = CaptionSize();
    const SIZE content{image.cx + caption.cx, std::max(image.cy, caption.cy)};
    imageAt_.y = (client.height() - image.cy) / 2;
    captionAt_.y = (client.height() - caption.cy) / 2;
    imageAt_.x = (style() & BBS_IMAGELEFT) ? imageAt_.y : (client.width() - content.cx) / 2;
    captionAt_.x = imageAt_.x + image.cx;
    const int top = (client.height() - content.cy) / 2;
    focus_ = RECT::At(imageAt_.x, top, content.cx, content.cy).Inflated(kFocusMargin, kFocusMargin);
  }

  // Painting

  void Paint() const {
    const PaintDC dc(window_);
    const Selected selectedFont(dc, font());
    const RECT client = GetClientRect(window_);
    PaintBorder(dc, client);
    const int shift = isPushed_ ? 1 : 0;
    PaintImage(dc, {imageAt_.x + shift, imageAt_.y + shift});
    PaintCaption(dc, {captionAt_.x + shift, captionAt_.y + shift});
    if (hasFocus_) DrawFocusRect(dc, focus_.Moved(shift, shift));
  }

  void PaintBorder(HDC dc, const RECT& client) const {
    const int bx = GetSystemMetrics(SM_CXBORDER);
    const int by = GetSystemMetrics(SM_CYBORDER);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    FillSolidRect(dc, client, GetSysColor(COLOR_BTNFACE));
    if (!isPushed_) {
      FillSolidRect(dc, {0, 0, client.right, by}, kRgbWhite);
      FillSolidRect(dc, {0, 0, bx, client.bottom}, kRgbWhite);
      FillSolidRect(dc, {0, client.bottom - 2 * by, client.right, client.bottom}, shadow);
      FillSolidRect(dc, {client.right - 2 * bx, 0, client.right, client.bottom}, shadow);
      return;
    }
    FillSolidRect(dc, {0, 0, client.right, 2 * by}, shadow);
    FillSolidRect(dc, {0, 0, 2 * bx, client.bottom}, shadow);
    if (style() & WS_BORDER) return;
    FillSolidRect(dc, {0, client.bottom - by, client.right, client.bottom}, kRgbWhite);
    FillSolidRect(dc, {client.right - bx, 0, client.right, client.bottom}, kRgbWhite);
  }

  void PaintImage(HDC dc, POINT at) const {
    const HBITMAP shown = !IsWindowEnabled(window_) && disabledImage_ ? disabledImage_ : image_;
    if (!shown) return;
    const SIZE size = ImageSize();
    const RECT place = RECT::At(at, size);
    const Owned<HDC> memory(CreateCompatibleDC(dc));
    const std::optional<BITMAP> info = GetObject(shown);
    if (mask_) {
      const Selected selectedMask(memory, mask_);
      BitBlt(dc, place, memory, {}, SRCAND);
    }
    const Selected selectedImage(memory, shown);
    if (info && info->bmBitsPixel == 1) {
      const Selected brush(dc, GetStockObject(BLACK_BRUSH));
      BitBlt(dc, place, memory, {}, kRopBrushThroughMask);
    } else {
      BitBlt(dc, place, memory, {}, mask_ ? SRCINVERT : SRCCOPY);
    }
    if (!IsWindowEnabled(window_) && !disabledImage_) GreyOut(dc, place);
  }

  // Every other pixel of a disabled picture takes the face colour.
  static void GreyOut(HDC dc, const RECT& place) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int y = place.top; y < place.bottom; ++y) {
      for (int x = place.left + (y & 1); x < place.right; x += 2) SetPixel(dc, {x, y}, face);
    }
  }

  void PaintCaption(HDC dc, POINT at) const {
    if (caption_.empty()) return;
    if (style() & BBS_PARENTTEXT) {
      SendMessage(GetParent(window_), BBM_DRAWTEXT, dc,
                  static_cast<uint32_t>(GetDlgCtrlID(window_)));
      return;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(window_) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    TextOut(dc, at, caption_);
  }

  // Input

  LResult ChangeFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    if (!hasFocus) Release(false);
    Invalidate();
    return 0;
  }

  void SetPushed(bool isPushed) {
    if (std::exchange(isPushed_, isPushed) != isPushed) Invalidate();
  }

  void PressWithMouse() {
    const controls::MousePress press;
    SetFocus(window_);
    if (GetFocus() != window_ || press.hasEnded()) return;
    SetCapture(window_);
    isMousePress_ = true;
    SetPushed(true);
  }

  void FollowMouse(POINT point) {
    if (isMousePress_) SetPushed(GetClientRect(window_).Contains(point));
  }

  void PressKey(WParam key) {
    if (key != VK_SPACE || isMousePress_ || isKeyPress_) return;
    isKeyPress_ = true;
    SetPushed(true);
  }

  void Release(bool clicks) {
    if (!isMousePress_ && !isKeyPress_) return;
    isMousePress_ = isKeyPress_ = false;
    if (GetCapture() == window_) ReleaseCapture();
    SetPushed(false);
    if (clicks) PostMessage(GetParent(window_), WM_COMMAND, GetDlgCtrlID(window_), window_);
  }

  std::string caption_;
  HBITMAP image_{};
  HBITMAP disabledImage_{};
  HBITMAP mask_{};
  POINT imageAt_{};
  POINT captionAt_{};
  RECT focus_{};
  bool hasFocus_ = false;
  bool isPushed_ = false;
  bool isMousePress_ = false;
  bool isKeyPress_ = false;
};

}  // namespace

LResult BMPBTNWNDFN(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<BitmapButton>(window, message, wParam, lParam);
}

}  // namespace parlotte
