// What the mouse and the keys do on design windows.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

std::optional<LResult> FedFormDesignProc(const MSG& message);
std::optional<LResult> FedChildGesture(const MSG& message);

// Sets the cursor for a point of an item, in its client coordinates.
void FedSetItemCursor(HWND item, POINT point);

// For a right click or a double click.
void FedShowPropertyMenu(HWND window);

}  // namespace parlotte
