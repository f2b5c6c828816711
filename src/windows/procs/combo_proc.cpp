// Combo boxes, with the edit control and the list that they are made of.
#include "base/code_page.h"
#include "platform/controls/control.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/drag_start.h"
#include "windows/focus.h"
#include "windows/form/scrolling.h"
#include "windows/hooks.h"
#include "windows/input_mask_filter.h"
#include "windows/list_search.h"
#include "windows/procs/child_frame.h"
#include "windows/procs/procedures.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

struct ComboPart {
  HWND combo{};
  WNDPROC baseProc = nullptr;
};

bool IsKeyMessage(Message message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool IsMouseMessage(Message message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }
bool IsEditable(HWND combo) { return WndData(combo).field.editable; }

// The combo box's actions get the input of its parts.
std::optional<LResult> OfferToCombo(HWND combo, const MSG& message) {
  if (!IsKeyMessage(message.message) && !IsMouseMessage(message.message)) return std::nullopt;
  return WndHooks().runtime.preMessage({combo, message.message, message.wParam, message.lParam});
}

bool RefusesInput(HWND combo, const MSG& message) {
  if (message.message != WM_SETFOCUS && message.message != WM_LBUTTONDOWN) return false;
  if (!WndValidateInput(combo, message, FocusRole::kField)) return true;
  if (message.message == WM_SETFOCUS) WndScrollChildIntoView(combo);
  return false;
}

// A box that always shows its list has an edit control even if it is not editable. Typing then
// looks for a line, and changes no text.
std::optional<LResult> HandleReadOnlyEdit(HWND combo, const MSG& message) {
  switch (message.message) {
    case WM_CHAR:
      return SendMessage(WndGetComboList(combo), message.message, message.wParam, message.lParam);
    case WM_SETCURSOR: FedSetWindowCursor(combo); return true;
    default: return std::nullopt;
  }
}

// With a double-byte character set, running applications find lines in any case from the line they
// start at. Otherwise, and for an empty text, the control searches from the line after it.
std::optional<LResult> SearchLines(const MSG& message, bool select, ListKind kind) {
  const std::string_view text = message.lParam.Text().value_or("");
  if (text.empty() || !AppDoubleByteFlag()) return std::nullopt;
  return WndListSearch(message.hwnd, static_cast<int16_t>(message.wParam), text, select, kind);
}

std::optional<LResult> SearchListPart(const MSG& message) {
  switch (message.message) {
    case LB_FINDSTRING: return SearchLines(message, false, ListKind::kListBox);
    case LB_SELECTSTRING: return SearchLines(message, true, ListKind::kListBox);
    default: return std::nullopt;
  }
}

std::optional<LResult> HandleLivePart(HWND combo, const MSG& message) {
  if (message.hwnd == WndGetComboList(combo)) {
    if (const auto result = SearchListPart(message)) return result;
  }
  const bool isEdit = message.hwnd == WndGetComboEdit(combo);
  if (isEdit) {
    if (const auto result = WndInputMaskFilter(combo, message)) return result;
  }
  if (const auto result = OfferToCombo(combo, message)) return result;
  if (const auto result = FedDragDetect(combo, message)) return result;
  if (RefusesInput(combo, message)) return 0;
  if (message.message == WM_KILLFOCUS) WndNoteFocusLost();
  return isEdit && !IsEditable(combo) ? HandleReadOnlyEdit(combo, message) : std::nullopt;
}

// With a double-byte character set, the edit shows the selected line, whatever text it is given.
std::optional<std::string> SelectedLineText(HWND combo) {
  if (!AppDoubleByteFlag()) return std::nullopt;
  const int selected = SendMessage(combo, CB_GETCURSEL).number();
  return selected < 0 ? std::nullopt : WndReadSearchLine(combo, selected, ListKind::kComboBox);
}

LResult ComboPartProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const ComboPart part = *WindowAttachment<ComboPart>(window);
  const MSG msg{window, message, wParam, lParam};
  const WindowData* combo = WndFindData(part.combo);
  if (combo && !combo->isLive()) {
    return message == LB_SETCURSEL ? 0 : WndChildCommonProc(part.combo, part.baseProc, msg);
  }
  if (combo) {
    if (const auto result = HandleLivePart(part.combo, msg)) return *result;
  }
  if (message == WM_SETTEXT && combo && window == WndGetComboEdit(part.combo)) {
    if (const std::optional<std::string> line = SelectedLineText(part.combo)) {
      return CallWindowProc(part.baseProc, window, message, wParam, std::string_view(*line));
    }
  }
  const LResult result = CallWindowProc(part.baseProc, window, message, wParam, lParam);
  if (message == WM_PAINT || message == WM_NCPAINT)
    WndForwardFrameMessage({part.combo, WM_NCPAINT});
  return result;
}

void WndSubclassComboParts(HWND combo) {
  for (HWND window : {WndGetComboEdit(combo), WndGetComboList(combo)}) {
    if (!window || WindowAttachment<ComboPart>(window)) continue;
    AttachToWindow<ComboPart>(window, ComboPart{combo, SetWindowProc(window, ComboPartProc)});
  }
}

// In design mode a list that drops down lies on the form, where it can be shown and sized.
std::optional<LResult> HandleCreation(const MSG& message) {
  if (message.message != WM_CREATE) return std::nullopt;
  const HWND combo = message.hwnd;
  const LResult result = WndChildProcTail(message);
  WndSubclassComboParts(combo);
  const HWND list = WndGetComboList(combo);
  if (list && !WndData(combo).isLive() && !IsChild(combo, list)) {
    SetParent(list, GetParent(combo));
    WndHooks().design.placeComboList(combo);
  }
  return result;
}

// What is not editable can only show one of its lines.
LResult SelectByText(HWND combo, std::string_view text) {
  const int line =
      text.empty() ? CB_ERR : SendMessage(combo, CB_FINDSTRING, kNoListIndex, text).number();
  SendMessage(combo, CB_SETCURSEL, line);
  return 0;
}

// Its text is its selected line, which the base procedure gives whole.
LResult AnswerSelectedLine(HWND combo, WParam room, LParam destination) {
  std::string line;
  WndCallBaseProc({combo, WM_GETTEXT, UINT16_MAX, &line});
  return controls::AnswerTextWithin(room, destination, line);
}

std::optional<LResult> HandleComboMessage(const MSG& message) {
  const HWND combo = message.hwnd;
  switch (message.message) {
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN:
      if (RefusesInput(combo, message)) return 0;
      break;
    case WM_SETTEXT:
      if (!IsEditable(combo)) return SelectByText(combo, message.lParam.Text().value_or(""));
      break;
    case WM_GETTEXT:
      if (!IsEditable(combo)) return AnswerSelectedLine(combo, message.wParam, message.lParam);
      break;
    case WM_MOVE: SendMessage(combo, CB_SHOWDROPDOWN, false); break;
    case CB_FINDSTRING: return SearchLines(message, false, ListKind::kComboBox);
    case CB_SELECTSTRING: return SearchLines(message, true, ListKind::kComboBox);
    case WM_KEYDOWN:
      if (IsPageKey(message)) return WndCallBaseProc(message);
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace

LResult WNDPROCCOMBOBOX(HWND combo, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({combo, message, wParam, lParam}, HandleComboMessage, HandleCreation);
}

}  // namespace parlotte
