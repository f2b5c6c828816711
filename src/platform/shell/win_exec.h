// Starting a program by its command line, as the shell does: a program file that can be found, or
// one of the shell's own programs that this system carries in place of the one it lacks.
#pragma once

#include <string_view>

namespace parlotte {

// Whether the program started. The show command is the one a started window would take.
bool WinExec(std::string_view commandLine, int show);

}  // namespace parlotte
