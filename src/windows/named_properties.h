// Named properties: texts that an item carries in the outline, for the code of its class.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

// Names are compared without regard to case. Refused for a live window, and for a name and a value
// that have more than 254 characters together.
bool WndSetNamedProperty(HWND window, std::string_view name, std::string_view value);
std::optional<std::string> WndGetNamedProperty(HWND window, std::string_view name);

}  // namespace parlotte
