/*
 * Both functions reach one function-local static, built at first use; resetting assigns defaults
 * over it.
 */
#include "install/installer/state.h"

namespace parlotte {
namespace {

InstallerState& Storage() {
  static InstallerState state;
  return state;
}

}  // namespace

InstallerState& Ws() { return Storage(); }
void WsResetState() { Storage() = {}; }

}  // namespace parlotte
