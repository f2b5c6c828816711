// Key messages, and the characters that they type.

#include "base/text.h"
#include "platform/user/input/activation.h"
#include "platform/user/input/input_queue.h"

namespace parlotte {
namespace user {
namespace {

constexpr char kDeleteCharacter = 0x7F;

constexpr bool IsLetterKey(WParam key) { return key >= 'A' && key <= 'Z'; }

// Letters give their place in the alphabet: A is 1 and Z is 26. A null character means that the
// key types nothing.
char ControlCharacter(WParam key) {
  if (IsLetterKey(key)) return static_cast<char>(key - 'A' + 1);
  if (key == VK_RETURN) return '\n';
  if (key == VK_BACK) return kDeleteCharacter;
  return key == VK_SPACE ? ' ' : '\0';
}

char CharacterOf(WParam key) {
  // Control is looked at first, so it overrides the host's character; together with Alt it types
  // nothing.
  if (IsKeyDown(VK_CONTROL)) return IsKeyDown(VK_MENU) ? '\0' : ControlCharacter(key);
  const auto* pressed = std::get_if<KeyChanged>(&GetState().input.lastTaken.event);
  // The host's character counts only if the input taken last is this same key. Otherwise, as for a
  // message that a program made up, the key's own code decides.
  if (pressed && pressed->key == key && pressed->character) return pressed->character;

  // These keys type their own codes, whatever the host's keyboard says.
  const char own = static_cast<char>(key);
  if (IsLetterKey(key)) return IsKeyDown(VK_SHIFT) ? own : ToLower(own);
  const bool typesOwn = (key >= '0' && key <= '9') || key == VK_SPACE || key == VK_RETURN ||
                        key == VK_TAB || key == VK_BACK || key == VK_ESCAPE;
  return typesOwn ? own : '\0';
}

}  // namespace

MSG KeyMessage(const QueuedInput& input, const KeyChanged& key) {
  // Without a focus the active window gets the key, and then as a system key.
  const HWND window = GetFocus() ? GetFocus() : GetActiveWindow();
  // An empty message has no window, which makes FetchKey drop the key.
  if (!PassesSystemModal(window)) return {};

  const bool isAltDown = input.keys.Get(VK_MENU).isDown;
  // Alt's own key is named because on its release `input.keys` already shows it up. Alt+F is a
  // system key, but Ctrl+Alt+F is an ordinary one.
  const bool involvesAlt = (isAltDown || key.key == VK_MENU) && !input.keys.Get(VK_CONTROL).isDown;
  const bool isSystemKey = involvesAlt || key.key == VK_F10 || !GetFocus();
  const Message message = key.isDown ? (isSystemKey ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                     : (isSystemKey ? WM_SYSKEYUP : WM_KEYUP);
  const uint16_t flags =
      (isAltDown ? KF_ALTDOWN : 0) | (input.isRepeat ? KF_REPEAT : 0) | (key.isDown ? 0 : KF_UP);
  return {window, message, key.key, MakeLong(1, flags), input.time, input.pointer};
}

}  // namespace user

bool TranslateMessage(const MSG& message) {
  // The result tells that this was a key message, not that a character was posted.
  if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) return true;
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  if (const char character = user::CharacterOf(message.wParam)) {
    // The cast to uint8_t keeps characters above 0x7F from being sign-extended: 0xE9 arrives as
    // 0x00E9, not 0xFFE9.
    PostMessage(message.hwnd, message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR,
                static_cast<uint8_t>(character), message.lParam);
  }
  return true;
}

}  // namespace parlotte
