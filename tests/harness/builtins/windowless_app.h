// A running Vex program that has the built-in functions, but no screen.
#pragma once

#include <stdexcept>

#include "builtins/lifecycle.h"
#include "harness/language/vex_app.h"

namespace parlotte {

struct BuiltinsSession {
  BuiltinsSession() { BuiltinsStartup(); }
  ~BuiltinsSession() { BuiltinsShutdown(); }
};

struct WindowlessApp : BuiltinsSession, VexApp {
  explicit WindowlessApp(std::string_view program) : VexApp(program) {
    if (!loaded() || !Run()) throw std::runtime_error(errors());
  }
};

}  // namespace parlotte
