// Checks the arguments of a call against its parameters, and gives each the form that the callee
// takes.
#pragma once

#include <vector>

#include "language/compiler/check/check_context.h"
#include "language/compiler/syntax/syntax_tree.h"
#include "language/model/type_pair.h"

namespace parlotte::compiler {

struct Parameter {
  enum class Passing { kInternal, kExternal, kWindow };

  // Of an internal function or a window.
  static Parameter Declared(HITEM declaration, Passing passing);
  // Of a built-in or external function.
  static Parameter External(TypePair type);

  Passing passing = Passing::kInternal;
  ValueClass valueClass = ValueClass::kNone;
  ExternalType external{};
  bool isArray = false;
  bool isReceive = false;
  uint16_t offset = 0;  // among the parameters of an internal function
  HITEM classItem{};    // of an object
};

struct Argument {
  CodePtr value;
  CodePtr copyBack;  // runs after the call; null if nothing need
};

// `number` counts from 1, for messages. These throw CompileError.
Argument CmpCheckArgument(CheckContext& context, const Syntax& node, const Parameter& parameter,
                          size_t number);

// The same for a value that has been checked, and a parameter that is not a receive parameter.
Argument PassValue(const Operand& value, const Parameter& parameter, size_t number,
                   size_t position);

}  // namespace parlotte::compiler
