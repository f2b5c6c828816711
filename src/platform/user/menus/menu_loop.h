// The ways into the menu loop from a frame, and what the system menu allows.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

// For a press on the bar or the system box.
void OpenMenuByMouse(const Window& window, POINT screenPoint);
// For Alt with a mnemonic, a blank (the system menu), a hyphen (a child's) or nothing (0).
void OpenMenuByKey(const Window& window, char key);

// The window whose menu is open, if any.
HWND MenuOwner();
// While this holds, the owner gets every mouse message, with a screen point.
bool IsMenuTakingInput();

// Greys the commands that make no sense in the window's present state.
void PrepareSystemMenu(HWND window);
bool CanClose(HWND window);

}  // namespace parlotte::user
