// The statements of a query table, generated from the definition that its item stores. The table's
// columns are its bind and INTO variables, named "table#n".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outline/query_definition.h"

namespace parlotte {

// What the statements are made of, copied out of the item so that nothing refers into it.
struct QuerySource {
  std::string table;  // The name of the table window.
  std::string selectList;
  std::string from;
  std::string where;  // Empty unless the definition has one.
  std::string keyTemplate;
  std::string trailing;
  std::vector<std::string> sqlNames;  // Of the described columns.
  std::vector<uint8_t> keyColumns;
  bool isQuery = false;
  int brand = 0;  // Of the database that the statements are for.

  static QuerySource Of(const QueryDefinition& definition, std::span<const QueryColumn> columns,
                        std::string_view table);
};

// A condition of the table's "Object Links": a column number from 1 and one of its texts.
struct QueryCondition {
  size_t column;
  std::string text;
};

// Whether the rows carry the database's own key, which then follows the described columns.
bool QryUsesRowId(const QuerySource& source);

// Nothing for a condition whose column does not exist.
std::optional<std::string> QryJoinConditions(const QuerySource& source,
                                             std::span<const QueryCondition> conditions);
std::string QryBuildSelect(const QuerySource& source, std::string_view conditions);

// The condition that picks a row by its key columns; empty if it cannot be made.
std::string QryBuildKeyWhere(const QuerySource& source);
std::string QryBuildDelete(const QuerySource& source);
std::string QryBuildInsert(const QuerySource& source);
std::string QryBuildUpdate(const QuerySource& source);

}  // namespace parlotte
