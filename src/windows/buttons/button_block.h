// The state of the buttons that the layer draws itself: every option button, and a push button once
// it has a picture or colours of its own.
#pragma once

#include <cstdint>

#include "platform/user/message_value.h"

namespace parlotte {

// wParam: whether to repaint; lParam: the kButton flags.
inline constexpr Message kMsgSetButtonFlags = 1605;
// Answers the kind and the flags together.
inline constexpr Message kMsgGetButtonFlags = 1606;

inline constexpr uint32_t kButtonKindMask = 0x00F;
inline constexpr uint32_t kButtonStyleMask = 0x3F0;  // The bits that "Button Style:" governs.
inline constexpr uint32_t kButtonActsOnPress = 0x040;
inline constexpr uint32_t kButtonThinBevel = 0x080;
inline constexpr uint32_t kButtonThickBevel = 0x100;
inline constexpr uint32_t kButtonNoFocusRect = 0x200;
inline constexpr uint32_t kButtonOwnColors = 0x400;

struct ButtonBlock {
  // The BS_ style that it stands for: BS_PUSHBUTTON or BS_DEFPUSHBUTTON for a push button,
  // BS_CHECKBOX or BS_RADIOBUTTON for an option button.
  uint16_t kind = 0;
  bool checked = false;
  uint32_t flags = 0;
};

// Null for a button that has none.
ButtonBlock* WndGetButtonBlock(HWND button);
// Gives a button its block if it has none, which makes it owner-drawn. Null for a stale handle.
ButtonBlock* WndEnsureButtonBlock(HWND button);

uint32_t WndGetButtonFlags(HWND button);
void WndSetButtonFlags(HWND button, uint32_t flags, bool repaint);

}  // namespace parlotte
