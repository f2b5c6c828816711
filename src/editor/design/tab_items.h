// The tab order of a window, which is the order of its tab items in the outline.
#pragma once

#include <span>
#include <vector>

#include "outline/handles.h"

namespace parlotte {

bool FedTabStopAllowed(HITEM item);

// The objects of a window's contents that take part, in their order.
std::vector<HITEM> FedTabItems(HITEM window);

// Brings a window's tab items into another order; a label with a mnemonic goes with its item.
// Items keep their handles and their windows. True if any moved, which modifies the application.
bool FedApplyTabOrder(HITEM window, std::span<const HITEM> order);

}  // namespace parlotte
