// Which outline item stands behind each line of a window's menus. Only this folder uses it.
#pragma once

#include <cstdint>
#include <vector>

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

// All the verbs of an object belong to the one "Object Menu".
inline constexpr uint16_t kFirstVerbCommand = 0x7000;
inline constexpr uint16_t kLastVerbCommand = 0x70FF;

struct MenuBinding {
  HITEM item{};
  uint16_t id = 0;  // Of a command.
  HMENU popup{};    // Of a line that opens one.
  uint16_t accelerator = 0;
};

// In the order in which the lines were made.
using MenuMap = std::vector<MenuBinding>;

// Attached to a form, table window or MDI window.
struct MenuMaps {
  MenuMap bar{};
  MenuMap popup{};  // The last menu that the application opened itself.
};

}  // namespace parlotte
