/*
 * Cuts a text into lines and an item line into its level and the text behind it. The results are
 * views into the caller's text, which has to outlive them.
 */
#include "appfile/text/lines.h"

#include <algorithm>

#include "base/text.h"

namespace parlotte::text_outline {

std::string_view LineSource::Peek() const { return rest_.substr(0, rest_.find_first_of("\r\n")); }

// CR and LF are each taken if present, so CR LF ends one line, but LF CR ends two.
std::string_view LineSource::Take() {
  const std::string_view line = Peek();
  rest_.remove_prefix(line.size());
  ConsumePrefix(rest_, "\r");
  ConsumePrefix(rest_, "\n");
  ++linesTaken_;
  return line;
}

std::optional<ItemLine> ParseHeadLine(std::string_view line) {
  if (!ConsumePrefix(line, kHeadLine) || !ConsumePrefix(line, " ")) return std::nullopt;
  const std::string_view digits = line.substr(0, line.find(' '));
  const std::optional<int64_t> level = ParseInteger(digits);
  line.remove_prefix(digits.size());
  if (!level || !(ConsumePrefix(line, " +") || ConsumePrefix(line, " -"))) return std::nullopt;
  // The blanks of a blank line may have been trimmed away.
  if (!ConsumePrefix(line, "  ") && !Trim(line).empty()) return std::nullopt;
  // Level 70000 becomes 32767 and -5 becomes -1, both still outside the levels that the reader
  // accepts.
  return ItemLine{static_cast<int>(std::clamp<int64_t>(*level, -1, INT16_MAX)), line};
}

ItemLine ParseIndentedLine(std::string_view line) {
  const std::string_view text = TrimStart(line, "\t");
  return {static_cast<int>(line.size() - text.size()), text};
}

}  // namespace parlotte::text_outline
