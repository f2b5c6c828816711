// Scanning the text of an SQL statement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

// Whether the first word of a statement starts with a keyword, in any case.
bool SqlTextStartsWith(std::string_view text, std::string_view keyword);

// A copy of the same length in which literals, quoted names and comments are filled with quotes,
// so that a search finds only what the statement itself says.
std::string MaskSqlLiterals(std::string_view text);

struct MarkedText {
  std::string text;             // With "?" for each of ":1", ":2", ..., and of the same length.
  std::vector<size_t> numbers;  // Of the markers, in the order of the text.
};

MarkedText ReplaceNumberedMarkers(std::string_view text);

// Whether a text is a plain name of a stored procedure: letters, digits, "_" and "$", beginning
// with a letter or "_", perhaps after a schema's name of the same kind and a dot.
bool SqlIsProcedureName(std::string_view text);

}  // namespace parlotte
