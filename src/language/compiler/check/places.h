// Reading and assigning what a reference names: variables, array elements and child windows.
#pragma once

#include <optional>

#include "language/compiler/check/access_paths.h"

namespace parlotte::compiler {

// The value that a window object, or an object of a window class, shows.
struct WindowValue {
  ValueClass valueClass = ValueClass::kNone;
  bool isLongString = false;
};

WindowValue WindowValueOf(HITEM item);

// Something that holds a value, as the pair of instructions that read and store it.
struct Place {
  struct Access {
    Opcode opcode;
    uint8_t typeByte = 0;
  };

  CodePtr Read() const;
  CodePtr Store(const CodePtr& value) const;

  // The same place for use after a call, without finding it a second time.
  Place FoundEarlier() const;

  ValueClass valueClass = ValueClass::kNone;
  Access read;
  std::optional<Access> store;
  std::vector<CodePtr> operands;  // a store adds its value
  bool isLongString = false;
  bool isBoolean = false;
};

// A Number, String, handle or Date/Time in memory.
Place VariablePlace(const AccessPath& path, ValueClass valueClass);

// Nothing for a constant, a whole array, an object, and the name of a window, class or resource.
std::optional<Place> PlaceOf(const CheckContext& context, const Reference& reference);

Operand CmpCompileRead(const CheckContext& context, const Reference& reference);

}  // namespace parlotte::compiler
