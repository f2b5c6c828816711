// Connects the built-ins to the interpreter, and to the start and the end of each run.
#pragma once

namespace parlotte {

void BuiltinsStartup();
void BuiltinsShutdown();

}  // namespace parlotte
