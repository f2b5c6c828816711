// The program, from start-up to shut-down, in a window session that the caller has opened.
#pragma once

#include <span>
#include <string>

namespace parlotte {

// Takes the words after the program's name, in code page 1252, and gives the exit code.
int RunParlotte(std::span<const std::string> arguments);

}  // namespace parlotte
