// The table through which the interpreter calls built-in functions by number.
#pragma once

#include <cstdint>

#include "language/interpreter/builtin_call.h"

namespace parlotte {

// Null for a number that the catalogue lacks.
BuiltinEntry FindBuiltinEntry(uint16_t number);
// Null for a number whose function has no direct entry.
const DirectBuiltin* FindDirectBuiltin(uint16_t number);

// Whether a catalogue entry leads to a function.
bool IsBuiltinBuilt(uint16_t number);

}  // namespace parlotte
