// The application's windows, of which one at a time is open in design mode: the edited window.
#pragma once

#include <vector>

#include "outline/handles.h"
#include "platform/user/messages.h"
#include "resources/item_type.h"

namespace parlotte {

// The kinds of window that the panel lists and a search goes through, in that order.
inline constexpr ItemType kListedWindowTypes[] = {ItemType::kFormWindow, ItemType::kTableWindow,
                                                  ItemType::kDialogBox, ItemType::kMdiWindow};

// The application's windows of one type, those inside MDI windows included.
std::vector<HITEM> EdcWindowsOfType(ItemType type);

// Null while no window is being edited, and while it is closed for a save or a run.
HWND EdcEditedWindowHandle();

// The null item closes the edited window. Does nothing if a pending edit refuses to finish.
void EdcSwitchEditedWindow(HITEM window);

// Around a save or a run. The item stays the edited window meanwhile.
void EdcCloseEditedWindow();
void EdcReopenEditedWindow();

// Adds "View Main" to the system menu of a design window.
void EdcAddViewMainItem(HMENU systemMenu);

// Takes over "View Main" and Close of a design window; false leaves the command to the window.
bool EdcDesignSysCommand(WParam command);

}  // namespace parlotte
