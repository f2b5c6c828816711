// The menus of application windows, built from their outline items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// Which menu an MDI window shows.
enum class MenuSource { kActiveChild, kOwn };

// Builds a window's menu bar and puts it in place. True also for a window that has no menu.
bool WndBuildMenuBar(HWND window, MenuSource source = MenuSource::kActiveChild);
// Evaluates the conditions of the bar's own entries and redraws it.
bool WndDrawMenuBar(HWND window);

// A menu under the "Named Menus" that the window can see.
HITEM WndFindNamedMenu(HWND window, std::string_view name);
// For TrackPopupMenu; the caller destroys it. Its commands reach the actions of its items.
HMENU WndBuildPopupMenu(HWND window, HITEM namedMenu);

// The item behind a command id or, with MF_POPUP in `menuFlags`, behind a popup's handle.
// `popupMenu` looks in the menu that the application has opened itself instead of in the bar.
HITEM WndFindMenuItemById(HWND window, uint16_t id, uint16_t menuFlags, bool popupMenu);

// At WM_INITMENUPOPUP of a running application: greys and checks the entries by their conditions.
void WndUpdateMenuStates(HWND window, HMENU popup);

// The "Status Text:" of the entry that WM_MENUSELECT names; empty if it has none.
std::string WndMenuStatusText(HWND window, uint16_t id, uint16_t menuFlags);

// Steps of the main loop while an application runs. True if the key has been used.
bool WndTranslateMenuAccel(const MSG& message);
bool WndMenuMnemonic(const MSG& message);

}  // namespace parlotte
