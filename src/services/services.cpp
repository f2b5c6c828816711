/*
 * Holds the one state object, built on first use and reset by rebuilding it in the same place.
 */
#include "services/services.h"

#include <memory>

#include "services/state.h"

namespace parlotte {

services::State& services::GetState() {
  static State state;
  return state;
}

ServiceSettings& Services() { return services::GetState().settings; }

void ResetServices() {
  services::State& state = services::GetState();
  std::destroy_at(&state);
  std::construct_at(&state);
}

}  // namespace parlotte
