// The tab-order box. While it is open the items of a form show their tab positions, and a click on
// one gives it the position that the box shows. See also design.h.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

void FedTabOrderClick(HWND item);
void FedDrawTabNumber(HWND item);

// Another child of the MDI window has become active: the box applies its order and turns to that.
void FedTabOrderFollowActiveChild();

}  // namespace parlotte
