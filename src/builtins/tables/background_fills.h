// Tables that go on fetching their rows, one at each tick of a timer, while the user works.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

// Starts behind the rows that show, and ends with VEM_FetchDone. False if too many are under way.
bool TblStartBackgroundFill(HWND table);

void TblCancelBackgroundFills();

}  // namespace parlotte
