// Opening and saving the application's file.
#pragma once

#include <cstdint>
#include <string_view>

namespace parlotte {

// Ends any run, and offers to save changes. False if the caller must not go on.
bool EdcQuerySave();

// These are false when the user chooses "Exit", which is offered whenever no application is open.
// A name that opens is taken without the dialog.
bool EditorFileOpen(std::string_view name = {}, uint32_t headerOffset = 0);
bool EdcRevertToFile();

// False if the file was not written, which has been reported; it is then as it was.
bool EdcFileSave();
bool EdcFileSaveAs();

}  // namespace parlotte
