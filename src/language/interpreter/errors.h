// Run-time errors, and the ways in which a run halts.
//
// The first error of a run shows a box and puts the run in its error state: no further statement
// runs, further errors are silent, and the run ends without VEM_AppExit.
#pragma once

#include <cstdint>

#include "base/scope.h"

namespace parlotte {

enum class StringId : uint16_t;

// Shows the error, sets the stop flag and abandons the running code.
[[noreturn]] void ExecFatalError(StringId error);

// Asks whether to halt; returns when the user says No.
void ExecRecoverableError(StringId question);

bool ExecInErrorState();

// The stop flag tells every loop of the application to end, and the main loop to end the run.
void ExecSetStopFlag();
bool ExecStopRequested();

// Clears the stop flag and the error state for a new run.
void ExecClearHalt();

// Sets the stop flag and abandons the running code, if there is any and the run's windows are not
// being closed. True when it returns.
bool VexQuit();

// While the result lives, errors show nothing if `silent`, and only abandon the running code.
ScopedValue<bool> ExecSilenceErrors(bool silent);

}  // namespace parlotte
