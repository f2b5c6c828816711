// The commands of the Search menu.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

void EdcOpenFindDialog();
void EdcOpenChangeDialog();
// Searches on from where the user is, and shows the match or says that there is none. A search
// asked for by the Find dialog tells of its end over the dialog.
void EdcRepeatFind(HWND dialog = {});

}  // namespace parlotte
