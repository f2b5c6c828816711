// Checks the types in expressions and statements, and makes their code.
#pragma once

#include "language/compiler/check/check_context.h"
#include "language/compiler/syntax/syntax_tree.h"

namespace parlotte::compiler {

// All of these throw CompileError.
Operand CmpCheckValue(CheckContext& context, const Syntax& node);

// The same where a handle is wanted: the name of a window then gives that window's handle.
Operand CmpCheckHandle(CheckContext& context, const Syntax& node);

// The same for a truth value: a String, handle or Date/Time is true when it is set.
Operand CmpCheckCondition(CheckContext& context, const Syntax& node);

// Parses and checks a text.
Operand CmpCheckText(CheckContext& context, std::string_view text, TextKind kind);

}  // namespace parlotte::compiler
