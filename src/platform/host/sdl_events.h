// From SDL's events to the host's.
#pragma once

#include <vector>

#include "platform/host/host.h"

union SDL_Event;

namespace parlotte {

// Adds what an input event means to `events`. One pixel of the screen is `scale` of SDL's across.
void TranslateSdlInput(const SDL_Event& event, int scale, std::vector<HostEvent>& events);

}  // namespace parlotte
