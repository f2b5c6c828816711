/*
 * Takes the messages of child items along one path, on which the first step to give a result ends
 * the journey. The head adopts a new window and offers the message to the input mask and the
 * application; the hooks of the item's type follow; the tail raises focus events and calls the
 * base procedure or, in design mode, the editor's handling. WM_NCDESTROY has to reach the tail,
 * which frees the item's data after all else has used it. Beside this path stand the validation
 * before a focus change or a press, and the upkeep of the 3-D border.
 */
#include "windows/procs/child_frame.h"

#include "platform/user/user.h"
#include "support/controls3d/borders.h"
#include "windows/create/item_link.h"
#include "windows/drag_start.h"
#include "windows/focus.h"
#include "windows/form/scrolling.h"
#include "windows/identity.h"
#include "windows/input_mask_filter.h"
#include "windows/layer_state.h"
#include "windows/messaging.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

bool IsComboBox(HWND item) { return WndGetItemType(item) == ItemType::kComboBox; }

// What application code is told of the other window in a change of focus.
HWND TableOrSelf(HWND window) {
  // Climbs to the nearest table. For the edit control of a combo box in a table, the first parent
  // is the combo box, the next is the table, and the table is returned.
  for (HWND outer = window; WndIsChildStyle(outer); outer = GetParent(outer)) {
    if (WndIsTableClass(GetParent(outer))) return GetParent(outer);
  }
  return window;
}

// A combo box hears of the focus from its notifications instead.
void RaiseFocusEvent(const MSG& message, Message event) {
  if (IsComboBox(message.hwnd)) return;
  WndRaiseItemEvent(message.hwnd, event, TableOrSelf(HWND{message.wParam}));
}

std::optional<LResult> GainFocus(const MSG& message) {
  const HWND item = message.hwnd;
  // Noted before the event, because WM_SETFOCUS can also be sent to an item without the focus. Its
  // absence afterwards then proves nothing, and the message goes on.
  const bool hadFocus = GetFocus() == item;
  if (!WndIsShapeItem(item) || (WndGetShapeStyle(item) & kShapeEditable)) {
    WndScrollChildIntoView(item);
  }
  RaiseFocusEvent(message, VEM_SetFocus);
  if (hadFocus && GetFocus() != item) return 0;  // The action has passed the focus on.
  return std::nullopt;
}

LResult SetItemCursor(const MSG& message) {
  const HWND item = message.hwnd;
  if (WndCallBaseProc(message)) return true;
  // wParam is the window under the pointer, which for a combo box can be its edit control or list.
  // False leaves the cursor to that part.
  const bool overPart = HWND{message.wParam} != item;
  if ((IsComboBox(item) && overPart) || WndGetItemType(item) == ItemType::kCustomControl) {
    return false;
  }
  if (message.lParam.low() == HTCLIENT) {
    FedSetWindowCursor(item);
  } else {
    SetCursor(LoadCursor(IDC_ARROW));
  }
  return true;
}

std::optional<LResult> HandleLiveMessage(const MSG& message) {
  switch (message.message) {
    case WM_SETFOCUS: return GainFocus(message);
    case WM_KILLFOCUS:
      WndNoteFocusLost();
      RaiseFocusEvent(message, VEM_KillFocus);
      return std::nullopt;
    case WM_SETCURSOR: return SetItemCursor(message);
    case WM_KEYDOWN:
      if (!IsPageKey(message)) return std::nullopt;
      // The base procedure does not see these keys. A control that needs them has to take them
      // before the tail, as the combo box does.
      WndScrollFormByKey(GetParent(message.hwnd), message.wParam);
      return 0;
    default: return std::nullopt;
  }
}

LResult FinishMessage(const MSG& message) {
  const HWND item = message.hwnd;
  // Read once at the start, since the handling below can run actions that destroy the window and
  // its data.
  const bool live = WndData(item).isLive();
  if (live) {
    if (const auto result = HandleLiveMessage(message)) return *result;
  }
  if (!IsWindow(item)) return 0;
  if (const auto result = WndHooks().runtime.postMessage(message)) return *result;

  const LResult result =
      live ? WndCallBaseProc(message) : WndChildCommonProc(item, WndData(item).baseProc, message);
  // Comes after the base procedure, so that the border is drawn once the child has painted itself.
  WndForwardFrameMessage(message);
  return result;
}

}  // namespace

bool IsPageKey(const MSG& message) {
  return message.message == WM_KEYDOWN && (message.wParam == VK_PRIOR || message.wParam == VK_NEXT);
}

LResult WndCallBaseProc(const MSG& message) {
  const WNDPROC baseProc = WndData(message.hwnd).baseProc;
  return CallWindowProc(baseProc ? baseProc : DefWindowProc, message.hwnd, message.message,
                        message.wParam, message.lParam);
}

std::optional<LResult> WndChildProcHead(const MSG& message) {
  // Adoption comes first because the steps below read the window's data. False is 0, which makes
  // the creation of the window fail.
  if (message.message == WM_NCCREATE && !WndAdoptNewWindow(message)) return false;
  const ItemType type = WndGetItemType(message.hwnd);
  if (type == ItemType::kDataField || type == ItemType::kSpinField) {
    if (const auto result = WndInputMaskFilter(message.hwnd, message)) return result;
  }
  // The application still hears of WM_NCDESTROY, but its result is dropped; otherwise WndChildProc
  // would stop before the tail frees the data.
  const std::optional<LResult> result = WndHooks().runtime.preMessage(message);
  return message.message == WM_NCDESTROY ? std::nullopt : result;  // No action can prevent the end.
}

LResult WndChildProcTail(const MSG& message) {
  const LResult result = FinishMessage(message);
  if (message.message == WM_NCDESTROY) WndFreeItemData(message.hwnd);
  return result;
}

LResult WndChildProc(const MSG& message, MessageHook live, MessageHook always) {
  if (const auto result = WndChildProcHead(message)) return *result;
  // Asked only after the head, which makes the data of a new window.
  if (WndData(message.hwnd).isLive()) {
    if (const auto result = live(message)) return *result;
  }
  if (const auto result = always(message)) return *result;
  return WndChildProcTail(message);
}

bool WndValidateInput(HWND item, const MSG& message, FocusRole role) {
  const bool isPress = message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN;
  bool& focusLost = Layer().focus.focusLost;
  // Cleared before the validation and read after it, so that only a focus loss in between counts.
  if (isPress) focusLost = false;

  const bool accepted = role == FocusRole::kField
                            ? WndSetFocusItem(item)
                            : WndValidateFocusItem(item, AfterValidation::kForgetOwner);
  // The validation can run actions that destroy the window, and then there is nothing left to
  // press.
  if (!accepted || !IsWindow(message.hwnd)) return false;

  // A message box has come and gone, and has taken the button-up with it.
  if (isPress && focusLost) {
    const Message release = message.message == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP;
    // Posted, not sent, so that it arrives after the button-down has been handled and completes
    // the click at the same point.
    PostMessage(message.hwnd, release, message.wParam, message.lParam);
  }
  return true;
}

bool WndRefusesInput(const MSG& message) {
  if (message.message != WM_SETFOCUS && message.message != WM_LBUTTONDOWN) return false;
  return !WndValidateInput(message.hwnd, message, FocusRole::kControl);
}

bool WndNeeds3dBorder(HWND child) {
  if (!WndTestFormFlag(GetParent(child), FormFlag::k3dLook)) return false;
  switch (WndGetItemType(child)) {
    case ItemType::kDataField:
    case ItemType::kMultilineField: return WndData(child).field.hasBorder;
    case ItemType::kChildTable:
    case ItemType::kListBox:
    case ItemType::kComboBox:
    case ItemType::kSpinField: return true;
    case ItemType::kCustomControl: return WndData(child).custom.etched;
    default: return false;
  }
}

void WndForwardFrameMessage(const MSG& message) {
  constexpr uint16_t kKeepsPlace = SWP_NOMOVE | SWP_NOSIZE;
  const HWND child = message.hwnd;
  if (message.message == WM_NCPAINT || message.message == WM_PAINT) {
    if (WndNeeds3dBorder(child)) Draw3dBorder(child);
  } else if (message.message == WM_WINDOWPOSCHANGING || message.message == WM_WINDOWPOSCHANGED) {
    const auto* change = message.lParam.Get<const WINDOWPOS>();
    // A change that only reorders windows has both flags set and leaves the border alone. With
    // SWP_NOMOVE alone the size may change, so the border is erased; hiding erases it whatever the
    // other flags are.
    const bool leavesTrace = change && ((change->flags & kKeepsPlace) != kKeepsPlace ||
                                        (change->flags & SWP_HIDEWINDOW));
    if (leavesTrace && WndNeeds3dBorder(child)) Erase3dBorder(child);
  }
}

}  // namespace parlotte
