// Turns the attributes of a window's item into the state of the window: at creation, and again when
// the editor has changed one. None does anything to a window that has no item.
#pragma once

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

void WndApplyItemColors(HWND window, bool repaint);
// A top-level design window is laid out again for its new cell.
void WndApplyItemFont(HWND window, bool repaint);
// "Title:", or the text of a group box or background text.
void WndApplyItemTitle(HWND window);

// Frames and pictures.
void WndApplyFrameStyle(HWND shape, bool repaint);
void WndApplyLineStyle(HWND line, bool repaint);

// Pictures, push buttons and option buttons.
void WndApplyPictureContents(HWND window, bool repaint);
void WndApplyTransparentColor(HWND window, bool repaint);
void WndApplyPictureFit(HWND picture, bool repaint);
void WndApplyButtonPictureMode(HWND button, bool repaint);
void WndApplyOptionButtonStyle(HWND button, bool repaint);

// Custom controls.
void WndApplyTileToParent(HWND control, bool repaint);

// Fills a list box or combo box from its "List Initialization".
void WndFillListFromOutline(HWND list);

// Moves and sizes the window to its item's rectangle; a tool bar takes its "Size:".
void WndApplyAttrChange(HWND window);
// The same for a form and everything in it; a table is rebuilt.
void WndReapplyLayout(HWND window);
// Rebuilds a table window from its item, after its columns have changed.
bool WndReapplyTemplate(HWND table);

// A form, dialog box or tool bar in design mode takes the look that "Display Style?" gives it.
void WndRefresh3dLook(HWND window);

// Puts the shapes and group boxes of a form below its other children, in outline order.
void WndRestackChildren(HWND form);
// Puts a child that has just been made where its item's place in the outline says, among the
// children of its own layer.
void WndRestackChild(HWND child);

// After an entry of the Window Defaults has changed: the windows of its type follow.
void WndApplyClassDefaults(OutlineSlot slot, HITEM defaults);
void WndApplyAllClassDefaults(OutlineSlot slot);
// After the "Display Style?" of an entry of the Window Defaults has changed.
void WndRecreateWindowsOfItem(OutlineSlot slot, HITEM defaults);

}  // namespace parlotte
