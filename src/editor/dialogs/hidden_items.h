// The Hidden Items dialog: lists the items of the edited window that are not visible, so that the
// user can get hold of them.
#pragma once

namespace parlotte {

void EdcOpenHiddenItemsDialog();
void EdcRefreshHiddenItems();

}  // namespace parlotte
