// The start and the end of a run of the current, compiled application.
//
// The Run command calls ExecClearHalt, compiles, then ExecPrepareRun and ExecRunStart.
#pragma once

#include <span>
#include <string>

#include "outline/handles.h"

namespace parlotte {

// Creates the run's strings and global variables and loads its libraries. After a failure, which
// has been reported, nothing is left of them.
bool ExecPrepareRun();

// Sends VEM_AppStartup and creates the start-up windows. `arguments` are the words of the command
// line that follow the file name.
void ExecRunStart(std::span<const std::string> arguments = {});

// Sends VEM_AppExit, unless an error ended the run, and releases all that the run created.
void ExecRunStop();

bool ExecIsRunning();

// The application's "Reject Multiple Window Instances?" setting, as it was when the run began.
bool ExecRejectsMultipleInstances();

// What can be changed about running.
struct RunOptions {
  bool ignoreBreakPoints = false;
  bool neverPump = false;
  // For all arrays together. A stray index then fails as one out of bounds, where it would
  // otherwise use up the machine's memory.
  size_t maxArrayBytes = size_t{512} << 20;
};

RunOptions& ExecRunOptions();

}  // namespace parlotte
