// The commands of the Resource menu. Each asks what it needs to know and reports its own failures.
#pragma once

namespace parlotte {

void EdcExportResources();

// False if it failed or was cancelled; the application may then be partly changed.
bool EdcImportResources();

void EdcEditStrings();

}  // namespace parlotte
