#include "windows/buttons/button_block.h"

#include "base/words.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"

namespace parlotte {

ButtonBlock* WndGetButtonBlock(HWND button) { return WindowAttachment<ButtonBlock>(button); }

ButtonBlock* WndEnsureButtonBlock(HWND button) {
  if (ButtonBlock* existing = WndGetButtonBlock(button)) return existing;
  const uint32_t style = GetWindowStyle(button);
  SetWindowStyle(button, (style & ~kButtonKindMask) | BS_OWNERDRAW);
  return AttachToWindow<ButtonBlock>(button, ButtonBlock{LowWord(style & kButtonKindMask)});
}

uint32_t WndGetButtonFlags(HWND button) {
  const ButtonBlock* block = WndGetButtonBlock(button);
  return block ? block->flags : 0;
}

void WndSetButtonFlags(HWND button, uint32_t flags, bool repaint) {
  flags &= ~kButtonKindMask;
  if (ButtonBlock* block = flags ? WndEnsureButtonBlock(button) : WndGetButtonBlock(button)) {
    block->flags = flags;
  }
  if (repaint) InvalidateRect(button);
}

}  // namespace parlotte
