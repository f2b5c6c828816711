/*
 * Splits an application's statement into the text for the database and the names of its variables.
 * SqlParseText first blanks the INTO clause of a query and then numbers the variables that are
 * left; in the other order the INTO names would be numbered as bind variables. Both steps search a
 * masked copy of the text, so that literals are passed over, and use its positions in the real
 * text.
 */
#include "sql/statement_parser.h"

#include <algorithm>

#include "base/text.h"
#include "support/database/statement_text.h"

namespace parlotte {
namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kInto = "into";
constexpr std::string_view kSpaces = " \t\n\v\f\r";
constexpr std::string_view kBetweenNames = " ,\t\n\v\f\r";
constexpr std::string_view kAfterName = " ,\t\n\r)';";

// The name after the colon at a position; empty if no variable stands there.
std::string_view NameAt(std::string_view text, size_t colon) {
  // A search that found nothing passes npos, which ends here too.
  if (colon >= text.size() || text[colon] != ':') return {};
  const std::string_view rest = text.substr(colon + 1);
  // Neither colon of a cast such as id::int starts a variable.
  const bool isCast = rest.starts_with(':') || (colon > 0 && text[colon - 1] == ':');
  if (isCast || rest.empty() || IsDigit(rest.front())) return {};
  return rest.substr(0, std::min(rest.find_first_of(kAfterName), rest.find("::")));
}

size_t FindInto(std::string_view text) {
  const std::string masked = ToLower(MaskSqlLiterals(text));
  // Starts at 1 because the character before the word is read. White space is needed on both
  // sides, so into_date does not count.
  for (size_t at = masked.find(kInto, 1); at != kNotFound; at = masked.find(kInto, at + 1)) {
    const size_t end = at + kInto.size();
    if (kSpaces.find(text[at - 1]) != kNotFound && masked.find_first_of(kSpaces, end) == end) {
      return at;
    }
  }
  return kNotFound;
}

void TakeIntoClause(ParsedStatement& statement) {
  std::string& text = statement.text;
  const size_t start = FindInto(text);
  if (start == kNotFound) return;

  size_t end = start + kInto.size();
  while (true) {
    const size_t colon = text.find_first_not_of(kBetweenNames, end);
    const std::string_view name = NameAt(text, colon);
    if (name.empty()) break;
    statement.intoNames.emplace_back(name);
    end = colon + 1 + name.size();
  }
  // Blanks of the same number keep the later words in place: in "SELECT a INTO :x, :y FROM t" 11
  // characters are blanked. Without a variable, as in "INTO copy", the text stays as it is.
  if (!statement.intoNames.empty()) text.replace(start, end - start, end - start, ' ');
}

void NumberBindVariables(ParsedStatement& statement) {
  const std::string_view text = statement.text;
  const std::string masked = MaskSqlLiterals(text);
  std::string numbered;
  for (size_t at = 0; at < text.size(); ++at) {
    numbered += text[at];
    const std::string_view name = masked[at] == ':' ? NameAt(text, at) : "";
    if (name.empty()) continue;

    // A name that occurs twice gets two numbers and two entries, so the entries match the
    // placeholders one to one.
    statement.bindNames.emplace_back(name);
    std::string number = std::to_string(statement.bindNames.size());
    // :nId becomes ":1" and two blanks. A number longer than its name, such as 10 for :a, moves
    // the rest along.
    number.resize(std::max(number.size(), name.size()), ' ');
    numbered += number;
    at += name.size();
  }
  statement.text = numbered;
}

}  // namespace

bool SqlIsQueryText(std::string_view text) {
  return SqlTextStartsWith(text, "SELECT") || SqlTextStartsWith(text, "CATALOG");
}

ParsedStatement SqlParseText(std::string_view text) {
  ParsedStatement statement{ReplaceAll(text, "\r", " ")};
  if (SqlIsQueryText(text)) TakeIntoClause(statement);
  // A CREATE text keeps its colons and has no bind names.
  if (!SqlTextStartsWith(text, "CREATE")) NumberBindVariables(statement);
  return statement;
}

std::vector<std::string> SqlParseNames(std::string_view list) {
  ParsedStatement statement{std::string(list)};
  // Just the names are wanted, in order and with repeats; the numbered text is dropped.
  NumberBindVariables(statement);
  return statement.bindNames;
}

}  // namespace parlotte
