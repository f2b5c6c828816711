// Moving and sizing the items of a form for the designer, so that the outline follows.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// What the designer sees of an item: a combo box without its list, a line's two end points.
RECT FedGetItemRect(HWND item);

// Gives an item a rectangle of the kind that WndGetItemRect tells, and writes it back.
void FedMoveItem(HWND item, const RECT& rect);
void FedOffsetItem(HWND item, POINT by);

// After the items of a form have changed: its scroll bars and page marks follow.
void FedUpdatePageMarks(HWND form);

}  // namespace parlotte
