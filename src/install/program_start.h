// What both installation programs learn as they start: their arguments in the code page, and the
// file that they were started from. The current directory becomes the host's own.
#pragma once

#include <string>
#include <vector>

namespace parlotte {

struct ProgramStart {
  std::vector<std::string> arguments;
  std::string programFile;
};

ProgramStart StartInstallProgram(int argc, char** argv);

}  // namespace parlotte
