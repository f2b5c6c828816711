/*
 * Assembles the SELECT, INSERT, UPDATE and DELETE texts of a table from a QuerySource, and runs
 * none of them. QuerySource::Of copies the definition, and the builders then work on that copy
 * alone. Columns and variables are tied by position: described column n is always the variable
 * "table#n", and a row id, where there is one, takes the number behind the last. QryUsesRowId
 * decides that for the select list, the INTO list and the key condition alike, so the three stay
 * in step. QryJoinConditions makes the text that QryBuildSelect takes as its conditions.
 */
#include "sql/query_statements.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace parlotte {
namespace {

// The brands of database whose rows have a ROWID.
constexpr int kRowIdBrands[] = {1, 4, 5, 28};
constexpr std::string_view kFromKeyword = "FROM";
constexpr std::string_view kPlaceholder = "%s";
constexpr size_t kLongestKeyWhere = 200;
constexpr size_t kRoomForNumber = 5;

bool IsNameCharacter(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' ||
         c == '#';
}

// Qualified names of letters, digits and a few marks stand as they are, so that the database folds
// their case as it always does; anything else is quoted, and can only ever be a name.
std::string QuotedName(std::string_view name) {
  // Each part between dots must be a plain name: scott.emp stays as it is, while 2nd or a..b is
  // quoted. In a quoted name the quotes are doubled, so a"b becomes "a""b".
  const bool isPlain =
      !name.empty() && std::ranges::all_of(Split(name, '.'), [](std::string_view part) {
        return !part.empty() && !IsDigit(part.front()) &&
               std::ranges::all_of(part, IsNameCharacter);
      });
  if (isPlain) return std::string(name);
  return "\"" + ReplaceAll(name, "\"", "\"\"") + "\"";
}

// The FROM text of a table object names one table.
std::string TableName(const QuerySource& source) {
  // " FROM customer " gives customer. The keyword is optional here, and blanks are trimmed on both
  // sides of it.
  std::string_view text = Trim(source.from);
  if (StartsWithIgnoringCase(text, kFromKeyword)) text = Trim(text.substr(kFromKeyword.size()));
  return QuotedName(text);
}

// The column counts from 1, whereas ColumnName takes an index from 0.
std::string Variable(const QuerySource& source, size_t column) {
  return Format(":%s#%d", source.table, static_cast<int>(column));
}

std::string ColumnName(const QuerySource& source, size_t index) {
  return QuotedName(source.sqlNames[index]);
}

size_t RowIdColumn(const QuerySource& source) { return source.sqlNames.size() + 1; }

std::string IntoList(const QuerySource& source) {
  // One more variable for the ROWID that QryBuildSelect adds to the select list. With table t and
  // two columns the list is :t#1, :t#2, :t#3.
  const size_t count = source.sqlNames.size() + (QryUsesRowId(source) ? 1 : 0);
  std::string list = " INTO ";
  for (size_t n = 1; n <= count; ++n) list += (n > 1 ? ", " : "") + Variable(source, n);
  return list;
}

std::string WhereText(const QuerySource& source, std::string_view conditions) {
  if (!source.where.empty() && !conditions.empty()) {
    return Format(" %s AND %s %s ", source.where, conditions, "");
  }
  // The stored text brings its own WHERE and is used as it stands; conditions on their own get the
  // keyword below.
  if (!source.where.empty()) return source.where;
  if (!conditions.empty()) return Format(" WHERE %s%s %s", "", "", conditions);
  return "";
}

}  // namespace

QuerySource QuerySource::Of(const QueryDefinition& definition, std::span<const QueryColumn> columns,
                            std::string_view table) {
  QuerySource source{
      .table = std::string(table),
      .selectList = std::string(definition.text(QueryText::kSelectList)),
      .from = std::string(definition.text(QueryText::kFrom)),
      .where = definition.hasWhere() ? std::string(definition.text(QueryText::kWhere)) : "",
      .keyTemplate = std::string(definition.text(QueryText::kKeyTemplate)),
      .trailing = std::string(definition.text(QueryText::kTrailing)),
      .keyColumns = definition.keyColumns(),
      .isQuery = definition.isQuery(),
  };
  // The brand is not part of the definition and stays 0 here. Until the caller sets it,
  // QryUsesRowId answers false.
  for (const QueryColumn& column : columns) source.sqlNames.emplace_back(column.sqlName());
  return source;
}

bool QryUsesRowId(const QuerySource& source) {
  return !source.isQuery && std::ranges::find(kRowIdBrands, source.brand) != std::end(kRowIdBrands);
}

std::optional<std::string> QryJoinConditions(const QuerySource& source,
                                             std::span<const QueryCondition> conditions) {
  // Without conditions the result is an empty text, not nothing, so a caller can tell that case
  // from a wrong column number.
  std::string joined;
  for (const QueryCondition& condition : conditions) {
    if (condition.column < 1 || condition.column > source.sqlNames.size()) return std::nullopt;
    const std::string name = ColumnName(source, condition.column - 1);
    joined = joined.empty() ? Format(" %s %s ", name, condition.text)
                            : Format(" %s AND %s %s ", joined, name, condition.text);
  }
  return joined;
}

std::string QryBuildSelect(const QuerySource& source, std::string_view conditions) {
  // No SELECT or FROM is added, so the stored select list and FROM text have to contain these
  // keywords.
  return Format("%s %s %s %s %s %s", source.selectList, QryUsesRowId(source) ? ", ROWID" : "",
                IntoList(source), source.from, WhereText(source, conditions), source.trailing);
}

// Each %s of the template becomes the variable of the next key column.
std::string QryBuildKeyWhere(const QuerySource& source) {
  // Widened from uint8_t, since the number of the row id column can be greater than 255.
  std::vector<size_t> keys(source.keyColumns.begin(), source.keyColumns.end());
  if (keys.empty()) return "";
  // A single key column is replaced by the row id, whatever its number; several keys are kept as
  // they are.
  if (keys.size() == 1 && QryUsesRowId(source)) keys.front() = RowIdColumn(source);
  // The room allows each variable a "#" and four digits. Two keys of a table with a name of 11
  // letters and a template of 20 characters give 2 * (11 + 5) + 20 = 52.
  const size_t estimate =
      keys.size() * (source.table.size() + kRoomForNumber) + source.keyTemplate.size();
  if (estimate > kLongestKeyWhere) return "";

  std::string where;
  size_t used = 0;
  std::string_view rest = source.keyTemplate;
  for (size_t at = rest.find(kPlaceholder); at != std::string_view::npos;
       at = rest.find(kPlaceholder)) {
    // The template must have as many placeholders as there are keys; one too many ends here, one
    // too few at the return below. The variable loses its colon because the template has its own:
    // with t#3 as the key, "ROWID = :%s" becomes "ROWID = :t#3".
    if (used == keys.size()) return "";
    where.append(rest.substr(0, at)).append(Variable(source, keys[used++]).substr(1));
    rest = rest.substr(at + kPlaceholder.size());
  }
  return used == keys.size() ? where.append(rest) : "";
}

std::string QryBuildDelete(const QuerySource& source) {
  const std::string from = std::string(kFromKeyword) + " " + TableName(source);
  // WHERE is written even if the key condition is empty. The text is then no complete statement,
  // rather than one that deletes all rows.
  return Format("DELETE %s WHERE %s ", from, QryBuildKeyWhere(source));
}

std::string QryBuildInsert(const QuerySource& source) {
  std::string names;
  std::string values;
  const size_t count = source.sqlNames.size();
  for (size_t n = 0; n < count; ++n) {
    // The last entry closes the parenthesis that the format opens: "INSERT INTO c (a ,b ) VALUES (
    // :t#1 ,:t#2 )".
    const char* const end = n + 1 < count ? " ," : " )";
    names += ColumnName(source, n) + end;
    values += Variable(source, n + 1) + end;
  }
  return Format("INSERT INTO %s (%s VALUES ( %s", TableName(source), names, values);
}

std::string QryBuildUpdate(const QuerySource& source) {
  std::string settings;
  const size_t count = source.sqlNames.size();
  // Runs over the described columns, so the row id is never set.
  for (size_t n = 0; n < count; ++n) {
    settings += Format("%s = %s%s", ColumnName(source, n), Variable(source, n + 1),
                       n + 1 < count ? " ," : " ");
  }
  return Format("UPDATE %s SET %s WHERE %s ", TableName(source), settings,
                QryBuildKeyWhere(source));
}

}  // namespace parlotte
