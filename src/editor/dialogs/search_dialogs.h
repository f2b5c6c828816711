// The commands of the Search menu.
#pragma once

namespace parlotte {

void EdcOpenFindDialog();
void EdcOpenChangeDialog();
void EdcRepeatFind();

}  // namespace parlotte
