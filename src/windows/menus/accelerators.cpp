// The keys of a running application's menus and push buttons.
#include <algorithm>

#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "windows/app_state.h"
#include "windows/focus.h"
#include "windows/form/keyboard.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/menus/menu_map.h"
#include "windows/menus/menus.h"
#include "windows/messaging.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// An accelerator's code is its virtual key plus one of these.
constexpr uint16_t kWithShift = 0x1000;
constexpr uint16_t kWithControl = 0x1100;
constexpr uint16_t kWithAlt = 0x1200;
constexpr uint16_t kWithShiftAndControl = 0x1300;

// Covers Control and Shift only. Alt arrives with WM_SYSKEYDOWN, which AcceleratorCode deals with
// before it asks here.
uint16_t Modifiers() {
  if (IsKeyDown(VK_CONTROL)) return IsKeyDown(VK_SHIFT) ? kWithShiftAndControl : kWithControl;
  return IsKeyDown(VK_SHIFT) ? kWithShift : 0;
}

// Nothing for a key that cannot be an accelerator.
std::optional<uint16_t> AcceleratorCode(const MSG& message) {
  const uint16_t key = message.wParam;
  // With Alt held, Backspace alone gives a code: 0x1200 + 0x08 = 0x1208. A WM_SYSKEYDOWN without
  // Alt, as F10 sends, goes on to the ordinary rules below.
  if (message.message == WM_SYSKEYDOWN && IsKeyDown(VK_MENU)) {
    return key == VK_BACK ? std::optional<uint16_t>(kWithAlt + key) : std::nullopt;
  }
  const uint16_t modifiers = Modifiers();
  const bool isLetter = key >= 'A' && key <= 'Z';
  const bool isCommandKey = key == VK_RETURN || key == VK_INSERT || key == VK_DELETE ||
                            key == VK_ADD || key == VK_SUBTRACT || (key >= VK_F1 && key <= VK_F12);
  // Command keys count with or without a modifier, letters only with one, and Escape only without.
  // So Control+S gives 0x1100 + 0x53 = 0x1153 and plain F5 gives 0x74, while a plain S gives
  // nothing and stays ordinary typing.
  const bool accepted = isCommandKey || (modifiers ? isLetter : key == VK_ESCAPE);
  return accepted ? std::optional<uint16_t>(modifiers + key) : std::nullopt;
}

// Deals with Enter before menus and buttons can claim it. Where Enter acts as Tab, the key is
// posted again as VK_TAB, even from a multiline field; Control+Enter still puts a line break
// there. In other fields the result is false, so Enter can go on to a menu line or the default
// button.
bool TranslateEnter(const MSG& message, uint16_t code) {
  if (code == VK_RETURN && WndAppState().enterIsTab) {
    return PostMessage(message.hwnd, message.message, VK_TAB, message.lParam);
  }
  if (code != VK_RETURN && code != kWithControl + VK_RETURN) return false;
  if (WndGetItemType(message.hwnd) != ItemType::kMultilineField) return false;
  SendMessage(message.hwnd, WM_CHAR, '\n', message.lParam);
  return true;
}

bool RunMenuAccelerator(HWND window, uint16_t code) {
  const auto* maps = WindowAttachment<MenuMaps>(window);
  if (!maps) return false;
  // The first line built with this key wins. Bindings of popups keep an accelerator of 0, which no
  // accepted key produces, so they cannot match here.
  const auto found = std::ranges::find(maps->bar, code, &MenuBinding::accelerator);
  if (found == maps->bar.end()) return false;
  WndSendAppMessage(window, WM_COMMAND, found->id, MakeLong(0, Command::kFromAccelerator));
  return true;
}

// Enter goes to the button that has the default frame, which is the one with the focus if any has.
HWND FindButtonForKey(HWND form, uint16_t code) {
  HWND found{};
  if (!WndIsFormClass(form)) return found;
  for (HWND child : ChildWindows(form)) {
    if (WndGetItemType(child) != ItemType::kPushbutton) continue;
    // A default button ends the search at once, even if an earlier button has Enter as its own
    // key. That earlier button is used only when no default one turns up.
    if (code == VK_RETURN && (SendMessage(child, WM_GETDLGCODE).low() & DLGC_DEFPUSHBUTTON))
      return child;
    if (!found && ItemAttributes::Of(child).Choice(ItemType::kButtonAccelerator) == code)
      found = child;
  }
  return found;
}

bool RunButtonAccelerator(HWND window, uint16_t code) {
  // An active MDI child takes the place of the MDI window as the form to search. Its tool bar
  // comes next and the MDI window's own tool bar last, so the child's buttons win when both use
  // the same key.
  const HWND mdiChild = WndInnerWindow(WndGetActiveMdiChild(window));
  for (HWND form : {mdiChild ? mdiChild : window, WndGetToolBar(mdiChild), WndGetToolBar(window)}) {
    const HWND button = FindButtonForKey(form, code);
    if (!button) continue;
    // The key counts as used even if the button is disabled or the validation refuses, so it does
    // not go on to a button of the next form. The click is raised only after the field being left
    // has passed its validation.
    if (IsWindowEnabled(button) && WndValidateFocusItem(button, AfterValidation::kKeepOwner)) {
      WndRaiseItemEvent(button, VEM_Click);
    }
    return true;
  }
  return false;
}

// Enter and Escape then close the list.
bool HasDroppedList(HWND focus) {
  // The focus may be in the edit part of a combo box, whose parent then has the list.
  return WndComboDropHeight(focus) > 0 || WndComboDropHeight(GetParent(focus)) > 0;
}

}  // namespace

bool WndTranslateMenuAccel(const MSG& message) {
  const HWND window = WndInnerWindow(GetActiveWindow());
  if (!WndData(window).isLive()) return false;
  // The MDI system keys, such as Control+F4, go first, so a menu line with the same key does not
  // get them.
  if (WndGetItemType(window) == ItemType::kMdiWindow &&
      TranslateMDISysAccel(WndGetClientChild(window), message)) {
    return true;
  }
  const std::optional<uint16_t> code = AcceleratorCode(message);
  if (!code || HasDroppedList(message.hwnd)) return false;
  // The order decides who gets a key that several could use: the field with the focus, then the
  // menu bar, then the buttons. Each step runs only if the one before it returned false.
  return TranslateEnter(message, *code) || RunMenuAccelerator(window, *code) ||
         RunButtonAccelerator(window, *code);
}

bool WndMenuMnemonic(const MSG& message) {
  const HWND active = GetActiveWindow();
  if (!WndData(active).isLive()) return false;
  const HMENU bar = GetMenu(active);
  for (int position = 0; position < GetMenuItemCount(bar); ++position) {
    if (!TextHasMnemonic(GetMenuString(bar, position, MF_BYPOSITION),
                         static_cast<char>(message.wParam)))
      continue;
    // The loop only makes sure that some entry of the bar answers to the letter. Opening the menu
    // is left to the default handling of WM_SYSCHAR, and a letter that no entry has is left
    // unused.
    DefWindowProc(active, WM_SYSCHAR, message.wParam, message.lParam);
    return true;
  }
  return false;
}

}  // namespace parlotte
