// Frame windows: an MDI window, or an accessory frame around a form, holds a client, a tool bar and
// a status bar.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Shows or hides the two bars, and docks the tool bar, as the frame's item says.
void WndShowAccessories(HWND frame);
// Places the status bar, the tool bar and the client.
void WndLayoutAccessories(HWND frame);
// Gives the client the room that the tool bar leaves at its present size.
void WndPlaceAccessoryClient(HWND frame);
// Paints the three now.
void WndUpdateAccessories(HWND frame);

// The thickness of the edge between a tool bar and its form.
SIZE WndGetFrameBorders(HWND toolBar);
void FedPaintToolBarEdge(HWND toolBar);

// The dialog boxes opened for an MDI child go and come back with it, and end with it.
void WndShowOwnedDialogs(HWND mdiChild, bool show);
void WndDestroyOwnedDialogs(HWND mdiChild);

}  // namespace parlotte
