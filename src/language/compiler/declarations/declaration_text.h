// Reads the text of declarations: names, and the bounds of arrays.
#pragma once

#include <optional>
#include <string_view>

#include "language/model/variable_records.h"

namespace parlotte::compiler {

// The first word of a text if it is a valid identifier, else nothing of it. A blank, "!", "[" or
// "=" ends the word.
std::string_view LeadingIdentifier(std::string_view text);

// Whether a text is a name, then perhaps bounds, then perhaps a comment.
bool IsVariableDeclaration(std::string_view text);

// What follows the "[" of an array's declaration; nothing for any other.
std::optional<std::string_view> BoundsText(std::string_view declaration);

// Reads "n]", "lower:upper]", "*]" or "lower:*]". Nothing for bounds that are malformed or hold no
// element.
std::optional<ArrayBounds> CmpParseArrayBounds(std::string_view text);

}  // namespace parlotte::compiler
