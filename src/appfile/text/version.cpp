// The version line of a text outline.
#include "appfile/text/lines.h"
#include "appfile/text_outline.h"
#include "base/text.h"

namespace parlotte {
namespace {

// A text without a digit gives version 0, which this lower limit turns away.
constexpr int kOldestVersion = 3000;
constexpr int kVersionDigits = 4;

// "4.0.22" is 4022 and "30" is 3000. A letter counts as 10 and up.
int VersionNumber(std::string_view text) {
  while (!text.empty() && !IsDigit(text.front())) text.remove_prefix(1);
  int version = 0;
  // Four places are read in any case, and those the text lacks count as 0. "4.0.A" goes 4, 40,
  // 410, 4100. Text after the fourth digit is ignored.
  for (int place = 0; place < kVersionDigits; ++place) {
    text = TrimStart(text, ".");
    const std::optional<int64_t> digit = ParseInteger(text.substr(0, 1), 36);
    version = version * 10 + static_cast<int>(digit.value_or(0));
    // A character that is no digit stays in front, so the places after it become 0 too.
    if (digit) text.remove_prefix(1);
  }
  return version;
}

}  // namespace

std::optional<int> OutTextGetVersion(std::string_view text) {
  if (!ConsumePrefix(text, text_outline::kVersionPrefix)) return std::nullopt;
  const int version = VersionNumber(text);
  if (version < kOldestVersion || version > kTextOutlineVersion) return std::nullopt;
  return version;
}

std::optional<std::string_view> OutTextFindVersionLine(std::string_view start) {
  using namespace text_outline;
  for (LineSource lines(start); !lines.atEnd();) {
    const std::string_view text = lines.Take();
    const ItemLine line = ParseHeadLine(text).value_or(ParseIndentedLine(text));
    // The prefix at level 2 or deeper is passed over, as it may be an item's own text.
    if (line.level <= 1 && line.text.starts_with(kVersionPrefix)) return line.text;
  }
  return std::nullopt;
}

}  // namespace parlotte
