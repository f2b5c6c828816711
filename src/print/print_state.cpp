/*
 * Creates the one shared print state at its first use, with the default parameters already in
 * place.
 */
#include "print/print_state.h"

#include "print/reports/report_slots.h"

namespace parlotte {

PrintState::PrintState() : params(DefaultPrintParams()), reports(std::make_unique<ReportState>()) {}
// Defined here because unique_ptr can delete a ReportState only where that type is complete.
PrintState::~PrintState() = default;

PrintState& PrintGlobals() {
  static PrintState state;
  return state;
}

}  // namespace parlotte
