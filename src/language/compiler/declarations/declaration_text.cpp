/*
 * Picks names and array bounds out of declaration text. Malformed text gives an empty or absent
 * result, never a fault, so the caller decides what to report. A "!" begins a comment.
 */
#include "language/compiler/declarations/declaration_text.h"

#include <limits>
#include <utility>

#include "base/text.h"
#include "language/compiler/syntax/lexer.h"

namespace parlotte::compiler {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr std::string_view kAnyLength = "*";

bool IsEmptyOrComment(std::string_view text) {
  text = TrimStart(text, kWhiteSpace);
  return text.empty() || text.front() == '!';
}

std::optional<int32_t> ReadBound(std::string_view text) {
  const std::optional<int64_t> bound = ParseInteger(Trim(text));
  // The value that marks an open bound is refused as a written number, so the two cannot be
  // confused.
  if (!bound || !std::in_range<int32_t>(*bound) || *bound == ArrayBounds::kDynamic) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*bound);
}

}  // namespace

std::string_view LeadingIdentifier(std::string_view text) {
  text = TrimStart(text);
  const std::string_view word = text.substr(0, text.find_first_of(" \t\r\n![="));
  return IdentifierLength(word) == word.size() && word.size() <= kLongestIdentifier ? word : "";
}

bool IsVariableDeclaration(std::string_view text) {
  const std::string_view name = LeadingIdentifier(text);
  std::string_view rest = TrimStart(text).substr(name.size());
  // A comment must be set off from the name: "n !x" is a declaration, but "n!x" is not.
  if (name.empty() || rest.starts_with('!')) return false;
  rest = TrimStart(rest);
  if (ConsumePrefix(rest, "[")) {
    // Checks the characters alone. "a[::]" passes here, while CmpParseArrayBounds refuses its
    // three parts.
    rest = TrimStart(rest, "0123456789:* \t");
    if (!ConsumePrefix(rest, "]")) return false;
  }
  return IsEmptyOrComment(rest);
}

std::optional<std::string_view> BoundsText(std::string_view declaration) {
  // Whichever comes first decides: a "[" after a "!" belongs to the comment.
  const size_t bracket = declaration.find_first_of("[!");
  if (bracket == std::string_view::npos || declaration[bracket] != '[') return std::nullopt;
  return declaration.substr(bracket + 1);
}

std::optional<ArrayBounds> CmpParseArrayBounds(std::string_view text) {
  const size_t end = text.find(']');
  if (end == std::string_view::npos || !IsEmptyOrComment(text.substr(end + 1))) return std::nullopt;
  const std::vector<std::string_view> parts = Split(text.substr(0, end), ':');
  if (parts.empty() || parts.size() > 2) return std::nullopt;
  if (Trim(parts.front()) == kAnyLength) return ArrayBounds();

  const std::optional<int32_t> first = ReadBound(parts.front());
  if (!first) return std::nullopt;
  if (parts.size() == 1) {
    // A single number is a count, so "10]" gives 0 to 9, and "0]" gives nothing.
    return *first > 0 ? std::optional(ArrayBounds{0, *first - 1}) : std::nullopt;
  }
  if (Trim(parts.back()) == kAnyLength) return ArrayBounds{*first};

  const std::optional<int32_t> last = ReadBound(parts.back());
  // The count of elements must fit 32 bits too. "-2000000000:2000000000]" has two good bounds but
  // 4000000001 elements, which is worked out in 64 bits and refused.
  if (!last || *last < *first || !std::in_range<int32_t>(int64_t{*last} - *first + 1)) {
    return std::nullopt;
  }
  return ArrayBounds{*first, *last};
}

}  // namespace parlotte::compiler
