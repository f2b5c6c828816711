// The drag mode, in which a running application drags one window's contents onto another.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

struct DragPlace {
  HWND window{};
  POINT point{};  // In the window's client area.
};

// Starts a drag from an item window, while a mouse button is down.
bool WndDragBegin(HWND source, POINT point);
// False if no drag runs.
bool WndDragEnd();

// Nothing unless a drag runs.
std::optional<DragPlace> WndDragGetSource();
std::optional<DragPlace> WndDragGetTarget();
bool WndIsDragSource(HWND window);

// Whether letting go would drop; the cursor shows it.
bool WndDragCanDrop();
// False if no drag runs.
bool FedSetDropAllowed(bool allowed);

// For the procedure of a container: follows the mouse if the container has captured it for a drag.
std::optional<LResult> WndDragTrack(const MSG& message);

}  // namespace parlotte
