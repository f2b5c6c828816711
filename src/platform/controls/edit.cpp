#include "platform/controls/edit.h"

#include "base/text.h"
#include "platform/controls/edit_view.h"
#include "platform/keys.h"
#include "platform/user/clipboard.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

constexpr size_t kLongestText = 0xFFFE;  // Positions travel in 16 bits.
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kSoftLineEnd = "\r\r\n";

constexpr char ControlChar(char letter) { return static_cast<char>(letter - 'A' + 1); }

class Edit : public controls::EditView {
 public:
  using EditView::EditView;

  LResult Handle(Message message, WParam wParam, LParam lParam) {
    if (message >= WM_USER) return HandleEditMessage(message, wParam, lParam);
    switch (message) {
      case WM_CREATE: Create(lParam.Get<const CREATESTRUCT>()); return 0;
      case WM_PAINT: Paint(); return 0;
      case WM_SIZE:
        givenRect_.reset();
        Relayout();
        return 0;
      case WM_SETFONT: SetFont(wParam); return 0;
      case WM_SETTEXT: return SetText(lParam.Text());
      case WM_GETTEXT: return controls::AnswerText(lParam, TextForReading());
      case WM_GETTEXTLENGTH: return TextForReading().size();
      case WM_GETDLGCODE: return DialogCode(wParam);
      case WM_SETFOCUS: ChangeFocus(true); return 0;
      case WM_KILLFOCUS: ChangeFocus(false); return 0;
      case WM_LBUTTONDOWN: PressMouse(lParam.point(), wParam & MK_SHIFT); return 0;
      case WM_LBUTTONDBLCLK: SelectWord(lParam.point()); return 0;
      case WM_MOUSEMOVE:
        if (isSelecting_) MoveCaret(PositionAt(lParam.point()), /*extends=*/true);
        return 0;
      case WM_LBUTTONUP:
      case WM_CANCELMODE: EndSelecting(); return 0;
      case WM_KEYDOWN: PressKey(wParam); return 0;
      case WM_CHAR: Type(static_cast<char>(wParam)); return 0;
      case WM_SYSKEYDOWN:
        if (wParam == VK_BACK) return SendMessage(window_, EM_UNDO);
        break;
      case WM_VSCROLL: ScrollDown(wParam, lParam); return 0;
      case WM_HSCROLL: ScrollAcross(wParam, lParam); return 0;
      case WM_COPY: Copy(); return 0;
      case WM_CUT:
        if (Copy()) Enter("");
        return 0;
      case WM_PASTE: Paste(); return 0;
      case WM_CLEAR: Enter(""); return 0;
      case WM_UNDO: return Undo();
    }
    return HandleDefault(message, wParam, lParam);
  }

 private:
  LResult HandleEditMessage(Message message, WParam wParam, LParam lParam) {
    switch (message) {
      case EM_GETSEL:
        return MakeLong(static_cast<int>(text_.selectionStart()),
                        static_cast<int>(text_.selectionEnd()));
      case EM_SETSEL: Select(lParam.low(), lParam.high(), /*scrolls=*/!wParam); return true;
      case EM_GETRECT:
        if (RECT* rect = lParam.Get<RECT>()) *rect = TextRect();
        return 0;
      case EM_SETRECT:
      case EM_SETRECTNP:
        if (const RECT* rect = lParam.Get<const RECT>()) givenRect_ = *rect;
        Relayout();
        return 0;
      case EM_LINESCROLL:
        ScrollTo(topLine_ + lParam.point().x,
                 scrollX_ + lParam.point().y * FontMetrics().tmAveCharWidth);
        return true;
      case EM_GETMODIFY: return isModified_;
      case EM_SETMODIFY: isModified_ = wParam; return 0;
      case EM_GETLINECOUNT: return layout().lineCount();
      case EM_LINEINDEX: return LineStart(wParam == kAtCaret ? caretLine() : wParam);
      case EM_LINELENGTH: return layout().line(LineAt(wParam)).length;
      case EM_LINEFROMCHAR: return LineAt(wParam);
      case EM_GETLINE: return controls::AnswerText(lParam, LineText(wParam));
      case EM_GETFIRSTVISIBLELINE: return topLine_;
      case EM_REPLACESEL:
        if (lParam.Text()) Replace(*lParam.Text());
        return 0;
      case EM_LIMITTEXT: limit_ = wParam ? wParam : kLongestText; return 0;
      case EM_CANUNDO: return text_.CanUndo();
      case EM_UNDO: return Undo();
      case EM_EMPTYUNDOBUFFER: text_.ForgetUndo(); return 0;
      case EM_FMTLINES: return marksWraps_ = wParam;
      case EM_SETPASSWORDCHAR:
        passwordChar_ = static_cast<char>(wParam);
        Relayout();
        return 0;
      case EM_SETREADONLY:
        SetWindowStyle(window_,
                       (GetWindowStyle(window_) & ~ES_READONLY) | (wParam ? ES_READONLY : 0));
        return true;
      default: return 0;
    }
  }

  bool isMultiline() const { return HasStyle(ES_MULTILINE); }

  void Create(const CREATESTRUCT* create) {
    if (HasStyle(ES_PASSWORD)) passwordChar_ = '*';
    if (create) text_.Assign(InCase(create->text));
    Relayout();
  }

  void SetFont(WParam font) {
    HandleDefault(WM_SETFONT, font, false);
    Relayout();
    if (hasFocus_) ShowFocus(true);
  }

  uint16_t DialogCode(WParam key) const {
    const bool takesReturn = isMultiline() && (HasStyle(ES_WANTRETURN) || IsKeyDown(VK_CONTROL));
    return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL |
           (key == VK_RETURN && takesReturn ? DLGC_WANTALLKEYS : 0);
  }

  void ChangeFocus(bool hasFocus) {
    if (hasFocus != hasFocus_) ShowFocus(hasFocus);
    if (!hasFocus) EndSelecting();
    NotifyParent(window_, hasFocus ? EN_SETFOCUS : EN_KILLFOCUS);
  }

  // Reading

  std::string TextForReading() {
    std::string text = text_.text();
    for (int line = marksWraps_ ? layout().lineCount() - 1 : 0; line > 0; --line) {
      if (layout().line(line - 1).isWrapped) text.insert(layout().line(line).start, kSoftLineEnd);
    }
    return text;
  }

  int LineAt(WParam position) {
    return position == kAtCaret ? caretLine() : layout().LineOf(position);
  }

  int LineStart(int line) {
    return line < layout().lineCount() ? static_cast<int>(layout().line(line).start) : -1;
  }

  std::string LineText(int line) {
    if (line >= layout().lineCount()) return "";
    return text_.text().substr(layout().line(line).start, layout().line(line).length);
  }

  // Changing

  std::string InCase(std::string_view text) const {
    if (HasStyle(ES_UPPERCASE)) return ToUpper(text);
    return HasStyle(ES_LOWERCASE) ? ToLower(text) : std::string(text);
  }

  bool SetText(std::optional<std::string_view> text) {
    if (!text) return false;
    text_.Assign(InCase(ReplaceAll(text->substr(0, kLongestText), kSoftLineEnd, "")));
    isModified_ = false;
    topLine_ = scrollX_ = 0;
    Relayout();
    if (!isMultiline()) AnnounceChange();
    return true;
  }

  // A change that the user asked for.
  void Enter(std::string_view text) {
    if (!HasStyle(ES_READONLY)) Replace(text);
  }

  void Replace(std::string_view text) {
    const size_t kept = text_.text().size() - text_.selection().size();
    const size_t room = limit_ - std::min(kept, limit_);
    const bool isCut = text.size() > room;
    text = isCut ? TrimEnd(text.substr(0, room), "\r") : text;
    if (!text.empty() || !text_.selection().empty()) {
      text_.ReplaceSelection(InCase(text));
      FinishChange();
    }
    if (!isCut) return;
    MessageBeep();
    NotifyParent(window_, EN_MAXTEXT);
  }

  bool Undo() {
    if (!text_.CanUndo() || HasStyle(ES_READONLY)) return false;
    text_.Undo();
    FinishChange();
    return true;
  }

  void FinishChange() {
    isModified_ = true;
    Relayout();
    ScrollToCaret();
    AnnounceChange();
  }

  void AnnounceChange() {
    NotifyParent(window_, EN_UPDATE);
    NotifyParent(window_, EN_CHANGE);
  }

  // The clipboard

  bool Copy() const {
    if (text_.selection().empty() || passwordChar_) return false;
    SetClipboardText(text_.selection());
    return true;
  }

  void Paste() {
    const std::optional<std::string> text = GetClipboardText();
    if (text) Enter(isMultiline() ? *text : text->substr(0, text->find_first_of(kLineEnd)));
  }

  // The selection

  void Select(size_t anchor, size_t caret, bool scrolls) {
    if (anchor == kAtCaret) anchor = caret = text_.caret();
    text_.Select(anchor, caret);
    if (scrolls && hasFocus_) {
      ScrollToCaret();
    } else {
      ScrollTo(topLine_, scrollX_);
    }
  }

  void MoveCaret(size_t position, bool extends) {
    text_.MoveCaret(position, extends);
    ScrollToCaret();
  }

  void PressMouse(POINT point, bool extends) {
    const controls::MousePress press;
    SetFocus(window_);
    if (GetFocus() != window_) return;  // The field that had the focus may refuse to give it up.
    if (press.hasEnded()) return;
    isSelecting_ = true;
    SetCapture(window_);
    MoveCaret(PositionAt(point), extends);
  }

  void EndSelecting() {
    if (std::exchange(isSelecting_, false) && GetCapture() == window_) ReleaseCapture();
  }

  void SelectWord(POINT point) {
    const size_t end = text_.WordAfter(PositionAt(point));
    Select(text_.WordBefore(end), end, /*scrolls=*/true);
  }

  // The keyboard

  void PressKey(WParam key) {
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool control = IsKeyDown(VK_CONTROL);
    if (key == VK_INSERT && (shift || control)) {
      SendMessage(window_, shift ? WM_PASTE : WM_COPY);
    } else if (key == VK_DELETE && shift) {
      SendMessage(window_, WM_CUT);
    } else if (key == VK_DELETE) {
      DeleteTowards(text_.After(text_.caret()));
    } else if (const std::optional<size_t> target = Destination(key, control, shift)) {
      MoveCaret(*target, shift);
    }
  }

  std::optional<size_t> Destination(WParam key, bool control, bool extends) {
    const size_t caret = text_.caret();
    const bool collapses = !extends && !text_.selection().empty();
    if (!isMultiline() && key == VK_UP) key = VK_LEFT;
    if (!isMultiline() && key == VK_DOWN) key = VK_RIGHT;
    switch (key) {
      case VK_LEFT:
        if (control) return text_.WordBefore(caret);
        return collapses ? text_.selectionStart() : text_.Before(caret);
      case VK_RIGHT:
        if (control) return text_.WordAfter(caret);
        return collapses ? text_.selectionEnd() : text_.After(caret);
      case VK_HOME: return control ? 0 : layout().line(caretLine()).start;
      case VK_END:
        return control ? text_.text().size() : layout().PositionAt(caretLine(), INT32_MAX);
      case VK_UP: return LinesFromCaret(-1);
      case VK_DOWN: return LinesFromCaret(1);
      case VK_PRIOR: return LinesFromCaret(-VisibleLines());
      case VK_NEXT: return LinesFromCaret(VisibleLines());
      default: return std::nullopt;
    }
  }

  size_t LinesFromCaret(int count) {
    const int line = std::clamp(caretLine() + count, 0, layout().lineCount() - 1);
    return layout().PositionAt(line, layout().XOf(caretLine(), text_.caret()));
  }

  void DeleteTowards(size_t neighbour) {
    if (HasStyle(ES_READONLY)) return;
    if (text_.selection().empty()) text_.MoveCaret(neighbour, /*extends=*/true);
    Replace("");
  }

  void Type(char character) {
    switch (character) {
      case '\b': return DeleteTowards(text_.Before(text_.caret()));
      case '\r':
      case '\n': return isMultiline() ? Enter(kLineEnd) : void();
      case '\t': return isMultiline() ? Enter("\t") : void();
      case ControlChar('C'): SendMessage(window_, WM_COPY); return;
      case ControlChar('V'): SendMessage(window_, WM_PASTE); return;
      case ControlChar('X'): SendMessage(window_, WM_CUT); return;
      case ControlChar('Z'): SendMessage(window_, EM_UNDO); return;
      default:
        if (static_cast<uint8_t>(character) >= ' ') Enter({&character, 1});
    }
  }

  // The scroll bars

  void ScrollDown(WParam code, LParam lParam) {
    ScrollTo(
        controls::ScrollTarget(code, lParam, topLine_, 1, VisibleLines(), layout().lineCount()),
        scrollX_);
  }

  void ScrollAcross(WParam code, LParam lParam) {
    ScrollTo(topLine_, controls::ScrollTarget(code, lParam, scrollX_, FontMetrics().tmAveCharWidth,
                                              TextRect().width(), layout().widestLine()));
  }

  size_t limit_ = kLongestText;
  bool isModified_ = false;
  bool marksWraps_ = false;
  bool isSelecting_ = false;
};

}  // namespace

LResult EditProc(HWND window, Message message, WParam wParam, LParam lParam) {
  return controls::Dispatch<Edit>(window, message, wParam, lParam);
}

}  // namespace parlotte
