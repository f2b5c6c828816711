#include "print/print_state.h"

namespace parlotte {

PrintState::PrintState() : params(DefaultPrintParams()) {}
PrintState::~PrintState() = default;

PrintState& PrintGlobals() {
  static PrintState state;
  return state;
}

}  // namespace parlotte
