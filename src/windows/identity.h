// What a window is, and how it stands to the others. A stale handle answers false or null.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The children of an MDI window and of an accessory frame.
inline constexpr uint16_t kClientId = 0x7FF0;
inline constexpr uint16_t kStatusBarId = 0x7FF1;
inline constexpr uint16_t kToolBarId = 0x7FF2;
// A table's columns have the ids from here up, in the order of their creation.
inline constexpr uint16_t kFirstColumnId = 0x8000;

// Whether the window layer built the window from an outline item.
bool WndIsItemWindow(HWND window);
// The type of the window; for a query table, that of a plain table.
ItemType WndGetItemType(HWND window);
// As WndGetItemType, but a query table answers its own type.
ItemType WndGetObjectType(HWND window);
// The TYPE_ bit by which application code knows the object type; 0 if there is none.
uint32_t WndGetTypeFlag(HWND window);
// Whether the window, or the item window around it, is in run mode.
bool WndIsLive(HWND window);

// Form, table window, MDI window, dialog box or accessory frame.
bool WndIsTopLevelType(ItemType type);
// MDI window or accessory frame.
bool WndIsFrameType(ItemType type);
// Frame, line or picture.
bool WndIsShapeType(ItemType type);
// A shape or a group box.
bool WndIsBackgroundType(ItemType type);

// Of a top-level type, and not an MDI child.
bool WndIsTopLevel(HWND window);
// Whether the top-level window that holds the window has an owner.
bool WndIsOwnedTopLevel(HWND window);
bool WndIsChildStyle(HWND window);
// Form, dialog box or tool bar.
bool WndIsFormClass(HWND window);
bool WndIsTableClass(HWND window);
bool WndIsColumn(HWND window);
bool WndIsPushButton(HWND window);
bool WndIsFrameWindow(HWND window);
// A form, a table or a frame window: something that holds items.
bool WndIsContainer(HWND window);
bool WndIsChildOfForm(HWND window);
// A child of a form, or a table column.
bool WndIsFormItem(HWND window);
bool WndIsShapeItem(HWND window);
// Of a background type, or a hollow custom control.
bool WndIsBackgroundItem(HWND window);
// A picture or custom control that is tiled to its parent.
bool WndIsTransparent(HWND window);
// A field, or any plain edit control.
bool WndIsEditClass(HWND window);
bool WndIsComboListClass(HWND window);
bool WndIsMdiClientClass(HWND window);
bool WndIsMdiChild(HWND window);
// The form, table window or dialog box inside an accessory frame.
bool WndIsAccessoryClient(HWND window);
bool WndIsQueryTableColumn(HWND window);
// Whether the user may close the window: it has a system menu or is an MDI child.
bool WndIsClosable(HWND window);
// Whether an application's drag can be dropped on the window.
bool WndIsAppDropTarget(HWND window);

// The window itself or its nearest ancestor that is an item window; failing that, the top-level
// window that holds it.
HWND WndDropTargetOf(HWND window);
// The window itself or its nearest ancestor that is a custom control.
HWND WndFindCustomControl(HWND window);
// The accessory frame around a window that has one, else the window itself.
HWND WndOuterWindow(HWND window);
// The window inside an accessory frame; any other window itself.
HWND WndInnerWindow(HWND window);
// The MDI client of an MDI window, or the window inside an accessory frame.
HWND WndGetClientChild(HWND frame);
// The accessory frame of a window that has one; the MDI window of an MDI child.
HWND WndGetOuterFrame(HWND window);
// The nearest MDI window above the window.
HWND WndFindMdiFrame(HWND window);
// An accessory frame, if the active child has one.
HWND WndGetActiveMdiChild(HWND mdiWindow);
bool WndIsActiveMdiChild(HWND window);
// The tool bar of an MDI window, or of the accessory frame that is or surrounds the window.
HWND WndGetToolBar(HWND window);
// The form or MDI window that a tool bar serves.
HWND WndGetToolBarForm(HWND toolBar);

// The parent as application code sees it: frames, clients and tool bars do not count.
HWND WndGetParentWindow(HWND window);
// Likewise, but a top-level window answers its owner.
HWND WndGetAppParent(HWND window);

// The name of the window's item; a query table's column answers its number.
std::string WndGetItemNameText(HWND window);
HWND WndFindChildByName(HWND parent, std::string_view name);

// Visits the item windows below `parent`, or all of them for null, each before its children. Tool
// bars are passed over, but not their children. Stops, with false, when `visit` returns false. It
// may create and destroy windows.
bool WndEnumItemWindows(HWND parent, const std::function<bool(HWND)>& visit);
// Every window of the type that shows an item of the outline, at any depth, tool bars included.
void WndForEachWindowOfType(OutlineSlot slot, ItemType type,
                            const std::function<void(HWND)>& visit);

}  // namespace parlotte
