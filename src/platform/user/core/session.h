// What the window system's own code needs of the session.
#pragma once

#include "platform/geometry.h"

namespace parlotte::user {

// Gives the frame buffer and the desktop a new size, and fits maximised windows to it.
void ResizeScreen(SIZE size);

}  // namespace parlotte::user
