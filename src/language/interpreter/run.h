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

// What the command line can change about running.
struct RunOptions {
  bool ignoreBreakPoints = false;
  bool neverPump = false;
};

RunOptions& ExecRunOptions();

}  // namespace parlotte
