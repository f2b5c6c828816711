// What the type of a declaration item says about the thing that it declares.
#pragma once

#include <cstdint>

#include "language/model/value_class.h"
#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// For variables, external parameters, and the window objects whose value does not depend on an
// attribute; kNone for any other type.
ValueClass ItemTypeValueClass(ItemType type);

bool ItemTypeIsVariable(ItemType type);
bool ItemTypeIsReceiveParam(ItemType type);
bool ItemTypeIsLongString(ItemType type);

// Whether an assignment takes the truth of its value.
bool ItemTypeIsBooleanKind(ItemType type);

// Whether code can name windows of the type: all but labels, frames and lines.
bool ObjTypeIsNamedWindow(ItemType type);

// The class of an internal function's value; kNumber when it declares none, and for no function.
ValueClass ReturnClassOf(HITEM function);

// The control id of the first column of a table.
inline constexpr uint16_t kFirstColumnId = 0x8000;

}  // namespace parlotte
