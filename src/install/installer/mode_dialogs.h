// The first dialogs: how to install, and where to.
#pragma once

namespace parlotte {

// kCmdWithDefaults, kCmdWithOptions, kCmdDefaultsRemote, or 0 to leave.
int WsAskMode();
// IDOK with the directories (and for the options dialog the components) stored, IDCANCEL to go
// back to the first dialog.
int WsAskDirectories();
int WsAskOptions();

}  // namespace parlotte
