// Running the property menu, which stays open while values are chosen and typed.
#pragma once

#include <optional>

#include "editor/properties/property.h"
#include "platform/geometry.h"

namespace parlotte {

// Opens at a screen point once the mouse buttons are up, and returns when the menu has closed. A
// command that needs a dialog closes the menu, which would cover it, and is left to the caller.
std::optional<Property> PropMenuTrack(HITEM item, POINT point);

}  // namespace parlotte
