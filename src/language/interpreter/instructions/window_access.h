// What other instructions need to know of the windows that operands name.
#pragma once

#include "language/interpreter/program.h"
#include "platform/user/handles.h"

namespace parlotte::exec {

// The window in a node's place. One that does not exist is a fatal error.
HWND ValidWindow(const Node& node, const Frame& frame);

// How many characters fit in the field that a node has read.
size_t MaxLengthOfField(const Node& node, const Frame& frame);

}  // namespace parlotte::exec
