// Writing the place of a design window into its item, in form units. A value that would show at the
// same pixel is left as it is.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// Writes nothing for a window that is minimised or maximised.
void DesignGeometryWriteBack(HWND window);

// At the WM_SIZE of a top-level window or MDI child: its "Initial State:", and then its place.
void FedWriteWindowState(HWND window, WParam sizeKind);

// After the edge or the title of a table's column has been dragged.
void FedWriteColumnWidth(HWND column);
void FedWriteColumnPlace(HWND column);

}  // namespace parlotte
