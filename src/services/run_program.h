// Waiting for another program.
#pragma once

#include <optional>
#include <string_view>

namespace parlotte {

// Starts a program and waits for its end, with this program's windows disabled but painted. Gives
// its exit code, or nothing if it could not be started.
std::optional<int> AppRunProgramAndWait(std::string_view commandLine);

}  // namespace parlotte
