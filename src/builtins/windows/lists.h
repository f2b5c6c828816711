// The built-ins that fill and read list boxes and combo boxes. Each serves both.
#pragma once

#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

// Tab stops are measured in these.
inline constexpr int kDialogUnitsPerCharacter = 4;

// The window that shows the lines; null for a window that is no list.
HWND LinesOf(HWND list);

// Gives the new line's index, or LB_ERR or LB_ERRSPACE.
int VexListAdd(HWND list, std::string_view text);
bool VexListClear(HWND list);
bool VexListRedraw(HWND list, bool redraw);

}  // namespace parlotte
