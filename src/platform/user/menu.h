// Menus and accelerators. An open popup is a real window of class "#32768", and its menu may be
// changed while it shows. Choosing a line posts WM_COMMAND.
#pragma once

#include <optional>
#include <string>

#include "platform/user/messages.h"
#include "platform/user/templates.h"

namespace parlotte {

// How an `item` parameter names a line: by its id, searching the submenus too, or by position.
inline constexpr uint16_t MF_BYCOMMAND = 0x0000;
inline constexpr uint16_t MF_BYPOSITION = 0x0400;
// Only in WM_MENUSELECT.
inline constexpr uint16_t MF_SYSMENU = 0x2000;
inline constexpr uint16_t MF_MOUSESELECT = 0x8000;

HMENU CreateMenu();
HMENU CreatePopupMenu();
HMENU LoadMenu(MenuTemplate entries);
// Destroys the submenus too.
bool DestroyMenu(HMENU menu);
bool IsMenu(HMENU menu);

// `id` is the submenu's handle with MF_POPUP. `content` is the text, the HBITMAP with MF_BITMAP, or
// the item data with MF_OWNERDRAW.
bool AppendMenu(HMENU menu, uint16_t flags, uint16_t id = 0, LParam content = {});
// Inserts before `item`; a position past the end appends.
bool InsertMenu(HMENU menu, uint16_t item, uint16_t flags, uint16_t id = 0, LParam content = {});
bool ModifyMenu(HMENU menu, uint16_t item, uint16_t flags, uint16_t id, LParam content);
// Destroys the line's submenu too.
bool DeleteMenu(HMENU menu, uint16_t item, uint16_t flags = MF_BYCOMMAND);

// These return whether the line exists.
bool CheckMenuItem(HMENU menu, uint16_t item, uint16_t flags);
bool EnableMenuItem(HMENU menu, uint16_t item, uint16_t flags);
// Lights a line of a window's bar if the flags have MF_HILITE, else puts it out.
bool HiliteMenuItem(HWND window, HMENU menu, uint16_t item, uint16_t flags);

int GetMenuItemCount(HMENU menu);
// 0xFFFF for a submenu or no line.
uint16_t GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
std::optional<uint16_t> GetMenuState(HMENU menu, uint16_t item, uint16_t flags = MF_BYCOMMAND);
std::string GetMenuString(HMENU menu, uint16_t item, uint16_t flags = MF_BYCOMMAND);
SIZE GetMenuCheckMarkDimensions();

HMENU GetMenu(HWND window);
// The window destroys the bar that it has when it is destroyed, but not one that is replaced.
bool SetMenu(HWND window, HMENU menu);
// Shows the changes made to a window's bar.
void DrawMenuBar(HWND window);
// The window's own system menu, for changing; null without WS_SYSMENU. `revert` drops the changes.
HMENU GetSystemMenu(HWND window, bool revert = false);

inline constexpr uint16_t TPM_LEFTBUTTON = 0x0000;
inline constexpr uint16_t TPM_RIGHTBUTTON = 0x0002;
inline constexpr uint16_t TPM_LEFTALIGN = 0x0000;
inline constexpr uint16_t TPM_CENTERALIGN = 0x0004;
inline constexpr uint16_t TPM_RIGHTALIGN = 0x0008;

// Shows a popup at a screen point and returns when it has closed.
bool TrackPopupMenu(HMENU menu, uint16_t flags, POINT point, HWND owner);
// Closes whatever menu is open, as WM_CANCELMODE to its owner does.
void EndMenu();

// The menu that a "#32768" window shows.
HMENU GetPopupWindowMenu(HWND popup);
// Where a line of `window`'s bar, or of the popup that `window` is, lies on the screen.
RECT GetMenuItemRect(HWND window, int position);

// Sends `window` the command of a key message that is in the table, unless the command's menu line
// is disabled. Returns whether the key was in the table.
bool TranslateAccelerator(HWND window, AcceleratorTable table, const MSG& message);

}  // namespace parlotte
