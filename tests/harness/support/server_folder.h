// The folder that a throwaway server keeps its data, socket and log in.
#pragma once

#include <string>
#include <string_view>

namespace parlotte {

// An empty folder that anyone may write to, since servers refuse to run as root: in the temporary
// directory, or in the system's shared one when the server's user cannot reach that.
std::string MakeServerFolder(std::string_view prefix);

// Runs a shell command in the folder, as nobody when we are root, with its output in "log".
bool RunInServerFolder(const std::string& folder, const std::string& command);

}  // namespace parlotte
