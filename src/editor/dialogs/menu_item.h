// The Menu Item dialog: the text, place and accelerator of the current item, if that is in a menu.
#pragma once

#include "outline/handles.h"

namespace parlotte {

// Whether the item is one that this dialog edits.
bool EdcIsMenuEntry(HITEM item);

void EdcOpenMenuItemDialog();

// Closes the dialog when the current item is no entry of a menu.
void EdcRefreshMenuItemDialog();

}  // namespace parlotte
