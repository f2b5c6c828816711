// Starting a configuration program and waiting, with messages dispatched, until it has ended.
#pragma once

#include <string_view>

namespace parlotte {

enum ExecCode : int {
  kExecRan = 0,  // Or the program's own exit code.
  kExecFileNotFound = 2,
  kExecPathNotFound = 3,
  kExecCannotStart = 31,
  kExecQuitWhileWaiting = 36,  // The quit message is posted again.
};

struct ExecResult {
  bool started = false;
  int code = kExecRan;
};

// The program starts in the current directory, from the words of the command line.
ExecResult WsExecAndWait(std::string_view commandLine);

}  // namespace parlotte
