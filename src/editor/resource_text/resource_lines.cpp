/*
 * Cuts a text into lines and hands them out through a cursor, taken_, which counts the lines taken
 * so far; the current line is therefore lines_[taken_ - 1]. Next moves to the next meaningful
 * line, while TakeContinuation and TakeString begin at the current line and move the cursor over
 * whatever further lines they use up. Both need a successful Next before them. The lines are
 * views, so the text given to the constructor must outlive the object.
 */
#include "editor/resource_text/resource_lines.h"

#include <algorithm>

#include "base/text.h"
#include "editor/resource_text/resource_values.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"

namespace parlotte::resource_text {
namespace {

constexpr char kEndOfFile = '\x1A';
constexpr char kQuote = '\'';

bool IsRemarkOrEmpty(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.starts_with('!') || line.starts_with('#');
}

size_t IndentOf(std::string_view line) {
  // A line that is empty or holds only tabs has no other character to find; the minimum then gives
  // its length instead of npos.
  return std::min(line.find_first_not_of('\t'), line.size());
}

// What follows the "=" of a string line.
std::string_view AfterName(std::string_view line) {
  return TrimStart(line.substr(line.find('=') + 1));
}

// Passes over quotes that have a backslash before them: in it\'s' the quote at 3 is skipped and 5
// is returned. Gives npos if no closing quote is left.
size_t FindClosingQuote(std::string_view text) {
  size_t quote = text.find(kQuote);
  while (quote != std::string_view::npos && text.substr(0, quote + 1).ends_with(kEscapedQuote)) {
    quote = text.find(kQuote, quote + 1);
  }
  return quote;
}

// Where lines end in CR LF, an LF on its own belongs to a value.
std::vector<std::string_view> SplitFileLines(std::string_view text) {
  // The first line decides for the whole text which line end counts.
  if (!text.substr(0, text.find('\n')).ends_with('\r')) return SplitLines(text);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find(kLineEnd)));
    // The last line may lack a line end, so the length is capped: of a CR LF b, the first turn
    // removes three characters and the second one. A line end that closes the text adds no empty
    // line.
    text.remove_prefix(std::min(lines.back().size() + kLineEnd.size(), text.size()));
  }
  return lines;
}

// Any line may end in the end-of-file mark of older editors, which is not part of it.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines = SplitFileLines(text);
  for (std::string_view& line : lines) {
    if (line.ends_with(kEndOfFile)) line.remove_suffix(1);
  }
  return lines;
}

}  // namespace

std::string_view StringNameOf(std::string_view line) {
  const size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
}

Lines::Lines(std::string_view text) : lines_(LinesOf(text)) {}

std::optional<std::string_view> Lines::Next() {
  while (taken_ < lines_.size()) {
    const std::string_view line = lines_[taken_++];
    if (!IsRemarkOrEmpty(line)) return Trim(line);
  }
  return std::nullopt;
}

ResourceLine Lines::Current() const {
  // Before any line is taken this is number 0 with an empty text.
  return {static_cast<int>(taken_), taken_ == 0 ? "" : std::string(Trim(lines_[taken_ - 1]))};
}

std::string Lines::TakeContinuation(ItemType type) {
  if (DescribeItemType(type).display != DisplayClass::kText) return {};
  // After a line with one tab, a further line needs at least three. Just those three are cut off,
  // so deeper tabs stay in the value.
  const size_t indent = IndentOf(lines_[taken_ - 1]) + kContinuationDepth;
  std::string text;
  for (; taken_ < lines_.size(); ++taken_) {
    const std::string_view line = lines_[taken_];
    const bool isIndented = IndentOf(line) >= indent;
    const bool isMarked = TrimStart(line).starts_with(kContinuationMark);
    // For types that do not mark their further lines, a plus sign on a sufficiently indented line
    // is part of the value and is kept. An empty line has no indent and no mark, so it ends the
    // value.
    if (isMarked && (MarksContinuations(type) || !isIndented)) {
      text.append(kLineEnd).append(TrimStart(line).substr(1));
    } else if (isIndented) {
      text.append(kLineEnd).append(line.substr(indent));
    } else {
      break;
    }
  }
  return text;
}

std::optional<std::string> Lines::TakeString() {
  const bool isIndented = TrimStart(lines_[taken_ - 1]) != lines_[taken_ - 1];
  std::string_view rest = AfterName(lines_[taken_ - 1]);
  if (!ConsumePrefix(rest, "'")) return std::nullopt;
  std::string text;
  while (true) {
    size_t quote = FindClosingQuote(rest);
    // Backslashes are not escaped, so a text may end in one.
    if (quote == std::string_view::npos && TrimEnd(rest).ends_with(kQuote) &&
        NextLineFollowsAString(isIndented)) {
      quote = rest.rfind(kQuote);
    }
    text += ReplaceAll(rest.substr(0, quote), kEscapedQuote, "'");
    if (quote != std::string_view::npos) {
      return Trim(rest.substr(quote + 1)).empty() ? std::optional(text) : std::nullopt;
    }
    if (taken_ == lines_.size()) return std::nullopt;
    text += kLineEnd;
    // Further lines are taken untrimmed and without the test for remarks, since blanks, empty
    // lines and a leading # may all belong to the text.
    rest = lines_[taken_++];
  }
}

// The further lines of a text are not indented, while the lines of an indented table are.
bool Lines::NextLineFollowsAString(bool isIndented) const {
  const auto next = std::find_if_not(lines_.begin() + static_cast<ptrdiff_t>(taken_), lines_.end(),
                                     IsRemarkOrEmpty);
  if (next == lines_.end() || (isIndented && TrimStart(*next) == *next)) return false;
  if (EqualsIgnoringCase(Trim(*next), LoadString(StringId::kEnd))) return true;
  return !SymLookup(StringNameOf(*next)).empty() && AfterName(*next).starts_with(kQuote);
}

}  // namespace parlotte::resource_text
