// Which sides of a window the designer may move. A class can fix the size of its objects.
#pragma once

#include <cstdint>

#include "base/flags.h"
#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

enum class Side : uint8_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
using Sides = Flags<Side>;

inline constexpr Sides kSidesAcross{Side::kLeft, Side::kRight};
inline constexpr Sides kSidesDown{Side::kTop, Side::kBottom};

// False only for the "Width: ", "Height:" or tool bar's "Size:" that a class has fixed.
bool FedMayChange(HITEM item, ItemType attribute);

Sides FedSizableSides(HWND window);

}  // namespace parlotte
