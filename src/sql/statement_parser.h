// Finds the variables in an SQL statement as an application writes it:
//
//   SELECT name INTO :sName FROM customer WHERE id = :nId
//   SELECT name             FROM customer WHERE id = :1
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

struct ParsedStatement {
  std::string text;  // For the database. Words keep their positions, as far as they can.
  std::vector<std::string> intoNames;
  std::vector<std::string> bindNames;
};

bool SqlIsQueryText(std::string_view text);

ParsedStatement SqlParseText(std::string_view text);

// The names in a list such as ":a, :b".
std::vector<std::string> SqlParseNames(std::string_view list);

}  // namespace parlotte
