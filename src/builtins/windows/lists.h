// List boxes and combo boxes, which the same built-ins serve.
#pragma once

#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

bool WndIsListOrCombo(HWND window);

// Gives the new line's index, or LB_ERR or LB_ERRSPACE.
int VexListAdd(HWND list, std::string_view text);
bool VexListClear(HWND list);

}  // namespace parlotte
