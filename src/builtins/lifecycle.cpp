/*
 * Connects the built-ins to the interpreter by filling its hooks at startup: two for finding
 * built-ins, one for creating windows, and one that releases what a run left open when it ends.
 * Shutdown empties them again.
 */
#include "builtins/lifecycle.h"

#include "builtins/dispatch.h"
#include "builtins/files.h"
#include "builtins/run_state.h"
#include "builtins/windows/creation.h"
#include "language/interpreter/hooks.h"
#include "print/reports/reports.h"
#include "sql/connections.h"

namespace parlotte {
namespace {

void ReleaseRunResources() {
  ResetRunState();
  RptCloseAll();
  FileCloseAll();
  SqlCurDisconnectAll();
}

}  // namespace

void BuiltinsStartup() {
  ExecHooks().findBuiltin = FindBuiltinEntry;
  ExecHooks().findDirectBuiltin = FindDirectBuiltin;
  ExecHooks().createWindow = [](HITEM item, HWND owner) {
    return VexCreateWindow(item, owner, {});
  };
  ExecHooks().runEnded = ReleaseRunResources;
  SqlApiStartup();
}

void BuiltinsShutdown() {
  SqlApiShutdown();
  // Clears all hooks in one step, after SQL has shut down.
  ExecHooks() = {};
}

}  // namespace parlotte
