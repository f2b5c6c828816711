// Tells the application's windows how a drag is going.
#pragma once

#include "windows/hooks.h"

namespace parlotte {

void WndRtDragDrop(const DragReport& report);

}  // namespace parlotte
