#include "platform/controls/combo_box.h"

#include "base/scope.h"
#include "platform/controls/combo_link.h"
#include "platform/controls/control.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_box.h"
#include "platform/keys.h"

namespace parlotte {
namespace {

constexpr int kFieldPadding = 3;
constexpr int kBorder = 1;

constexpr std::pair<Message, Message> kListMessages[] = {
    {CB_ADDSTRING, LB_ADDSTRING},
    {CB_DELETESTRING, LB_DELETESTRING},
    {CB_GETCOUNT, LB_GETCOUNT},
    {CB_GETCURSEL, LB_GETCURSEL},
    {CB_GETLBTEXT, LB_GETTEXT},
    {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
    {CB_INSERTSTRING, LB_INSERTSTRING},
    {CB_FINDSTRING, LB_FINDSTRING},
    {CB_GETITEMDATA, LB_GETITEMDATA},
    {CB_SETITEMDATA, LB_SETITEMDATA},
    {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
};

LResult ComboEditProc(HWND edit, Message message, WParam wParam, LParam lParam);

class ComboBox : public controls::Control {
 public:
  using Control::Control;

  HWND list() const { return list_; }

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    if (message >= WM_USER) return HandleComboMessage(message, wParam, lParam);
    if (TakesKey(message, wParam)) return 0;
    switch (message) {
      case WM_NCCREATE: TakeListStyles(); break;
      case WM_CREATE: return list_ || Create() ? 0 : -1;
      case WM_DESTROY: DestroyWindow(list_); return 0;
      case WM_PAINT: Paint(); return 0;
      case WM_WINDOWPOSCHANGING: KeepFieldHeight(lParam.Get<WINDOWPOS>()); break;
      case WM_SIZE: PlaceParts(); return 0;
      case WM_MOVE:
        if (isDropped()) PlaceDroppedList();
        return 0;
      case WM_SETFONT: SetFont(wParam, lParam); return 0;
      case WM_ENABLE: Enable(wParam); break;
      case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | DroppedDialogCode(wParam);
      case WM_SETFOCUS: edit_ ? void(SetFocus(edit_)) : ChangeFocus(true); return 0;
      case WM_KILLFOCUS:
        if (!edit_) ChangeFocus(false);
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: PressMouse(); return 0;
      case WM_KEYDOWN:
      case WM_CHAR: return SendMessage(edit_ ? edit_ : list_, message, wParam, lParam);
      case WM_CANCELMODE: ShowList(false); return 0;
      case WM_COMMAND: HearPart(Command::Unpack(wParam, lParam)); return 0;
      case WM_CTLCOLOR: return SendMessage(GetParent(window_), message, wParam, lParam);
      case WM_SETREDRAW: return SendMessage(list_, message, wParam, lParam);
      case WM_SETTEXT: return lParam.Text() && SetText(*lParam.Text());
      case WM_GETTEXT: return controls::AnswerText(lParam, Text());
      case WM_GETTEXTLENGTH: return Text().size();
      case WM_CUT:
      case WM_COPY:
      case WM_PASTE:
      case WM_CLEAR:
      case WM_UNDO: return SendMessage(edit_, message);
    }
    return HandleDefault(message, wParam, lParam);
  }

  LResult HandleInEdit(Message message, WParam wParam, LParam lParam) {
    if (TakesKey(message, wParam)) return 0;
    const LResult result = CallWindowProc(editProcedure_, edit_, message, wParam, lParam);
    return message == WM_GETDLGCODE ? LResult(result.low() | DroppedDialogCode(wParam)) : result;
  }

 private:
  LResult HandleComboMessage(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case CB_GETEDITSEL: return SendMessage(edit_, EM_GETSEL);
      case CB_SETEDITSEL: return SendMessage(edit_, EM_SETSEL, 0, lParam);
      case CB_LIMITTEXT: return SendMessage(edit_, EM_LIMITTEXT, wParam);
      case CB_RESETCONTENT: return ChangeSelection(LB_RESETCONTENT, 0, {});
      case CB_SETCURSEL: return ChangeSelection(LB_SETCURSEL, wParam, {});
      case CB_SELECTSTRING: return ChangeSelection(LB_SELECTSTRING, wParam, lParam);
      case CB_SHOWDROPDOWN: ShowList(wParam); return true;
      case CB_GETDROPPEDSTATE: return isDropped();
    }
    Invalidate();
    for (const auto& [comboMessage, listMessage] : kListMessages) {
      if (message == comboMessage) return SendMessage(list_, listMessage, wParam, lParam);
    }
    return 0;
  }

  uint32_t kind() const { return GetWindowStyle(window_) & CBS_TYPEMASK; }
  bool dropsDown() const { return kind() >= CBS_DROPDOWN; }
  bool isDropped() const { return dropsDown() && (GetWindowStyle(list_) & WS_VISIBLE); }

  // Making and placing the parts

  void TakeListStyles() {
    constexpr uint32_t kBars = WS_VSCROLL | WS_HSCROLL;
    listStyle_ = (GetWindowStyle(window_) & kBars) | (HasStyle(CBS_SORT) ? LBS_SORT : 0) |
                 (HasStyle(CBS_NOINTEGRALHEIGHT) ? LBS_NOINTEGRALHEIGHT : 0);
    SetWindowStyle(window_, GetWindowStyle(window_) & ~(kBars | WS_BORDER));
  }

  bool Create() {
    fullHeight_ = GetWindowRect(window_).height();
    list_ = CreateWindow({.className = kComboListClass,
                          .style = WS_CHILD | WS_BORDER | LBS_NOTIFY | LBS_USETABSTOPS |
                                   listStyle_ | (dropsDown() ? WS_CLIPSIBLINGS : WS_VISIBLE),
                          .parent = window_,
                          .id = kComboListId});
    AttachToWindow<controls::ComboLink>(list_, controls::ComboLink{window_, dropsDown()});
    if (dropsDown()) SetParent(list_, HWND{});
    if (kind() != CBS_DROPDOWNLIST) {
      edit_ = CreateWindow({.className = kEditClass,
                            .style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                            .parent = window_,
                            .id = kComboEditId});
      editProcedure_ = SetWindowProc(edit_, ComboEditProc);
    }
    Enable(IsWindowEnabled(window_));
    FitToFont();
    return list_;
  }

  void SetFont(WParam font, LParam redraws) {
    HandleDefault(WM_SETFONT, font, redraws);
    SendMessage(edit_, WM_SETFONT, font, redraws);
    SendMessage(list_, WM_SETFONT, font, redraws);
    FitToFont();
  }

  void FitToFont() {
    fieldHeight_ = FontMetrics().tmHeight + 2 * (kFieldPadding + kBorder);
    SetWindowPos(window_, HWND{}, 0, 0, GetWindowRect(window_).width(), fullHeight_,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceParts();
  }

  void KeepFieldHeight(WINDOWPOS* position) {
    if (!position || (position->flags & SWP_NOSIZE) || fieldHeight_ == 0) return;
    if (!dropsDown() || position->cy > fieldHeight_) fullHeight_ = position->cy;
    if (dropsDown()) position->cy = fieldHeight_;
  }

  RECT FieldRect() const { return {0, 0, GetClientRect(window_).width(), fieldHeight_}; }

  RECT ButtonRect() const {
    const RECT field = FieldRect();
    return {field.right - GetSystemMetrics(SM_CXVSCROLL), 0, field.right, field.bottom};
  }

  RECT TextBoxRect() const {
    RECT box = FieldRect();
    if (dropsDown()) box.right = ButtonRect().left + kBorder;
    return box;
  }

  RECT ListRect() const {
    const int leastHeight = 2 * fieldHeight_;
    return {0, fieldHeight_ - kBorder, FieldRect().right,
            dropsDown() ? std::max(fullHeight_, leastHeight) : fullHeight_};
  }

  void PlaceParts() const {
    MoveWindow(edit_, TextBoxRect());
    if (dropsDown()) {
      PlaceDroppedList();
    } else {
      MoveWindow(list_, ListRect());
    }
  }

  // Under the field, or above it where the screen ends.
  void PlaceDroppedList() const {
    RECT place = ClientToScreen(window_, ListRect());
    const HWND parent = GetParent(list_);
    if (parent && parent != GetDesktopWindow()) {
      MoveWindow(list_, ScreenToClient(parent, place));
      return;
    }
    MoveWindow(list_, place);
    place = GetWindowRect(list_);
    if (place.bottom > GetSystemMetrics(SM_CYSCREEN)) {
      MoveWindow(list_, place.Moved(0, -place.height() - fieldHeight_ + 2 * kBorder));
    }
  }

  void Enable(bool enable) const {
    EnableWindow(edit_, enable);
    EnableWindow(list_, enable);
  }

  // The text and the selection

  std::string SelectedText() const {
    std::string text;
    SendMessage(list_, LB_GETTEXT, SendMessage(list_, LB_GETCURSEL).low(), &text);
    return text;
  }

  std::string Text() const { return edit_ ? GetWindowText(edit_) : SelectedText(); }

  bool SetText(std::string_view text) {
    const ScopedValue quiet(isSettingText_, true);
    SetWindowText(edit_, text);
    return edit_;
  }

  void ShowSelection() {
    SetText(SelectedText());
    if (hasFocus_) SelectAllText();
    Invalidate();
  }

  void SelectAllText() const { SendMessage(edit_, EM_SETSEL, 0, MakeLong(0, INT16_MAX)); }

  LResult ChangeSelection(Message listMessage, WParam wParam, LParam lParam) {
    const LResult result = SendMessage(list_, listMessage, wParam, lParam);
    ShowSelection();
    return result;
  }

  void HearPart(const Command& command) {
    if (command.control == edit_) return HearEdit(command.notification);
    switch (command.notification) {
      case controls::kListDismissed: return ShowList(false);
      case controls::kListChoiceMade: ShowList(false); [[fallthrough]];
      case LBN_SELCHANGE:
        ShowSelection();
        NotifyParent(window_, CBN_SELCHANGE);
        return;
      case LBN_DBLCLK: NotifyParent(window_, CBN_DBLCLK); return;
    }
  }

  void HearEdit(uint16_t notification) {
    if (notification == EN_SETFOCUS) ChangeFocus(true);
    if (notification == EN_KILLFOCUS && GetFocus() != window_) ChangeFocus(false);
    if (notification != EN_CHANGE || isSettingText_) return;
    SendMessage(list_, LB_SETCURSEL, kNoListIndex);
    SendMessage(list_, LB_SETTOPINDEX,
                SendMessage(list_, LB_FINDSTRING, kNoListIndex, Text()).low());
    NotifyParent(window_, CBN_EDITCHANGE);
  }

  // Input

  void ChangeFocus(bool hasFocus) {
    if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
    hasFocus ? SelectAllText() : ShowList(false);
    Invalidate();
    NotifyParent(window_, hasFocus ? CBN_SETFOCUS : CBN_KILLFOCUS);
  }

  void PressMouse() {
    if (!hasFocus_) SetFocus(window_);
    if (hasFocus_) ShowList(!isDropped());  // The field that had the focus may have kept it.
  }

  uint16_t DroppedDialogCode(WParam key) const {
    return isDropped() && (key == VK_RETURN || key == VK_ESCAPE) ? DLGC_WANTALLKEYS : 0;
  }

  // The keys that work the list, whichever part has the focus.
  bool TakesKey(Message message, WParam key) {
    const bool isUpOrDown = key == VK_UP || key == VK_DOWN;
    if ((message == WM_KEYDOWN && key == VK_F4) || (message == WM_SYSKEYDOWN && isUpOrDown)) {
      ShowList(!isDropped());
    } else if (message == WM_KEYDOWN && (isUpOrDown || key == VK_PRIOR || key == VK_NEXT)) {
      SendMessage(list_, message, key);
    } else if (message == WM_KEYDOWN && DroppedDialogCode(key)) {
      ShowList(false);
    } else {
      return false;
    }
    return true;
  }

  void ShowList(bool show) {
    if (!dropsDown() || show == isDropped()) return;
    Invalidate();
    if (show) return DropList();
    if (GetCapture() == list_) ReleaseCapture();
    ShowWindow(list_, SW_HIDE);
    NotifyParent(window_, CBN_CLOSEUP);
  }

  void DropList() {
    NotifyParent(window_, CBN_DROPDOWN);
    if (!alive()) return;
    if (edit_ && SelectedText() != Text()) {
      SendMessage(list_, LB_SETCURSEL,
                  SendMessage(list_, LB_FINDSTRINGEXACT, kNoListIndex, Text()).low());
    }
    PlaceDroppedList();
    SetWindowPos(list_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (hasFocus_) SetCapture(list_);
  }

  // Painting

  void Paint() const {
    const PaintDC dc(window_);
    if (!dropsDown()) {
      // The list keeps whole lines, which may leave a strip of the parent below it.
      RECT strip = GetClientRect(window_);
      strip.top = GetWindowRectInParent(list_).bottom;
      return FillRect(dc, strip, GetControlBrush(window_, dc, CTLCOLOR_STATIC));
    }
    const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    DrawArrowButton(dc, DrawBevel(dc, ButtonRect(), frame, frame), Arrow::kDown,
                    IsWindowEnabled(window_) ? ButtonLook::kNormal : ButtonLook::kDisabled);
    if (!edit_) PaintSelection(dc, DrawBevel(dc, TextBoxRect(), frame, frame));
  }

  void PaintSelection(HDC dc, const RECT& box) const {
    const Selected selectedFont(dc, font());
    FillRect(dc, box, GetControlBrush(window_, dc, CTLCOLOR_LISTBOX));
    if (!IsWindowEnabled(window_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const bool isLit = hasFocus_ && !isDropped();
    if (isLit) {
      FillSolidRect(dc, box.Inflated(-1, -1), GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, SelectedText(), box.Inflated(-kFieldPadding, 0),
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
    if (isLit) DrawFocusRect(dc, box.Inflated(-1, -1));
  }

  HWND edit_{};
  HWND list_{};
  WNDPROC editProcedure_ = nullptr;
  uint32_t listStyle_ = 0;
  int fieldHeight_ = 0;
  int fullHeight_ = 0;
  bool hasFocus_ = false;
  bool isSettingText_ = false;
};

LResult ComboEditProc(HWND edit, Message message, WParam wParam, LParam lParam) {
  ComboBox* combo = WindowAttachment<ComboBox>(GetParent(edit));
  return combo ? combo->HandleInEdit(message, wParam, lParam)
               : EditProc(edit, message, wParam, lParam);
}

}  // namespace

HWND GetComboBoxList(HWND combo) {
  const ComboBox* box = WindowAttachment<ComboBox>(combo);
  return box ? box->list() : HWND{};
}

LResult ComboBoxProc(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<ComboBox>(window, message, wParam, lParam);
}

}  // namespace parlotte
