// The dialogs that offer the PATH edit of C:\AUTOEXEC.BAT: modify it, review it first, or save
// the new text to another file.
#pragma once

#include "install/installer/profile_edits.h"

namespace parlotte {

// 1 to go on with the installation, 0 to end it.
int WsOfferAutoexec(AutoexecEdit& edit);

}  // namespace parlotte
