/*
 * Answers questions about an SQL statement by scanning its characters, without parsing it. Masking
 * overwrites literals, quoted names and comments but keeps the length, so an offset found in the
 * masked copy holds in the original too. The marker search relies on this: it finds positions in
 * the mask, then reads the numbers and puts in "?" at the same places.
 */
#include "support/database/statement_text.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace parlotte {
namespace {

constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
    {"'", "'"}, {"\"", "\""}, {"--", "\n"}, {"/*", "*/"}};

// The length of the literal or comment that starts a text; 0 if none does.
size_t LiteralLength(std::string_view text) {
  for (const auto& [opening, closing] : kBrackets) {
    if (!text.starts_with(opening)) continue;
    // A doubled quote needs no case of its own: 'it''s' is passed over as two literals side by
    // side. A literal that is not closed runs to the end of the text.
    const size_t end = text.find(closing, opening.size());
    return end == std::string_view::npos ? text.size() : end + closing.size();
  }
  return 0;
}

}  // namespace

bool SqlTextStartsWith(std::string_view text, std::string_view keyword) {
  return StartsWithIgnoringCase(TrimStart(text, " \t\r\n"), keyword);
}

std::string MaskSqlLiterals(std::string_view text) {
  std::string masked(text);
  for (size_t i = 0; i < text.size();) {
    const size_t length = LiteralLength(text.substr(i));
    masked.replace(i, length, length, '\'');
    i += std::max<size_t>(length, 1);
  }
  return masked;
}

MarkedText ReplaceNumberedMarkers(std::string_view text) {
  MarkedText marked{std::string(text)};
  const std::string masked = MaskSqlLiterals(text);
  for (size_t colon = masked.find(':'); colon != masked.npos; colon = masked.find(':', colon + 1)) {
    const size_t end = std::min(masked.find_first_not_of("0123456789", colon + 1), masked.size());
    const size_t digits = end - colon - 1;
    const bool isInsideATime = colon > 0 && IsDigit(masked[colon - 1]);
    if (digits == 0 || isInsideATime) continue;
    marked.numbers.push_back(LeadingInteger(text.substr(colon + 1, digits)));
    // ":12" becomes "?" and two blanks, so the offsets of later markers still hold.
    marked.text.replace(colon, digits + 1, "?" + std::string(digits, ' '));
  }
  return marked;
}

bool SqlIsProcedureName(std::string_view text) {
  const auto isPlainName = [](std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !(isLetter(name[0]) || name[0] == '_')) return false;
    return std::ranges::all_of(
        name, [&](char c) { return isLetter(c) || IsDigit(c) || c == '_' || c == '$'; });
  };
  const size_t dot = text.find('.');
  if (dot == text.npos) return isPlainName(text);
  // A second dot falls into the latter part and fails there, as in a.b.c.
  return isPlainName(text.substr(0, dot)) && isPlainName(text.substr(dot + 1));
}

}  // namespace parlotte
