// The tab order of a window, which is the order of its tab items in the outline.
#pragma once

#include <span>
#include <vector>

#include "outline/handles.h"

namespace parlotte {

bool FedTabStopAllowed(HITEM item);

// The objects of a window's item that take part, in their present order.
std::vector<HITEM> FedTabOrderList(HITEM window);

// Brings tab items of a window into this order. A label with a mnemonic stays in front of its item.
void FedApplyTabOrder(HITEM window, std::span<const HITEM> order);

}  // namespace parlotte
