// The sizing handles: small windows of a form that stand around one of its items, their owner.
#pragma once

#include <array>

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

inline constexpr int kHandleSize = 6;

void FedRegisterHandleClass();

HWND FedGetHandleOwner(HWND form);
// Null takes the handles away.
void FedSetHandleOwner(HWND form, HWND owner);

// Shows the handles where the owner now is. They are hidden without an owner and during a drag.
void FedPlaceHandles(HWND form);

// Where squares of a handle's size lie at the corners and in the middles of the edges, clockwise
// from the top left, each reaching out of the rectangle by `overhang`.
std::array<POINT, 8> FedPlacesAround(const RECT& rect, int overhang);

}  // namespace parlotte
