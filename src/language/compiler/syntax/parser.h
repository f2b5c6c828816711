// Parses the text of one statement. The grammar, and this function, are in grammar.y.
#pragma once

#include <string_view>

#include "language/compiler/syntax/syntax_tree.h"

namespace parlotte::compiler {

// `start` is the start token of the kind of statement. The root is an Assignment for a Set, a Call
// for a Call, and otherwise the value. Throws CompileError.
SyntaxTree CmpParse(std::string_view text, TokenKind start);

}  // namespace parlotte::compiler
