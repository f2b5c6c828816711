// The first operand of a call of an internal function: the function, and the base switch that gives
// it its own window and data (see language/model/classes.h).
#pragma once

#include "language/compiler/check/references.h"

namespace parlotte::compiler {

CodePtr CmpCallContext(const CheckContext& context, const Reference& callee, bool isStatement);

// The same for a function named after "..", which is chosen when the call is made.
CodePtr LateBoundContext(const CheckContext& context, const Reference& callee, bool isStatement);

}  // namespace parlotte::compiler
