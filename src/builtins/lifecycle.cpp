#include "builtins/lifecycle.h"

#include "builtins/dispatch.h"
#include "builtins/files.h"
#include "language/interpreter/hooks.h"
#include "sql/connections.h"

namespace parlotte {
namespace {

void ReleaseRunResources() {
  FileCloseAll();
  SqlCurDisconnectAll();
}

}  // namespace

void BuiltinsStartup() {
  ExecHooks().findBuiltin = FindBuiltinEntry;
  ExecHooks().runEnded = ReleaseRunResources;
  SqlApiStartup();
}

void BuiltinsShutdown() {
  SqlApiShutdown();
  ExecHooks() = {};
}

}  // namespace parlotte
