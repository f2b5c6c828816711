// The multiple document interface: a frame holds a window of class "MDIClient", which holds the
// documents' windows and answers the WM_MDI* messages.
#pragma once

#include <string_view>

#include "platform/user/window.h"

namespace parlotte {

// The client's style: children get exactly the style that they ask for.
inline constexpr uint32_t MDIS_ALLCHILDSTYLES = 0x0001;

inline constexpr WParam MDITILE_VERTICAL = 0x0000;
inline constexpr WParam MDITILE_HORIZONTAL = 0x0001;
inline constexpr WParam MDITILE_SKIPDISABLED = 0x0002;

// The `param` of the client.
struct CLIENTCREATESTRUCT {
  HMENU hWindowMenu{};  // The popup that lists the children.
  uint16_t idFirstChild = 0;
};

// WM_MDICREATE's record, which is also the `param` of the child.
struct MDICREATESTRUCT {
  std::string_view className{};
  std::string_view title{};
  uint32_t style = 0;
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int cx = CW_USEDEFAULT;
  int cy = CW_USEDEFAULT;
  LParam lParam{};
};

LResult DefFrameProc(HWND frame, HWND client, Message message, WParam wParam, LParam lParam);
LResult DefMDIChildProc(HWND child, Message message, WParam wParam, LParam lParam);

// Turns Ctrl+F4, Ctrl+F6 and Ctrl+Tab into system commands for the active child.
bool TranslateMDISysAccel(HWND client, const MSG& message);

}  // namespace parlotte
