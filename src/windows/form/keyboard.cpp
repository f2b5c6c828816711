/*
 * Turns keyboard messages into dialog actions for item windows. Messages other than characters go
 * straight to IsDialogMessage; a character is first looked up as a mnemonic in the form, then in
 * the tool bars. The window found handles the key through its labels, which have no window that
 * IsDialogMessage could find, and otherwise through IsDialogMessage. A result of false leaves the
 * message to be dispatched as usual.
 */
#include "windows/form/keyboard.h"

#include <algorithm>

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "windows/focus.h"
#include "windows/form/windowless.h"
#include "windows/identity.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

constexpr uint16_t kWantsCharacters = DLGC_WANTCHARS | DLGC_WANTALLKEYS;
constexpr uint16_t kPushButtonCodes = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

bool Holds(HWND container, HWND window) {
  return container == window || IsChild(container, window);
}

uint16_t DialogCode(HWND control) { return SendMessage(control, WM_GETDLGCODE).low(); }

bool LabelAnswers(const WindowlessItem& item, char key) {
  return item.isText() && item.isVisible() && item.isEnabled() && TextHasMnemonic(item.text, key);
}

// Any "&" of its text counts, since a literal "&&" may come before the one that marks the key.
bool ControlAnswers(HWND control, char key) {
  // A control that wants characters is left out, since its text is input in which an "&" marks no
  // key.
  return IsWindowVisible(control) && IsWindowEnabled(control) &&
         !(DialogCode(control) & DLGC_WANTCHARS) &&
         ToUpper(GetWindowText(control)).find(std::string{'&', ToUpper(key)}) != std::string::npos;
}

bool WndHasMnemonic(HWND form, char key) {
  // This also turns away a null window, so a tool bar that does not exist can be passed in.
  if (!IsWindowVisible(form) || !IsWindowEnabled(form)) return false;
  return std::ranges::any_of(WndWindowlessItems(form),
                             [key](const auto& item) { return LabelAnswers(item, key); }) ||
         std::ranges::any_of(ChildWindows(form),
                             [key](HWND child) { return ControlAnswers(child, key); });
}

// The form, the tool bar of its frame, or that of the MDI window: the first to have the mnemonic.
HWND WndFindMnemonicOwner(HWND focus, char key) {
  HWND window = focus;
  while (window && !WndIsTopLevelType(WndGetItemType(window))) window = GetParent(window);
  const bool isMdi = WndGetItemType(window) == ItemType::kMdiWindow;
  const HWND mdiWindow = isMdi ? window : WndFindMdiFrame(window);
  const HWND form = WndInnerWindow(isMdi ? WndGetActiveMdiChild(window) : window);

  if (WndIsFormClass(form) && WndHasMnemonic(form, key)) return form;
  if (WndHasMnemonic(WndGetToolBar(form), key)) return WndGetToolBar(form);
  // The MDI window's tool bar answers only if the focus is inside that window, not if it is in a
  // separate window that merely belongs to it.
  const bool inMdiWindow = Holds(mdiWindow, focus);
  if (inMdiWindow && WndHasMnemonic(WndGetToolBar(mdiWindow), key)) return WndGetToolBar(mdiWindow);
  return {};
}

// The position of the child that is or holds `window`.
std::optional<size_t> IndexAmong(const std::vector<HWND>& children, HWND window) {
  // The focus may be in a window inside a child, so the child that contains it counts as well.
  const auto found = std::ranges::find_if(children, [=](HWND c) { return Holds(c, window); });
  if (found == children.end()) return std::nullopt;
  return found - children.begin();
}

// Of the labels with the mnemonic, the first after the focus counts, or else the first of all. It
// leads to its control or, if that cannot take the focus, to the next one that can.
HWND FindLabelledControl(HWND form, HWND focus, char key) {
  const std::vector<HWND> children = ChildWindows(form);
  const std::optional<size_t> focusIndex = IndexAmong(children, focus);
  std::optional<size_t> chosen;
  for (const WindowlessItem& label : WndWindowlessItems(form)) {
    if (!LabelAnswers(label, key)) continue;
    // A label without a control among the children counts as leading to the first child.
    const size_t index = IndexAmong(children, label.labelled).value_or(0);
    // Pressing the key again moves on through labels that share it. With labels for children 1 and
    // 3, focus on 0 leads to 1, focus on 1 leads to 3, and focus on 3 finds nothing later and goes
    // back to 1.
    const bool afterFocus = !focusIndex || index > *focusIndex;
    if (afterFocus || !chosen || index < *chosen) chosen = index;
    if (afterFocus) break;
  }
  if (!chosen) return {};

  for (size_t step = 0; step < children.size(); ++step) {
    // The search wraps round at the end, so each child is tried once.
    const HWND child = children[(*chosen + step) % children.size()];
    if (WndIsTabStop(child)) return child;
  }
  return {};
}

void WndFocusTabItem(HWND control) {
  if (DialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MakeLong(0, 0xFFFE));
  SetFocus(control);
}

void ActivateControl(HWND control) {
  const uint16_t code = DialogCode(control);
  // Push buttons have to be tested first, because they report DLGC_BUTTON too. They are clicked by
  // a notification to the parent and do not get the focus here.
  if (code & kPushButtonCodes) {
    SendMessage(control, BM_SETSTATE, true);
    SendMessage(control, BM_SETSTATE, false);
    NotifyParent(control, BN_CLICKED);
  } else if (code & DLGC_BUTTON) {
    WndSetButtonCheck(control, Check::kOn);
  } else {
    WndFocusTabItem(control);
  }
}

bool WndWindowlessMnemonic(HWND form, MSG message) {
  const HWND target = FindLabelledControl(form, message.hwnd, static_cast<char>(message.wParam));
  if (!target) return false;
  // A message filter hook may take the key. It still counts as handled then, so it is not
  // dispatched as well.
  if (!CallMsgFilter(message, MSGF_DIALOGBOX)) ActivateControl(target);
  return true;
}

bool TranslateMnemonic(HWND form, MSG message) {
  // The focus may be outside the window that owns the mnemonic, for example when a tool bar
  // answers for a form. IsDialogMessage needs a message for a window inside its container, so the
  // first child stands in.
  if (!Holds(form, message.hwnd)) message.hwnd = GetWindow(form, GW_CHILD);
  if (!message.hwnd) return true;
  return WndWindowlessMnemonic(form, message) || IsDialogMessage(form, message);
}

// A tool bar's push buttons and option buttons act without keeping the focus.
bool TranslateToolBarMnemonic(HWND toolBar, const MSG& message) {
  const HWND focus = GetFocus();
  const bool handled = TranslateMnemonic(toolBar, message);
  const HWND taken = GetFocus();
  const bool isButton = WndIsPushButton(taken) || WndGetItemType(taken) == ItemType::kOptionButton;
  // The focus goes back only if a button of this tool bar took it; an edit field there keeps it.
  // The former owner may have been destroyed by the button's action.
  if (taken != focus && GetParent(taken) == toolBar && isButton && IsWindow(focus)) SetFocus(focus);
  return handled;
}

// A table window has no keyboard interface of its own, so its tool bar listens for it.
bool ListensTo(HWND container, HWND window) {
  if (Holds(container, window)) return true;
  if (WndGetItemType(container) != ItemType::kToolBar) return false;
  const HWND served = WndGetToolBarForm(container);
  return WndIsTableClass(served) && Holds(served, window);
}

}  // namespace

bool TextHasMnemonic(std::string_view text, char key) {
  const size_t mark = text.find('&');
  return mark != std::string_view::npos && mark + 1 < text.size() &&
         ToUpper(text[mark + 1]) == ToUpper(key);
}

bool WndTranslateFormKeys(HWND container, const MSG& message) {
  if (!WndIsItemWindow(container)) return false;
  if (message.message != WM_CHAR && message.message != WM_SYSCHAR) {
    return IsDialogMessage(container, message);
  }
  if (!ListensTo(container, message.hwnd)) return false;
  // Windows sends keys as WM_SYSCHAR also when no window has the focus. Without Alt held down,
  // such a key is not a mnemonic.
  if (message.message == WM_SYSCHAR && !GetFocus() && !IsKeyDown(VK_MENU)) return false;
  // A plain letter acts as a mnemonic only if the control has no use for it. The query carries the
  // message, so that the control can decide by the key.
  if (message.message == WM_CHAR &&
      SendMessage(message.hwnd, WM_GETDLGCODE, message.wParam, &message).low() & kWantsCharacters) {
    return false;
  }

  const char key = static_cast<char>(message.wParam);
  // A space is not looked up as a mnemonic and goes straight to IsDialogMessage.
  const HWND owner = key == ' ' ? HWND{} : WndFindMnemonicOwner(message.hwnd, key);
  if (!owner) return IsDialogMessage(container, message);
  if (WndGetItemType(owner) == ItemType::kToolBar) return TranslateToolBarMnemonic(owner, message);
  return TranslateMnemonic(owner, message);
}

}  // namespace parlotte
