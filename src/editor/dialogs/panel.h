// The panel that fills the main window: the application's windows, and the title, place and icon
// of the one being edited.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

bool EdcCreatePanel(HWND mainWindow);
void EdcRefreshPanel();

}  // namespace parlotte
