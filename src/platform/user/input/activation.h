// What the window system's own code needs of activation and focus.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

// Children, even those of the desktop, and menus never become the active window.
bool CanBeActive(const Window& window);

// `how` is WA_ACTIVE or WA_CLICKACTIVE. A null window leaves none active.
void Activate(HWND window, WParam how);
// Passes activation from the active window to its owner, or else to the uppermost that can take it.
void ActivateAnother();
// Takes activation, focus and capture from a window that is going out of sight.
void GiveUpInput(const Window& window);

// Whether the system-modal window, if there is one, lets this window have input.
bool PassesSystemModal(HWND window);

}  // namespace parlotte::user
