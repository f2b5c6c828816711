// The built-ins that open, read and write files.
#pragma once

namespace parlotte {

// Closes the files that a run left open.
void FileCloseAll();

}  // namespace parlotte
