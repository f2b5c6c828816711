// The keyboard interface of dialogs: tab order, groups, mnemonics and the default button.

#include "base/text.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/static.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/menus/menu_record.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace user {
namespace {

constexpr uint16_t kPushButtonCodes = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;
constexpr uint16_t kEndOfText = 0x7FFF;

// Looks at the control's own style bits: visible must be set and disabled clear. A hidden or
// disabled parent is not noticed.
bool IsUsable(HWND control) {
  return (GetWindowStyle(control) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

// The dialog's own child that is or contains a window, such as a combo box for its edit field.
HWND ControlAround(HWND dialog, HWND window) {
  // The dialog itself, a window outside it and an empty handle all give an empty handle.
  if (!IsChild(dialog, window)) return {};
  while (window && GetParent(window) != dialog) window = GetParent(window);
  return window;
}

// The controls in the order in which they are met going on from one of them, which comes last.
std::vector<HWND> GoingRound(std::vector<HWND> controls, HWND from, bool backwards) {
  // Reversing first lets one rotation serve both directions. From B in A B C D, forwards gives C D
  // A B and backwards A D C B. If the starting control is not in the list, the round begins at the
  // first control, or backwards at the last.
  if (backwards) std::ranges::reverse(controls);
  const auto start = std::ranges::find(controls, from);
  if (start != controls.end()) std::rotate(controls.begin(), start + 1, controls.end());
  return controls;
}

HWND FirstWhere(const std::vector<HWND>& controls, const std::function<bool(HWND)>& suits) {
  const auto found = std::ranges::find_if(controls, suits);
  return found != controls.end() ? *found : HWND{};
}

// Walks back to the nearest sibling with WS_GROUP, or to the first sibling, then collects onwards
// until the next one with WS_GROUP.
std::vector<HWND> GroupOf(HWND control) {
  const auto startsGroup = [](HWND each) { return GetWindowStyle(each) & WS_GROUP; };
  while (!startsGroup(control) && GetWindow(control, GW_HWNDPREV)) {
    control = GetWindow(control, GW_HWNDPREV);
  }
  std::vector<HWND> group;
  // The first control usually bears WS_GROUP itself, so the test for a new group has to let it
  // through.
  for (; control && (group.empty() || !startsGroup(control));
       control = GetWindow(control, GW_HWNDNEXT)) {
    group.push_back(control);
  }
  return group;
}

// A disabled button beeps and sends nothing. A missing one does not stop the command, so Enter and
// Escape also work in dialogs without such buttons.
void SendCommand(HWND dialog, uint16_t id) {
  const HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) return MessageBeep();
  SendMessage(dialog, WM_COMMAND, id, MakeLong(button, BN_CLICKED));
}

// Clicks a button by the keyboard, so that the button itself decides what a click does to it;
// KF_UP marks the release.
void PressSpace(HWND button) {
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 1);
  SendMessage(button, WM_KEYUP, VK_SPACE, MakeLong(1, KF_UP));
}

void MoveInGroup(HWND dialog, HWND control, bool backwards) {
  const HWND next = GetNextDlgGroupItem(dialog, control, backwards);
  // Nothing to do when the group has no other usable control, as GetNextDlgGroupItem then gives
  // back the one it started from.
  if (!next || next == ControlAround(dialog, control)) return;
  MoveDialogFocus(dialog, next);
  const bool checksItself = (DialogCode(next) & DLGC_RADIOBUTTON) &&
                            (GetWindowStyle(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
  // Arrows both focus and choose an automatic radio button. It is left alone if a focus handler
  // has sent the focus elsewhere, or if it is checked already, which spares the dialog a needless
  // click.
  if (checksItself && GetFocus() == next && !SendMessage(next, BM_GETCHECK)) PressSpace(next);
}

// True means that the key is used up; false lets IsDialogMessage translate and dispatch it as
// usual.
bool HandleKey(HWND dialog, const MSG& message, uint16_t code) {
  const HWND control = message.hwnd;
  switch (message.wParam) {
    case VK_TAB:
      if ((code & DLGC_WANTTAB) || IsKeyDown(VK_CONTROL)) return false;
      MoveDialogFocus(dialog, GetNextDlgTabItem(dialog, control, IsKeyDown(VK_SHIFT)));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveInGroup(dialog, control, message.wParam == VK_LEFT || message.wParam == VK_UP);
      return true;
    case VK_RETURN: {
      const LResult usual = SendMessage(dialog, DM_GETDEFID);
      // Enter stands for the focused push button first, then for the dialog's default button, and
      // for IDOK if there is neither.
      SendCommand(dialog, code & kPushButtonCodes       ? GetDlgCtrlID(control)
                          : usual.high() == DC_HASDEFID ? usual.low()
                                                        : uint16_t{IDOK});
      return true;
    }
    case VK_ESCAPE:
    case VK_CANCEL: SendCommand(dialog, IDCANCEL); return true;
    default: return false;
  }
}

bool HasMnemonic(HWND control, char key) {
  const uint16_t code = DialogCode(control);
  if (!IsUsable(control) || !(code & (DLGC_STATIC | DLGC_BUTTON))) return false;
  // Such a label shows its ampersands as they are, so they mark nothing. The bit is tested for
  // static controls alone, since the low style bits mean other things in other classes.
  if ((code & DLGC_STATIC) && (GetWindowStyle(control) & SS_NOPREFIX)) return false;
  return MnemonicOf(GetWindowText(control)) == ToUpper(key);
}

// A label's mnemonic leads to the control after it; a button's, unless it shares it, clicks it.
bool HandleMnemonic(HWND dialog, HWND focus, char key) {
  // The search starts after the focused control, so pressing a shared mnemonic again goes on to
  // the next control that has it.
  std::vector<HWND> marked = GoingRound(ChildWindows(dialog), ControlAround(dialog, focus), false);
  std::erase_if(marked, [&](HWND control) { return !key || !HasMnemonic(control, key); });
  if (marked.empty()) return false;

  const HWND control = marked.front();
  // The label cannot take the focus. It goes to the next usable control that is not static,
  // wrapping round at the end.
  if (DialogCode(control) & DLGC_STATIC) {
    const auto takesInput = [](HWND each) {
      return IsUsable(each) && !(DialogCode(each) & DLGC_STATIC);
    };
    MoveDialogFocus(dialog,
                    FirstWhere(GoingRound(ChildWindows(dialog), control, false), takesInput));
    return true;
  }
  MoveDialogFocus(dialog, control);
  // A button is clicked when no other control shares its mnemonic and it did get the focus.
  // Otherwise the key just moves there, and the user presses on or chooses.
  if (marked.size() == 1 && GetFocus() == control) PressSpace(control);
  return true;
}

bool HandleForDialog(HWND dialog, const MSG& message) {
  const char character = static_cast<char>(message.wParam);
  // Alt with a letter is tried as a mnemonic whatever the focused control wants, so it works from
  // within an edit control too.
  if (message.message == WM_SYSCHAR) {
    return (message.lParam.high() & KF_ALTDOWN) && HandleMnemonic(dialog, message.hwnd, character);
  }
  if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return false;
  // The control is shown the message itself, so its answer may depend on the key.
  const uint16_t code = DialogCode(message.hwnd, &message);
  if (code & DLGC_WANTALLKEYS) return false;
  if (message.message == WM_KEYDOWN) return HandleKey(dialog, message, code);
  // Without Alt a letter still works as a mnemonic, provided the focused control does not take
  // characters.
  return !(code & DLGC_WANTCHARS) && HandleMnemonic(dialog, message.hwnd, character);
}

}  // namespace

uint16_t DialogCode(HWND control, const MSG* message) {
  return SendMessage(control, WM_GETDLGCODE, message ? message->wParam : 0, message).low();
}

uint16_t DefaultButtonId(HWND dialog) {
  DialogState* state = EnsureWindowAttachment<DialogState>(dialog);
  if (!state) return 0;
  if (!state->defaultId) {
    // Until it is told another, a dialog keeps the button that was made as the default one.
    const HWND button = FirstWhere(ChildWindows(dialog), [&](HWND each) {
      // The button that was lent the border while focused reports itself as default, but taking it
      // here would make the loan permanent.
      return each != state->borrowedDefault && (DialogCode(each) & DLGC_DEFPUSHBUTTON);
    });
    if (button) state->defaultId = GetDlgCtrlID(button);
  }
  return state->defaultId.value_or(0);
}

void ShowDefaultButton(HWND dialog, HWND focused) {
  const LResult usual = SendMessage(dialog, DM_GETDEFID);
  // Asked by message rather than from the state, so that a dialog procedure can give its own
  // answer.
  HWND chosen = usual.high() == DC_HASDEFID ? GetDlgItem(dialog, usual.low()) : HWND{};
  if (DialogCode(focused) & kPushButtonCodes) chosen = focused;
  if (auto* state = WindowAttachment<DialogState>(dialog)) state->borrowedDefault = chosen;
  for (HWND button : ChildWindows(dialog)) {
    // Messages go just to buttons whose border is wrong: the chosen one if it looks plain, another
    // if it looks default. Buttons that are right already are not redrawn.
    if (DialogCode(button) & (button == chosen ? DLGC_UNDEFPUSHBUTTON : DLGC_DEFPUSHBUTTON)) {
      SendMessage(button, BM_SETSTYLE, button == chosen ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, true);
    }
  }
}

void MoveDialogFocus(HWND dialog, HWND control) {
  if (!control) return;
  // Selecting all the text lets the first key typed replace it.
  if (DialogCode(control) & DLGC_HASSETSEL)
    SendMessage(control, EM_SETSEL, 0, MakeLong(0, kEndOfText));
  SetFocus(control);
  // The focus is read again because a handler may have moved it on. For the edit field inside a
  // combo box, the combo box counts.
  ShowDefaultButton(dialog, ControlAround(dialog, GetFocus()));
}

}  // namespace user

// An empty `control` gives the first tab stop, or the last when going backwards. The starting
// control comes last in the round, so it is its own successor when it is the sole tab stop.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous) {
  control = user::ControlAround(dialog, control);
  const HWND next = user::FirstWhere(
      user::GoingRound(ChildWindows(dialog), control, previous),
      [](HWND each) { return user::IsUsable(each) && (GetWindowStyle(each) & WS_TABSTOP); });
  return next ? next : control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous) {
  control = user::ControlAround(dialog, control);
  // With no control to start from, the group of the dialog's first child is searched.
  const auto group = user::GroupOf(control ? control : GetWindow(dialog, GW_CHILD));
  const HWND next = user::FirstWhere(user::GoingRound(group, control, previous), [](HWND each) {
    return user::IsUsable(each) && !(user::DialogCode(each) & DLGC_STATIC);
  });
  return next ? next : control;
}

bool IsDialogMessage(HWND dialog, const MSG& original) {
  // Messages for windows outside the dialog are left to the caller.
  if (!IsWindow(dialog) || (original.hwnd != dialog && !IsChild(dialog, original.hwnd)))
    return false;
  MSG message = original;
  if (CallMsgFilter(message, MSGF_DIALOGBOX) || user::HandleForDialog(dialog, message)) return true;

  // Dispatching can move the focus as well, as a mouse click does, and the heavy border then has
  // to follow.
  const HWND focusBefore = GetFocus();
  TranslateMessage(message);
  DispatchMessage(message);
  if (GetFocus() != focusBefore && IsChild(dialog, GetFocus())) {
    user::ShowDefaultButton(dialog, user::ControlAround(dialog, GetFocus()));
  }
  // True even for a message that was merely dispatched, so the caller must not dispatch it a
  // second time.
  return true;
}

}  // namespace parlotte
