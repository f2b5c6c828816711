#include "platform/controls/button.h"

#include "base/scope.h"
#include "platform/controls/control.h"
#include "platform/keys.h"
#include "platform/user/dialog.h"

namespace parlotte {
namespace {

constexpr int kMarkSize = 13;
constexpr int kMarkToLabel = 4;
constexpr int kGroupLabelIndent = 8;
constexpr int kGroupLabelMargin = 2;
constexpr unsigned kLabelFormat = DT_SINGLELINE | DT_VCENTER;

constexpr TextArt kRadioRing{R"(
  ....++++....
  ..++####++..
  .+##WWWW##W.
  .+#WWWWWW-W.
  +#WWWWWWWW-W
  +#WWWWWWWW-W
  +#WWWWWWWW-W
  +#WWWWWWWW-W
  .+#WWWWWW-W.
  .+--WWWW--W.
  ..WW----WW..
  ....WWWW....
)"};

constexpr TextArt kRadioFace{R"(
  ..####..
  .######.
  ########
  ########
  ########
  ########
  .######.
  ..####..
)"};

constexpr TextArt kRadioDot{R"(
  .##.
  ####
  ####
  .##.
)"};

class Button : public controls::Control {
 public:
  using Control::Control;

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case WM_PAINT: Paint(); return 0;
      case WM_SETTEXT: InvalidateWithParent(); break;
      case WM_GETDLGCODE: return DialogCode();
      case WM_NCHITTEST: return kind() == BS_GROUPBOX ? HTTRANSPARENT : HTCLIENT;
      case WM_SETFOCUS: GainFocus(); return 0;
      case WM_KILLFOCUS: LoseFocus(); return 0;
      case WM_CANCELMODE: Release(/*clicks=*/false); return 0;
      case WM_LBUTTONDBLCLK: DoubleClick(); return 0;
      case WM_LBUTTONDOWN: PressWithMouse(); return 0;
      case WM_MOUSEMOVE: FollowMouse(lParam.point()); return 0;
      case WM_LBUTTONUP: Release(GetClientRect(window_).Contains(lParam.point())); return 0;
      case WM_KEYDOWN: PressKey(wParam); return 0;
      case WM_KEYUP:
        if (wParam == VK_SPACE) Release(/*clicks=*/true);
        return 0;
      case BM_GETCHECK: return check_;
      case BM_SETCHECK: SetCheck(wParam); return 0;
      case BM_GETSTATE: return State();
      case BM_SETSTATE: Change(isPushed_, wParam != 0); return 0;
      case BM_SETSTYLE: SetKind(wParam & BS_TYPEMASK); return 0;
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  enum class Pressed { kNo, kByMouse, kByKey };

  uint32_t kind() const { return GetWindowStyle(window_) & BS_TYPEMASK; }
  bool isRadio() const { return kind() == BS_RADIOBUTTON || kind() == BS_AUTORADIOBUTTON; }
  bool isThreeState() const { return kind() == BS_3STATE || kind() == BS_AUTO3STATE; }
  bool hasMark() const {
    return isRadio() || isThreeState() || kind() == BS_CHECKBOX || kind() == BS_AUTOCHECKBOX;
  }

  uint16_t DialogCode() const {
    if (kind() == BS_GROUPBOX) return DLGC_STATIC;
    if (kind() == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (kind() == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    return DLGC_BUTTON | (isRadio() ? DLGC_RADIOBUTTON : 0);
  }

  uint16_t State() const {
    return check_ | (isPushed_ ? BST_PUSHED : 0) | (hasFocus_ ? BST_FOCUS : 0) |
           (isTakingFocus_ ? BST_DONTCLICK : 0);
  }

  template <typename T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Invalidate();
  }

  void SetCheck(uint16_t check) {
    if (!hasMark()) return;
    Change(check_, std::min(check, isThreeState() ? BST_INDETERMINATE : BST_CHECKED));
  }

  void SetKind(uint32_t kind) {
    SetWindowStyle(window_, (GetWindowStyle(window_) & ~BS_TYPEMASK) | kind);
    Invalidate();
  }

  // A group box leaves the ground behind its old label to its parent.
  void InvalidateWithParent() const {
    if (kind() == BS_GROUPBOX) InvalidateRect(GetParent(window_), GetWindowRectInParent(window_));
    Invalidate();
  }

  // Input

  // The arrow keys choose among radio buttons as they move.
  void GainFocus() {
    Change(hasFocus_, true);
    const bool byArrow =
        IsKeyDown(VK_UP) || IsKeyDown(VK_DOWN) || IsKeyDown(VK_LEFT) || IsKeyDown(VK_RIGHT);
    if (isRadio() && byArrow && check_ == BST_UNCHECKED) Click();
  }

  void LoseFocus() {
    Change(hasFocus_, false);
    Release(/*clicks=*/false);
  }

  void PressWithMouse() {
    const controls::MousePress press;
    {
      const ScopedValue takingFocus(isTakingFocus_, true);
      SetFocus(window_);
    }
    if (GetFocus() != window_) return;  // The field that had the focus may refuse to give it up.
    if (press.hasEnded()) return;
    SetCapture(window_);
    pressed_ = Pressed::kByMouse;
    SendMessage(window_, BM_SETSTATE, true);
  }

  void DoubleClick() {
    if (kind() == BS_RADIOBUTTON || kind() == BS_OWNERDRAW) NotifyParent(window_, BN_DOUBLECLICKED);
    if (alive()) PressWithMouse();
  }

  void FollowMouse(POINT point) {
    const bool isInside = GetClientRect(window_).Contains(point);
    if (pressed_ == Pressed::kByMouse && isInside != isPushed_) {
      SendMessage(window_, BM_SETSTATE, isInside);
    }
  }

  void PressKey(WParam key) {
    if (key != VK_SPACE || pressed_ != Pressed::kNo) return;
    pressed_ = Pressed::kByKey;
    SendMessage(window_, BM_SETSTATE, true);
  }

  void Release(bool clicks) {
    if (std::exchange(pressed_, Pressed::kNo) == Pressed::kNo) return;
    if (GetCapture() == window_) ReleaseCapture();
    SendMessage(window_, BM_SETSTATE, false);
    if (clicks) Click();
  }

  void Click() {
    if (kind() == BS_AUTOCHECKBOX) SetCheck(check_ == BST_UNCHECKED);
    if (kind() == BS_AUTO3STATE) SetCheck(check_ == BST_INDETERMINATE ? BST_UNCHECKED : check_ + 1);
    if (kind() == BS_AUTORADIOBUTTON) CheckAloneInGroup();
    NotifyParent(window_, BN_CLICKED);
  }

  void CheckAloneInGroup() {
    const HWND parent = GetParent(window_);
    HWND other = window_;
    for (size_t left = ChildWindows(parent).size(); left > 0; --left) {
      other = GetNextDlgGroupItem(parent, other);
      if (SendMessage(other, WM_GETDLGCODE).low() & DLGC_RADIOBUTTON) {
        SendMessage(other, BM_SETCHECK, BST_UNCHECKED);
      }
    }
    SetCheck(BST_CHECKED);
  }

  // Painting

  void Paint() const {
    const PaintDC dc(window_);
    const Selected selectedFont(dc, font());
    const RECT client = GetClientRect(window_);
    const HBRUSH ground = GetControlBrush(window_, dc, CTLCOLOR_BTN);
    if (kind() == BS_OWNERDRAW) return AskOwnerToPaint(dc, client);

    SetBkMode(dc, TRANSPARENT);
    if (kind() == BS_GROUPBOX) return PaintGroupBox(dc, client, ground);
    if (!hasMark()) return PaintPushButton(dc, client);
    FillRect(dc, client, ground);
    PaintMarkAndLabel(dc, client);
  }

  void AskOwnerToPaint(HDC dc, const RECT& client) const {
    DRAWITEMSTRUCT item{.CtlType = ODT_BUTTON,
                        .CtlID = GetDlgCtrlID(window_),
                        .itemAction = ODA_DRAWENTIRE,
                        .hwndItem = window_,
                        .hDC = dc,
                        .rcItem = client};
    item.itemState = (isPushed_ ? ODS_SELECTED : 0) | (hasFocus_ ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(window_) ? 0 : ODS_DISABLED);
    SendMessage(GetParent(window_), WM_DRAWITEM, item.CtlID, &item);
  }

  void PaintLabel(HDC dc, const RECT& place, unsigned format) const {
    if (IsWindowEnabled(window_)) {
      DrawText(dc, GetWindowText(window_), place, format);
    } else {
      DrawDisabledText(dc, GetWindowText(window_), place, format);
    }
  }

  void PaintPushButton(HDC dc, RECT face) const {
    if (kind() == BS_DEFPUSHBUTTON) face = DrawBevel(dc, face, kRgbBlack, kRgbBlack);
    const RECT label = DrawButtonFace(dc, face, isPushed_);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const int height = MeasureText(dc, GetWindowText(window_), DT_CENTER).cy;
    PaintLabel(dc, label.Centered({label.width(), height}), DT_CENTER);
    if (hasFocus_) DrawFocusRect(dc, face.Inflated(-3, -3));
  }

  void PaintGroupBox(HDC dc, const RECT& client, HBRUSH ground) const {
    const SIZE label = MeasureText(dc, GetWindowText(window_), DT_SINGLELINE);
    const int frameTop = GetTextMetrics(dc).tmHeight / 2 - 1;
    DrawEdge(dc, {0, frameTop, client.right, client.bottom}, Edge::kEtched);
    if (label.cx == 0) return;
    const RECT place = RECT::At({kGroupLabelIndent, 0}, label);
    FillRect(dc, place.Inflated(kGroupLabelMargin, 0), ground);
    PaintLabel(dc, place, kLabelFormat);
  }

  void PaintMarkAndLabel(HDC dc, const RECT& client) const {
    const bool isMarkAtRight = HasStyle(BS_LEFTTEXT);
    const RECT mark = RECT::At(isMarkAtRight ? client.right - kMarkSize : 0,
                               (client.height() - kMarkSize) / 2, kMarkSize, kMarkSize);
    const SIZE text = MeasureText(dc, GetWindowText(window_), DT_SINGLELINE);
    const RECT label = RECT::At(
        {isMarkAtRight ? 1 : mark.right + kMarkToLabel, (client.height() - text.cy) / 2}, text);
    PaintMark(dc, mark);
    PaintLabel(dc, label, kLabelFormat);
    if (hasFocus_) DrawFocusRect(dc, IntersectRect(label.Inflated(1, 1), client));
  }

  void PaintMark(HDC dc, const RECT& mark) const {
    const bool isDim = !IsWindowEnabled(window_) || check_ == BST_INDETERMINATE;
    const COLORREF face = GetSysColor(isDim || isPushed_ ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF ink = GetSysColor(isDim ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
    if (isRadio()) {
      const Image ring = ParseTextArt(kRadioRing);
      const RECT circle = RECT::At(mark.topLeft(), ring.size);
      DrawImage(dc, circle.topLeft(), ring);
      DrawGlyph(dc, circle, kRadioFace, face);
      if (check_) DrawGlyph(dc, circle, kRadioDot, ink);
    } else {
      const RECT inside = DrawEdge(dc, mark, Edge::kSunken);
      FillSolidRect(dc, inside, face);
      if (check_) DrawCheckMark(dc, inside, ink);
    }
  }

  uint16_t check_ = BST_UNCHECKED;
  bool isPushed_ = false;
  bool hasFocus_ = false;
  bool isTakingFocus_ = false;
  Pressed pressed_ = Pressed::kNo;
};

}  // namespace

LResult ButtonProc(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<Button>(window, message, wParam, lParam);
}

}  // namespace parlotte
