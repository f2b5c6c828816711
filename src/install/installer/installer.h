// Brenlow, the installer: from its command line through the dialogs, the copying, the edits of
// AUTOEXEC.BAT and the INI files, and the configuration programs, to the last message.
#pragma once

#include <span>
#include <string>

namespace parlotte {

// The whole program in a window session that the caller has opened. `programFile` is the
// installer's own file, which a temporary copy deletes at the end. Returns 1 when the
// installation ended normally (or the user left at the first dialog), 0 otherwise.
int WsRunInstall(std::span<const std::string> arguments, std::string programFile);

}  // namespace parlotte
