// Data fields, spin fields and multiline fields.
#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/drag_start.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/procs/child_frame.h"
#include "windows/procs/procedures.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

bool IsKey(const MSG& message, uint16_t key) {
  return (message.message == WM_KEYDOWN || message.message == WM_CHAR) && message.wParam == key;
}

// What both kinds of field do in run mode.
std::optional<LResult> HandleFieldMessage(const MSG& message) {
  const HWND field = message.hwnd;
  if (const auto result = FedDragDetect(field, message)) return result;
  switch (message.message) {
    case WM_SETFOCUS:
      if (!(GetWindowStyle(field) & (WS_VISIBLE | ES_MULTILINE))) return 0;
      [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (!WndValidateInput(field, message, FocusRole::kField)) return 0;
      break;
    case WM_SETTEXT: {
      const ScopedValue ownText(Layer().fieldSettingText, field);
      return WndChildProcTail(message);
    }
    default: break;
  }
  // A multiline edit control would take Escape as a wish to close the form.
  if (IsKey(message, VK_ESCAPE) && (GetWindowStyle(field) & ES_MULTILINE)) return 0;
  return std::nullopt;
}

// A field that cannot be edited is disabled, but is meant to be read.
LResult PaintAsEnabled(const MSG& message) {
  const HWND field = message.hwnd;
  SetWindowStyle(field, GetWindowStyle(field) & ~WS_DISABLED);
  const ScopeExit disable([field] { SetWindowStyle(field, GetWindowStyle(field) | WS_DISABLED); });
  return WndChildProcTail(message);
}

LResult TabOut(HWND field) {
  SendMessage(GetParent(field), WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT));
  return 0;
}

// A centred or right-justified field is a multiline control underneath, but must not act as one.
std::optional<LResult> HandleDataFieldMessage(const MSG& message) {
  switch (message.message) {
    case WM_PAINT:
      if (IsWindowEnabled(message.hwnd)) return std::nullopt;
      return PaintAsEnabled(message);
    case WM_GETDLGCODE: return (WndChildProcTail(message).low() | DLGC_WANTTAB) & ~DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (message.wParam == VK_TAB) return TabOut(message.hwnd);
      break;
    case WM_CHAR:
      if (message.wParam == '\t' || message.wParam == '\r' || message.wParam == '\n') return 0;
      break;
    default: break;
  }
  return HandleFieldMessage(message);
}

// The keys that only move the caret or select go on working.
bool WouldChangeText(const MSG& message) {
  switch (message.message) {
    case WM_CHAR:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR: return true;
    case WM_KEYDOWN: return message.wParam == VK_INSERT || message.wParam == VK_DELETE;
    default: return false;
  }
}

std::optional<LResult> HandleMultilineMessage(const MSG& message) {
  if (!WndData(message.hwnd).field.editable && WouldChangeText(message)) return 0;
  if (IsPageKey(message)) return WndCallBaseProc(message);
  return HandleFieldMessage(message);
}

// A centred or right-justified data field is multiline underneath, and lays its text out only once
// it is sized.
std::optional<LResult> SizeAfterCreation(const MSG& message) {
  if (message.message != WM_CREATE) return std::nullopt;
  const LResult result = WndChildProcTail(message);
  const CREATESTRUCT* creation = message.lParam.Get<const CREATESTRUCT>();
  if (creation && (creation->style & ES_MULTILINE)) WndApplyDefaultSize(message.hwnd, *creation);
  return result;
}

}  // namespace

LResult WNDPROCTEXT(HWND field, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({field, message, wParam, lParam}, HandleDataFieldMessage, SizeAfterCreation);
}

LResult WNDPROCMULTITEXT(HWND field, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({field, message, wParam, lParam}, HandleMultilineMessage, SizeAfterCreation);
}

}  // namespace parlotte
