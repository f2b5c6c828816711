// Turns a table's notifications into application messages or, in design mode, into gestures.
#pragma once

#include "table/table.h"

namespace parlotte {

LResult WndTableNotify(HWND table, TableNotification code, uint16_t argument);

}  // namespace parlotte
