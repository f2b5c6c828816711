// The panel that fills the main window: the application's windows, and the title, place and icon
// of the one being edited.
#pragma once

#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

bool EdcCreatePanel(HWND mainWindow);
// Lists the windows anew and shows the edited one.
void EdcRefreshPanel();
// Another window is being edited: it is selected in the list as it stands.
void EdcPanelShowEditedWindow();
// The field of the panel that edits an attribute of the edited window; null if none shows it.
HWND EdcPanelFieldOf(ItemType attribute);

}  // namespace parlotte
