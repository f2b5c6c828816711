/*
 * Runs a list box, either on its own or as the list of a combo box, which a ComboLink attached to
 * the window tells apart. Messages enter through Handle, and those from WM_USER on are list
 * requests that go to HandleListMessage. Changes of contents, size or scrolling end in Update,
 * which clamps the offsets, asks for a repaint and adjusts the bars. Keyboard and mouse move the
 * current line through MoveTo and then notify the combo or the parent, while selecting by message
 * sends no LBN_SELCHANGE.
 */
#include "platform/controls/list_box.h"

#include "platform/controls/combo_link.h"
#include "platform/controls/control.h"
#include "platform/controls/list_items.h"
#include "platform/keys.h"

namespace parlotte {
namespace {

using controls::ComboLink;
using controls::ListItems;

constexpr int kTextIndent = 2;
constexpr int kDialogUnitsPerCharacter = 4;

class ListBox : public controls::Control {
 public:
  using Control::Control;

  const std::vector<int>& tabStops() const { return tabStops_; }

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    if (message >= WM_USER) return HandleListMessage(message, wParam, lParam);
    switch (message) {
      case WM_CREATE: Create(); return 0;
      case WM_PAINT: Paint(); return 0;
      case WM_SIZE: Update(); return 0;
      case WM_SETFONT: SetFont(wParam); return 0;
      // Only adjusts the proposed size, then lets the default handling go on with it.
      case WM_WINDOWPOSCHANGING: KeepWholeLines(lParam.Get<WINDOWPOS>()); break;
      case WM_SETREDRAW:
        redraws_ = wParam;
        // Update catches up with what was skipped while redrawing was off, including the scroll
        // bars.
        Update();
        return 0;
      case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
      case WM_MOUSEACTIVATE:
        // A press on a dropped list must not take the activation away from the window that owns
        // the combo.
        if (isDropDown()) return MA_NOACTIVATE;
        break;
      case WM_SETFOCUS: ChangeFocus(true); return 0;
      case WM_KILLFOCUS: ChangeFocus(false); return 0;
      case WM_LBUTTONDOWN: PressMouse(lParam.point()); return 0;
      case WM_LBUTTONDBLCLK: DoubleClick(lParam.point()); return 0;
      case WM_MOUSEMOVE: FollowMouse(lParam.point()); return 0;
      case WM_LBUTTONUP: ReleaseMouse(); return 0;
      case WM_CANCELMODE: EndTracking(); return 0;
      case WM_KEYDOWN: PressKey(wParam); return 0;
      case WM_CHAR: Type(static_cast<char>(wParam)); return 0;
      case WM_VSCROLL:
        ScrollTo(controls::ScrollTarget(wParam, lParam, top_, 1, VisibleLines(), items_.count()));
        return 0;
      case WM_HSCROLL:
        scrollX_ = controls::ScrollTarget(wParam, lParam, scrollX_, FontMetrics().tmAveCharWidth,
                                          GetClientRect(window_).width(), extent_);
        Update();
        return 0;
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  LResult HandleListMessage(Message message, WParam wParam, LParam lParam) {
    // Only the low 16 bits count, and they are signed: 0xFFFF reads as -1.
    const int index = static_cast<int16_t>(wParam);
    switch (message) {
      case LB_ADDSTRING: return Insert(ListItems::kNone, lParam, HasStyle(LBS_SORT));
      case LB_INSERTSTRING: return Insert(index, lParam, /*sorts=*/false);
      case LB_ADDLATESTRING: return InsertLate(lParam.bits());
      case LB_RESETCONTENT:
        items_.Clear();
        Update();
        return true;
      case LB_GETCOUNT: return items_.count();
      case LB_GETCURSEL: return items_.current();
      case LB_SETCURSEL: return SelectOnly(index);
      // Here wParam says whether to select, and the line is in the low half of lParam.
      case LB_SETSEL: return SetSelected(lParam.point().x, wParam);
      case LB_GETSELCOUNT: return isMultiple() ? std::ssize(items_.SelectedIndexes()) : LB_ERR;
      case LB_GETSELITEMS: return AnswerSelection(lParam.Get<std::vector<int>>());
      case LB_FINDSTRING: return Find(index, lParam, ListItems::Match::kStart);
      case LB_FINDSTRINGEXACT: return Find(index, lParam, ListItems::Match::kWhole);
      case LB_SELECTSTRING: return SelectFound(Find(index, lParam, ListItems::Match::kStart));
      case LB_GETTOPINDEX: return top_;
      case LB_GETITEMHEIGHT: return lineHeight_;
      case LB_SETTABSTOPS: return SetTabStops(lParam.GetSpan<const int>());
      case LB_GETHORIZONTALEXTENT: return extent_;
      case LB_SETHORIZONTALEXTENT:
        extent_ = wParam;
        Update();
        return 0;
      // The messages left over need an existing line. Checking it once here lets HandleItemMessage
      // index the items without a test of its own.
      default: return items_.Has(index) ? HandleItemMessage(message, index, lParam) : LB_ERR;
    }
  }

  LResult HandleItemMessage(Message message, int index, LParam lParam) {
    switch (message) {
      case LB_DELETESTRING:
        items_.Delete(index);
        Update();
        return items_.count();
      case LB_GETSEL: return IsSelected(index);
      case LB_GETTEXT: return controls::AnswerText(lParam, TextOf(index));
      case LB_GETTEXTLEN: return TextOf(index).size();
      case LB_GETITEMDATA: return items_[index].data;
      case LB_SETITEMDATA: items_[index].data = lParam.bits(); return true;
      case LB_SETTOPINDEX: ScrollTo(index); return LB_OKAY;
      case LB_GETITEMRECT:
        if (RECT* rect = lParam.Get<RECT>()) *rect = LineRect(index);
        return true;
      default: return 0;
    }
  }

  const ComboLink* link() const { return WindowAttachment<ComboLink>(window_); }
  bool isDropDown() const { return link() && link()->dropsDown; }
  bool isMultiple() const { return HasStyle(LBS_MULTIPLESEL); }

  bool IsSelected(int index) const {
    // With multiple selection each item carries its own mark, and the current line is only where
    // the keyboard is. Otherwise the current line is the selection.
    return isMultiple() ? items_[index].isSelected : index == items_.current();
  }

  void Notify(uint16_t code) const {
    // A linked list reports every code to its combo. One on its own needs LBS_NOTIFY, except for
    // the focus codes, which are sent in any case.
    if (link()) {
      SendMessage(link()->combo, WM_COMMAND, GetDlgCtrlID(window_), MakeLong(window_, code));
    } else if (HasStyle(LBS_NOTIFY) || code == LBN_SETFOCUS || code == LBN_KILLFOCUS) {
      NotifyParent(window_, code);
    }
  }

  // Contents

  int Insert(int index, LParam text, bool sorts) {
    if (!text.Text()) return LB_ERR;
    index = sorts ? items_.InsertSorted(*text.Text()) : items_.Insert(index, *text.Text());
    Update();
    // Sent after Update, so that a handler which queries the list finds its scrolling already in
    // order.
    if (index == LB_ERRSPACE) Notify(LBN_ERRSPACE);
    return index;
  }

  int InsertLate(uint32_t data) {
    // A late line has no text yet by which it could be sorted.
    if (HasStyle(LBS_SORT)) return LB_ERR;
    const int index = items_.Insert(ListItems::kNone, "");
    if (index == LB_ERRSPACE) {
      Notify(LBN_ERRSPACE);
      return index;
    }
    items_[index].data = data;
    items_[index].isLate = true;
    Update();
    return index;
  }

  const std::string& TextOf(int index) const {
    ListItems::Item& item = items_[index];
    if (item.isLate) {
      // Cleared before the parent is asked. If its handler asks for the same line meanwhile, it
      // gets the empty text rather than another request without end.
      item.isLate = false;
      LINETEXTSTRUCT line{.list = window_, .index = index, .itemData = item.data};
      SendMessage(GetParent(window_), WM_GETLINETEXT, GetDlgCtrlID(window_), &line);
      item.text = std::move(line.text);
    }
    return item.text;
  }

  int Find(int after, LParam text, ListItems::Match match) const {
    if (!text.Text()) return LB_ERR;
    // Late lines hold an empty text until asked for, and the search would miss them. Each is asked
    // for only once, so later searches cost no messages.
    AskAllTexts();
    return items_.Find(after, *text.Text(), match);
  }

  void AskAllTexts() const {
    for (int index = 0; index < items_.count(); ++index) TextOf(index);
  }

  int SelectOnly(int index) {
    // ListItems::kNone is let through, which leaves no line current.
    if (isMultiple() || (index != ListItems::kNone && !items_.Has(index))) return LB_ERR;
    MoveTo(index);
    return index;
  }

  int SelectFound(int index) {
    if (index == LB_ERR) return LB_ERR;
    // With single selection the mark stays false, as the current line alone says what is selected.
    items_[index].isSelected = isMultiple();
    MoveTo(index);
    return index;
  }

  int SetSelected(int index, bool selects) {
    if (!isMultiple() || (index != ListItems::kNone && !items_.Has(index))) return LB_ERR;
    for (int other = 0; other < items_.count(); ++other) {
      // ListItems::kNone stands for all lines at once.
      if (index == other || index == ListItems::kNone) items_[other].isSelected = selects;
    }
    // Only selecting a single line moves the current one. Other calls keep it, but still pass
    // through MoveTo, which repaints.
    MoveTo(index != ListItems::kNone && selects ? index : items_.current());
    return LB_OKAY;
  }

  int AnswerSelection(std::vector<int>* indexes) const {
    if (!indexes || !isMultiple()) return LB_ERR;
    *indexes = items_.SelectedIndexes();
    return static_cast<int>(indexes->size());
  }

  bool SetTabStops(std::span<const int> stops) {
    if (!HasStyle(LBS_USETABSTOPS)) return false;
    // Kept in dialog units and converted at each painting, so the stops follow a change of font.
    tabStops_.assign(stops.begin(), stops.end());
    Update();
    return true;
  }

  // Geometry and scrolling

  // The bars come and go with the need for them, and the style bits with them.
  void Create() {
    // What was asked for at creation is remembered, because the style bits later tell only whether
    // a bar is showing.
    scrollsDown_ = HasStyle(WS_VSCROLL);
    scrollsAcross_ = HasStyle(WS_HSCROLL);
    // Must be known before SetFont, which sizes the window to it.
    askedHeight_ = GetWindowRect(window_).height();
    SetFont(0);
  }

  void SetFont(WParam font) {
    HandleDefault(WM_SETFONT, font, false);
    lineHeight_ = std::max(FontMetrics().tmHeight, 1);
    // Sizes from the height asked for, not from the rounded one, or the list would shrink with
    // each change of font. Say 100 was asked for and the borders take 2: lines of 13 give 93.
    // Lines of 16 then give 98 from the 100, but would give 82 from the 93.
    SetWindowPos(window_, HWND{}, 0, 0, GetWindowRect(window_).width(), askedHeight_,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Update();
  }

  void KeepWholeLines(WINDOWPOS* position) {
    if (!position || (position->flags & SWP_NOSIZE)) return;
    // A change that repeats the current height, such as one of the width alone, must not replace
    // the height asked for with the rounded one.
    if (position->cy != GetWindowRect(window_).height()) askedHeight_ = position->cy;
    const int border = HasStyle(WS_BORDER) ? 2 * GetSystemMetrics(SM_CYBORDER) : 0;
    const int inside = position->cy - border;
    // A box with room for less than one line is left alone, since the remainder would be all of
    // its inside.
    if (!HasStyle(LBS_NOINTEGRALHEIGHT) && inside > lineHeight_)
      position->cy -= inside % lineHeight_;
  }

  // Counts whole lines only, and at least one, so that paging and the bounds in MoveTo stay valid
  // in a tiny window.
  int VisibleLines() const { return std::max(GetClientRect(window_).height() / lineHeight_, 1); }

  RECT LineRect(int index) const {
    return RECT::At(0, (index - top_) * lineHeight_, GetClientRect(window_).width(), lineHeight_);
  }

  // May answer a line that does not exist, so callers test it with Has or clamp it. The -1 is
  // needed because division would round a point just above to the top line.
  int LineAt(POINT point) const { return top_ + (point.y < 0 ? -1 : point.y / lineHeight_); }

  void ScrollTo(int top) {
    top_ = top;
    Update();
  }

  void MoveTo(int index) {
    items_.SetCurrent(index);
    // Scrolls only as far as the line needs to come into view. With 8 lines visible and a top of
    // 0, moving to 10 gives a top of 3.
    ScrollTo(items_.Has(index) ? std::clamp(top_, index - VisibleLines() + 1, index) : top_);
  }

  void Update() {
    // The last top line still fills the window: 20 lines with 8 visible give 12, and a list that
    // fits gives 0.
    const int lastTop = std::max(items_.count() - VisibleLines(), 0);
    const int lastX = std::max(extent_ - GetClientRect(window_).width(), 0);
    top_ = std::clamp(top_, 0, lastTop);
    scrollX_ = std::clamp(scrollX_, 0, lastX);
    // The offsets are in range by now even when nothing is to be drawn.
    if (!redraws_) return;
    Invalidate();
    // Showing or hiding a bar sends WM_SIZE, which comes back here with the new room.
    if (scrollsDown_ && !UpdateScrollBar(SB_VERT, top_, lastTop)) return;
    if (scrollsAcross_) UpdateScrollBar(SB_HORZ, scrollX_, lastX);
  }

  // False if that changed the size of the client area.
  bool UpdateScrollBar(ScrollBarKind bar, int position, int last) const {
    const RECT before = GetClientRect(window_);
    // A range of 0 to 0 hides the bar, and a longer one shows it again. If that changes the client
    // area, the position is left to the nested Update, as the one passed in may be out of date.
    SetScrollRange(window_, bar, 0, last);
    if (GetClientRect(window_) != before) return false;
    SetScrollPos(window_, bar, position);
    return true;
  }

  // Input

  void ChangeFocus(bool hasFocus) {
    hasFocus_ = hasFocus;
    // A drag cannot go on without the focus, so the capture is given back before anyone is told.
    if (!hasFocus) EndTracking();
    Invalidate();
    Notify(hasFocus ? LBN_SETFOCUS : LBN_KILLFOCUS);
  }

  void PressMouse(POINT point) {
    // With the capture, a dropped list gets presses from anywhere on the screen, and points
    // outside the client area need sorting out first.
    if (isDropDown() && !GetClientRect(window_).Contains(point)) return PressOutside(point);
    // Made before the focus moves, because handlers run by SetFocus can take long enough for the
    // button to be let go. Tracking would then begin with no release to end it.
    const controls::MousePress press;
    // In a combo the focus belongs to the combo or one of its children, not to the list.
    const HWND taker = link() ? link()->combo : window_;
    if (GetFocus() != taker && !IsChild(taker, GetFocus())) SetFocus(taker);
    if (GetFocus() != taker && !IsChild(taker, GetFocus())) return;  // A field refused to let go.
    const int index = LineAt(point);
    if (press.hasEnded() || !items_.Has(index)) return;
    isTracking_ = true;
    SetCapture(window_);
    if (isMultiple()) Toggle(index);
    MoveTo(index);
  }

  // A dropped list has the capture, so it is also told of presses on its scroll bar.
  void PressOutside(POINT point) {
    const POINT onScreen = ClientToScreen(window_, point);
    // Outside the whole window, borders and bars included, the press asks the combo to close the
    // list.
    if (!GetWindowRect(window_).Contains(onScreen)) return Notify(controls::kListDismissed);
    // The scroll bar follows the mouse with a capture of its own, so the list gives up its hold
    // before passing the press on.
    ReleaseCapture();
    const LResult part = SendMessage(window_, WM_NCHITTEST, 0, onScreen);
    SendMessage(window_, WM_NCLBUTTONDOWN, part.low(), onScreen);
    // Taken back only if the list is still open, as it may have been closed while the bar was in
    // use.
    if (IsWindowVisible(window_)) SetCapture(window_);
  }

  void DoubleClick(POINT point) {
    // In a dropped list the second press of a quick pair counts as an ordinary one.
    if (isDropDown()) return PressMouse(point);
    if (items_.Has(LineAt(point))) Notify(LBN_DBLCLK);
  }

  void FollowMouse(POINT point) {
    const bool isInside = GetClientRect(window_).Contains(point);
    // The button may have gone down elsewhere, as on the combo itself. Dragging into the open list
    // then starts the tracking.
    if (isDropDown() && isInside && IsKeyDown(VK_LBUTTON)) isTracking_ = true;
    // An empty list would give std::clamp an upper bound of -1, below its lower bound.
    if (!isTracking_ || items_.count() == 0) return;
    // Reaches one line beyond the visible ones, so each move of the mouse scrolls by one line at
    // most. With a top of 5, 8 lines visible and 30 in all, the range is 4 to 13.
    MoveTo(std::clamp(LineAt(point), std::max(top_ - 1, 0),
                      std::min(top_ + VisibleLines(), items_.count() - 1)));
  }

  void ReleaseMouse() {
    // Letting go without having tracked changes nothing, so a dropped list stays open after a
    // click that never entered it.
    if (!isTracking_) return;
    EndTracking();
    // Sent even if the press ended on the line that was current before, unlike in Choose.
    Notify(isDropDown() ? uint16_t{controls::kListChoiceMade} : uint16_t{LBN_SELCHANGE});
  }

  void EndTracking() {
    // The mark falls before the capture is released, so a call that comes back here does nothing.
    // A capture held by another window is not touched.
    if (std::exchange(isTracking_, false) && GetCapture() == window_) ReleaseCapture();
  }

  void Toggle(int index) { items_[index].isSelected = !items_[index].isSelected; }

  void PressKey(WParam key) {
    const int current = items_.caret();
    // One line of the old page stays in view, but a window of a single line still moves by one.
    const int page = std::max(VisibleLines() - 1, 1);
    switch (key) {
      case VK_UP:
      // Choose clamps its argument, so no key needs to check for the ends of the list.
      case VK_LEFT: return Choose(current - 1);
      case VK_DOWN:
      case VK_RIGHT: return Choose(current + 1);
      case VK_PRIOR: return Choose(current - page);
      case VK_NEXT: return Choose(current + page);
      case VK_HOME: return Choose(0);
      case VK_END: return Choose(items_.count() - 1);
      case VK_SPACE:
        // Without a current line the value is negative, and the first line is toggled.
        if (isMultiple() && items_.count() > 0) Toggle(std::max(current, 0));
        return Choose(current, /*announces=*/isMultiple());
    }
  }

  void Type(char character) {
    // The space bar has already acted as a key in PressKey.
    if (character == ' ') return;
    AskAllTexts();
    const int found = items_.Find(items_.caret(), {&character, 1}, ListItems::Match::kStart);
    if (found != ListItems::kNone) Choose(found);
  }

  void Choose(int index, bool announces = false) {
    if (items_.count() == 0) return;
    const int before = items_.current();
    MoveTo(std::clamp(index, 0, items_.count() - 1));
    // With multiple selection, moving changes only the current line, so it is reported only when
    // the caller has toggled a mark.
    if (announces || (!isMultiple() && items_.current() != before)) Notify(LBN_SELCHANGE);
  }

  // Painting

  HBRUSH Background(HDC dc) const {
    const HBRUSH own = GetControlBrush(window_, dc, CTLCOLOR_LISTBOX);
    if (!isDropDown()) return own;
    // The combo is asked after the list's own parent, and a brush from it wins. An answer of zero
    // keeps the first brush.
    const LResult answer =
        SendMessage(link()->combo, WM_CTLCOLOR, dc, MakeLong(window_, CTLCOLOR_LISTBOX));
    return answer ? HBRUSH{answer.low()} : own;
  }

  void Paint() const {
    const PaintDC dc(window_);
    const Selected selectedFont(dc, font());
    FillRect(dc, GetClientRect(window_), Background(dc));
    // Follows the request for the brush, so that grey replaces a text colour set on the device
    // context there.
    if (!IsWindowEnabled(window_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);

    std::vector<int> stops;
    for (int stop : tabStops_) {
      // Four dialog units make one average character: a stop of 20 with characters 7 wide lies at
      // 35 pixels.
      stops.push_back(stop * GetAverageCharSize(dc).cx / kDialogUnitsPerCharacter);
    }
    // One line more than fits whole, to fill a strip left at the bottom.
    const int end = std::min(top_ + VisibleLines() + 1, items_.count());
    for (int index = top_; index < end; ++index) PaintLine(dc, index, stops);
    // Without a current line, or with no lines at all, the frame marks the place of the first.
    if (hasFocus_) DrawFocusRect(dc, LineRect(std::max(items_.caret(), 0)));
  }

  void AskOwnerToPaint(HDC dc, int index) const {
    // The owner learns the place, the selection and the data of the line, but not its text, so
    // late lines are not asked for here.
    DRAWITEMSTRUCT item{.CtlType = ODT_LISTBOX,
                        .CtlID = GetDlgCtrlID(window_),
                        .itemID = index,
                        .itemAction = ODA_DRAWENTIRE,
                        .itemState = static_cast<uint16_t>(IsSelected(index) ? ODS_SELECTED : 0),
                        .hwndItem = window_,
                        .hDC = dc,
                        .rcItem = LineRect(index),
                        .itemData = items_[index].data};
    SendMessage(GetParent(window_), WM_DRAWITEM, item.CtlID, &item);
  }

  void PaintLine(HDC dc, int index, std::span<const int> stops) const {
    if (HasStyle(LBS_OWNERDRAWFIXED)) return AskOwnerToPaint(dc, index);
    const RECT line = LineRect(index);
    // The lines share one device context, so the colour must be put back after a selected line or
    // the rest would be drawn in it.
    const COLORREF ink = GetTextColor(dc);
    if (IsSelected(index)) {
      FillSolidRect(dc, line, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    TabbedTextOut(dc, {kTextIndent - scrollX_, line.top}, TextOf(index), stops);
    SetTextColor(dc, ink);
  }

  mutable ListItems items_;  // Late lines get their text as it is needed.
  std::vector<int> tabStops_;
  // Starts at 1 because sizes may be worked out before a font is measured, and lines are divided
  // by it.
  int lineHeight_ = 1;
  // The height last requested from outside, before it was rounded to whole lines.
  int askedHeight_ = 0;
  int top_ = 0;
  int scrollX_ = 0;
  int extent_ = 0;
  bool scrollsDown_ = false;
  bool scrollsAcross_ = false;
  bool redraws_ = true;
  bool hasFocus_ = false;
  bool isTracking_ = false;
};

}  // namespace

LResult ListBoxProc(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<ListBox>(window, message, wParam, lParam);
}

std::vector<int> GetListTabStops(HWND list) {
  // A window with no list box attached answers no stops. The vector is a copy, so later changes to
  // the list do not reach it.
  const ListBox* box = WindowAttachment<ListBox>(list);
  return box ? box->tabStops() : std::vector<int>{};
}

}  // namespace parlotte
