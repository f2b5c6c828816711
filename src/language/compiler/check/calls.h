// Checks calls of built-in, external and internal functions.
#pragma once

#include "language/compiler/check/check_context.h"
#include "language/compiler/syntax/syntax_tree.h"

namespace parlotte::compiler {

enum class CallUse { kValue, kStatement };

// The node is a Call. Throws CompileError.
Operand CmpCheckCall(CheckContext& context, const Syntax& node, CallUse use);

}  // namespace parlotte::compiler
