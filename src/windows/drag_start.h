// Starting a drag by holding a press still, and the cursors that windows show.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

// Sees the mouse messages and WM_DESTROY of a live window, which is `item` or a part of it. Where
// the item's VEM_DragCanAutoStart agrees, a press is held back until it is clear whether it is a
// click or begins a drag. Gives a result for a message that it keeps.
std::optional<LResult> FedDragDetect(HWND item, const MSG& message);

// Sets the cursor for a live window: the drag cursors during a drag, else its own or its type's.
void FedSetWindowCursor(HWND window);

// The numbers are those of the CURSOR_ constants.
enum class CursorRole { kWindow = 1, kDropAllowed, kDropRefused };

// Gives a window a cursor for one role; a null one restores the standard. An `owned` cursor is
// destroyed when it is replaced or the window goes.
bool FedSetDragCursor(HWND window, CursorRole role, HCURSOR cursor, bool owned);

}  // namespace parlotte
