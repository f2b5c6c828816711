// Push buttons, option buttons, radio buttons, check boxes and group boxes.
#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/buttons/button_block.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/layer_state.h"
#include "windows/pictures/picture_window.h"
#include "windows/procs/child_frame.h"
#include "windows/procs/procedures.h"

namespace parlotte {
namespace {

bool IsOnToolBar(HWND button) { return WndGetItemType(GetParent(button)) == ItemType::kToolBar; }

// A tool bar's button is pressed without taking the focus from the form.
LResult PressToolButton(const MSG& message) {
  // The mark stands for the whole press, including the SetFocus below that gives the focus back.
  // HandleToolButtonMessage checks it and answers the button's own focus messages with 0, so the
  // press raises no focus events and the base procedure does not hear of them.
  const ScopedValue pressed(Layer().focus.pressedToolButton, message.hwnd);
  const HWND focus = GetFocus();
  const LResult result = WndCallBaseProc(message);
  // The old focus window may be gone by now, or there may have been none; then nothing is
  // restored.
  if (IsWindow(focus)) SetFocus(focus);
  return result;
}

std::optional<LResult> HandleToolButtonMessage(const MSG& message) {
  switch (message.message) {
    case WM_LBUTTONDOWN: return PressToolButton(message);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (Layer().focus.pressedToolButton == message.hwnd) return 0;
      break;
    case BM_SETSTYLE:
      if (message.wParam != BS_DEFPUSHBUTTON) return 0;
      break;
    default: break;
  }
  return std::nullopt;
}

// What push buttons and option buttons do in run mode.
std::optional<LResult> HandlePressableMessage(const MSG& message) {
  const HWND button = message.hwnd;
  if (message.message == WM_LBUTTONDBLCLK && (WndGetButtonBlock(button) || IsOnToolBar(button))) {
    // The second of two quick presses arrives as a double-click and is run again as a button-down,
    // so that it is validated and pressed like the first. That run ends in a result: 0 if the
    // input is refused, otherwise what the base procedure gave.
    return HandlePressableMessage({button, WM_LBUTTONDOWN, message.wParam, message.lParam})
        .value_or(LResult{});
  }
  // This comes before WndRefusesInput, so pressing a tool bar's button does not validate the field
  // that has the focus.
  if (IsOnToolBar(button)) return HandleToolButtonMessage(message);
  // Dropped before the validation below, so that a hidden button cannot set it off.
  if (message.message == WM_SETFOCUS && !(GetWindowStyle(button) & WS_VISIBLE)) return 0;
  if (WndRefusesInput(message)) return 0;
  // The tail is called here and not left to WndChildProc, because a double-click that was turned
  // into a button-down has to reach the base procedure as one. With no result here, the second
  // press would be lost.
  if (message.message == WM_LBUTTONDOWN) return WndChildProcTail(message);
  return std::nullopt;
}

// The messages for a button's flags and for its picture.
std::optional<LResult> HandleFaceMessage(const MSG& message) {
  const HWND button = message.hwnd;
  if (message.message == kMsgSetButtonFlags) {
    WndSetButtonFlags(button, message.lParam.bits(), message.wParam);
    return true;
  }
  if (message.message == kMsgGetButtonFlags) {
    const ButtonBlock* block = WndGetButtonBlock(button);
    // Without a block there are no flags to add, and the kind comes from the window style alone.
    return block ? block->kind | block->flags : GetWindowStyle(button) & kButtonKindMask;
  }
  return WndPictureMessage(message);
}

// An owner-drawn push button has to play its part in the dialog manager's game by itself.
std::optional<LResult> HandlePushButtonMessage(const MSG& message) {
  ButtonBlock* block = WndGetButtonBlock(message.hwnd);
  if (block && message.message == WM_GETDLGCODE) {
    // The answer comes from the block, because BS_OWNERDRAW takes up the style bits that would
    // otherwise say whether this is the default button.
    return DLGC_BUTTON |
           (block->kind == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  }
  if (block && message.message == BM_SETSTYLE) {
    // The new kind goes into the block and the message ends here. The base class would write it
    // over the owner-draw style.
    block->kind = message.wParam & kButtonKindMask;
    if (message.lParam) InvalidateRect(message.hwnd);
    return 0;
  }
  return HandleFaceMessage(message);
}

bool IsPressOrSpace(const MSG& message) {
  return message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONDBLCLK ||
         (message.message == WM_KEYDOWN && message.wParam == VK_SPACE);
}

// A button of a palette does not wait for the button-up.
LResult ClickAtOnce(HWND button) {
  // Taking the focus can run a validation that refuses it or an action that moves it on; then
  // there is no click. The quiet mark keeps FocusOptionButton from sending BN_CLICKED for this
  // focus change, which would make two clicks of one press.
  if (!IsOnToolBar(button)) {
    const ScopedValue quiet(Layer().focus.quietButton, button);
    SetFocus(button);
    if (GetFocus() != button) return 0;
  }
  if (WndRadioNeedsClick(button)) NotifyParent(button, BN_CLICKED);
  return 0;
}

// Like a radio button, it is switched on when the keyboard brings the focus to it.
LResult FocusOptionButton(const MSG& message) {
  const HWND button = message.hwnd;
  // Read before the tail runs, while the button class still has BST_DONTCLICK set for the focus
  // change of a mouse press. Such a press clicks when the button is released, so a click here
  // would be one too many.
  const bool byMouse = (SendMessage(button, BM_GETSTATE).low() & BST_DONTCLICK) ||
                       Layer().focus.quietButton == button;
  const LResult result = WndChildProcTail(message);
  // The focus is asked for again because an action run by the tail may have moved it elsewhere.
  if (!byMouse && GetFocus() == button && WndIsRadioLike(button)) NotifyParent(button, BN_CLICKED);
  return result;
}

void SkipDrawingIfClicked(HWND button, POINT releasedAt) {
  // This has to run before the base procedure gets the button-up, which clears BST_PUSHED. On a
  // button 100 wide and 20 high, a release at (50, 10) can count as a click, but one at (50, 30)
  // cannot.
  const bool clicked = (SendMessage(button, BM_GETSTATE).low() & BST_PUSHED) &&
                       GetClientRect(button).Contains(releasedAt);
  if (clicked && WndRadioNeedsClick(button)) Layer().undrawnButton = button;
}

std::optional<LResult> HandleLiveOptionMessage(const MSG& message) {
  const HWND button = message.hwnd;
  // Tested first, because HandlePressableMessage would pass the button-down to the base procedure,
  // which then waits for the release.
  if ((WndGetButtonFlags(button) & kButtonActsOnPress) && IsPressOrSpace(message)) {
    return ClickAtOnce(button);
  }
  if (const auto result = HandlePressableMessage(message)) return result;
  if (message.message == WM_SETFOCUS) return FocusOptionButton(message);
  if (message.message == WM_LBUTTONUP) SkipDrawingIfClicked(button, message.lParam.point());
  return std::nullopt;
}

std::optional<LResult> HandleOptionMessage(const MSG& message) {
  ButtonBlock* block = WndEnsureButtonBlock(message.hwnd);
  if (!block) return std::nullopt;
  switch (message.message) {
    case BM_GETCHECK: return block->checked;
    case BM_SETCHECK:
      // Compared before the new value is stored, so that setting the same state again paints
      // nothing. Any wParam other than 0 counts as checked: 2 on a checked button changes nothing.
      if (block->checked != (message.wParam != 0)) InvalidateRect(message.hwnd, {}, false);
      block->checked = message.wParam != 0;
      if (block->kind == BS_RADIOBUTTON) {
        // Only a checked radio button is a tab stop, so that Tab enters a group at its chosen
        // button. Other kinds keep their style.
        const uint32_t style = GetWindowStyle(message.hwnd) & ~WS_TABSTOP;
        SetWindowStyle(message.hwnd, block->checked ? style | WS_TABSTOP : style);
      }
      return 0;
    case BM_GETSTATE: {
      const uint16_t checked = block->checked ? BST_CHECKED : BST_UNCHECKED;
      // The base procedure supplies the pushed and focus bits; the check mark is known only to the
      // block.
      return WndChildProcTail(message).low() | checked;
    }
    case WM_GETDLGCODE: return DLGC_BUTTON | (block->kind == BS_CHECKBOX ? 0 : DLGC_RADIOBUTTON);
    default: return HandleFaceMessage(message);
  }
}

// A radio button clicks itself when it gets the focus, as it would again when a message box of the
// validation closed. So it lets go of the focus until the validation is over.
bool TakeFocusAfterValidation(HWND button) {
  if (!WndFocusOwnerNeedsValidation()) {
    WndClearFocusOwner();
    return true;
  }
  // Letting go of the focus and taking it back both send messages to this button. While it is
  // marked quiet, HandleCheckButtonMessage answers them with 0, so only the WM_SETFOCUS that is
  // being handled now goes on to the tail, once this returns true.
  const ScopedValue quiet(Layer().focus.quietButton, button);
  SetFocus({});
  if (!WndValidateFocusItem(button, AfterValidation::kForgetOwner)) return false;
  SetFocus(button);
  return GetFocus() == button;
}

std::optional<LResult> HandleCheckButtonMessage(const MSG& message) {
  const HWND button = message.hwnd;
  const bool quiet = Layer().focus.quietButton == button;
  switch (message.message) {
    case WM_SETFOCUS:
      if (quiet || !TakeFocusAfterValidation(button)) return 0;
      break;
    case WM_KILLFOCUS:
      if (quiet) return 0;
      break;
    case WM_LBUTTONDOWN:
      if (WndRefusesInput(message)) return 0;
      break;
    case WM_KEYDOWN:
      // For a check box, plus and minus on the number pad tell the parent of a click. The key
      // still goes on to the tail.
      if ((message.wParam == VK_ADD || message.wParam == VK_SUBTRACT) && !WndIsRadioLike(button)) {
        NotifyParent(button, BN_CLICKED);
      }
      break;
    default: break;
  }
  return std::nullopt;
}

std::optional<LResult> RefuseFocus(const MSG& message) {
  if (message.message == WM_SETFOCUS) return 0;
  return std::nullopt;
}

}  // namespace

LResult WNDPROCPUSHBUTTON(HWND button, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({button, message, wParam, lParam}, HandlePressableMessage,
                      HandlePushButtonMessage);
}

LResult WndOptionButtonProc(HWND button, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({button, message, wParam, lParam}, HandleLiveOptionMessage,
                      HandleOptionMessage);
}

LResult WndCheckButtonProc(HWND button, Message message, WParam wParam, LParam lParam) {
  // With no second hook, a check box or radio button in design mode goes from the head straight to
  // the tail.
  return WndChildProc({button, message, wParam, lParam}, HandleCheckButtonMessage);
}

LResult WNDPROCGROUPBOX(HWND group, Message message, WParam wParam, LParam lParam) {
  return WndChildProc({group, message, wParam, lParam}, RefuseFocus);
}

}  // namespace parlotte
