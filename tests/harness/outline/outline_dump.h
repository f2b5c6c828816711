// Everything that the current outline holds, as text by which two outlines can be compared.
#pragma once

#include <string>

#include "outline/handles.h"

namespace parlotte {

// A line for each item of a subtree: its depth, type, data, attributes and stored objects. It shows
// nothing of where things lie, so a copy reads the same as its source.
std::string DumpItems(HITEM top);

}  // namespace parlotte
