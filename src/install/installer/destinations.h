// Where an INF may put files: inside the directories of the installation and the Windows
// directory, under names that the file system takes. The INF's names are judged by where they
// resolve, so that no "..", drive or host path leads a file elsewhere. A directory on the host,
// outside the drives of the home, counts only when the user typed it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "install/installer/copy_engine.h"

namespace parlotte {

// kCopyDone when the INF may write into the directory, else the copy error that refuses it. A
// directory that a macro gave must stay inside the macro's directory. A directory on a drive that
// does not exist passes, for the copy to report as it tries to make it.
int WsCheckDestination(const InstallDirectories& directories, std::string_view directory,
                       const std::optional<std::string>& macroDirectory = std::nullopt);

// The same for the file that a name gives in a directory, which the name must not leave.
int WsCheckDestinationFile(const InstallDirectories& directories, std::string_view directory,
                           std::string_view name);

}  // namespace parlotte
