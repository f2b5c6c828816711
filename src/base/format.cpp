/*
 * Expands a format text against a list of arguments. FormatList copies plain text and has
 * TakeConversion read what follows each percent sign; AppendArgument then turns the next argument
 * into text and pads it. Reading consumes the front of the format view, so each step starts where
 * the last one stopped.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/text.h"

namespace parlotte {
namespace {

constexpr size_t kMaxWidth = 1024;

struct Conversion {
  bool leftJustified = false;
  bool zeroPadded = false;
  bool isAlternate = false;  // A hexadecimal number other than 0 begins with 0x.
  bool isLong = false;
  size_t width = 0;
  std::optional<size_t> precision;
  char letter = '\0';
};

size_t TakeCount(std::string_view& format) {
  size_t count = 0;
  for (; !format.empty() && IsDigit(format.front()); format.remove_prefix(1)) {
    // Capping at each digit keeps a long count from overflowing: "99999" goes 9, 99, 999, 1024,
    // 1024.
    count = std::min(count * 10 + (format.front() - '0'), kMaxWidth);
  }
  return count;
}

// Reads what follows a percent sign.
Conversion TakeConversion(std::string_view& format) {
  Conversion conversion;
  // Flags may come in any order and repeat. In "%-05d" the 0 is a flag and 5 the width, while in
  // "%10d" the 0 belongs to the width.
  while (true) {
    if (ConsumePrefix(format, "-")) {
      conversion.leftJustified = true;
    } else if (ConsumePrefix(format, "0")) {
      conversion.zeroPadded = true;
    } else if (ConsumePrefix(format, "#")) {
      conversion.isAlternate = true;
    } else {
      break;
    }
  }
  conversion.width = TakeCount(format);
  // A point without digits gives precision 0, which differs from none: "%.s" shows no text.
  if (ConsumePrefix(format, ".")) conversion.precision = TakeCount(format);
  ConsumePrefix(format, "F");
  conversion.isLong = ConsumePrefix(format, "l");
  if (!format.empty()) {
    conversion.letter = format.front();
    format.remove_prefix(1);
  }
  return conversion;
}

// 65535 becomes -1 for %d but stays 65535 for %u. A number given to %s keeps its full value.
int64_t Narrow(int64_t number, const Conversion& conversion) {
  if (conversion.letter == 's') return number;
  if (conversion.letter == 'd' || conversion.letter == 'i') {
    return conversion.isLong ? static_cast<int32_t>(number) : static_cast<int16_t>(number);
  }
  return conversion.isLong ? static_cast<uint32_t>(number) : static_cast<uint16_t>(number);
}

std::string NumberText(int64_t number, const Conversion& conversion) {
  if (conversion.letter == 'c') return std::string(1, static_cast<char>(number));

  const bool isHex = conversion.letter == 'x' || conversion.letter == 'X';
  const int64_t narrowed = Narrow(number, conversion);
  std::array<char, 24> buffer;
  const auto [end, error] = std::to_chars(buffer.begin(), buffer.end(), narrowed, isHex ? 16 : 10);
  std::string text(buffer.begin(), end);

  const std::string_view prefix = conversion.isAlternate && isHex && narrowed != 0 ? "0x" : "";
  const size_t signLength = text.starts_with('-') ? 1 : 0;
  size_t length = conversion.precision.value_or(0) + signLength;
  // Left justification overrides zero padding, since zeros at the end would change the number.
  if (conversion.zeroPadded && !conversion.leftJustified) {
    length = std::max(length, conversion.width - std::min(conversion.width, prefix.size()));
  }
  // Zeros go between sign and digits: -42 with "%05d" gives "-0042". For 255 with "%#06x" the
  // prefix takes two of the six places, which gives "0x00ff".
  if (text.size() < length) text.insert(signLength, length - text.size(), '0');
  text.insert(0, prefix);
  // The prefix is raised too, so "%#X" of 255 gives "0XFF".
  return conversion.letter == 'X' ? ToUpper(text) : text;
}

void AppendArgument(std::string& out, const FormatArg& argument, const Conversion& conversion) {
  const std::string text =
      argument.isText()
          ? std::string(argument.text().substr(0, conversion.precision.value_or(std::string::npos)))
          : NumberText(argument.number(), conversion);
  // The inner minimum keeps the unsigned subtraction from wrapping when the text is wider than the
  // width.
  const std::string padding(conversion.width - std::min(conversion.width, text.size()), ' ');
  out += conversion.leftJustified ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view format, FormatArgs arguments) {
  constexpr std::string_view kArgumentLetters = "scdiuxX";
  std::string out;
  while (true) {
    const size_t percent = format.find('%');
    out += format.substr(0, percent);
    if (percent == std::string_view::npos) return out;
    format.remove_prefix(percent + 1);

    const Conversion conversion = TakeConversion(format);
    if (kArgumentLetters.find(conversion.letter) == std::string_view::npos) {
      // This also makes "%%" a percent sign. An unknown letter is shown as itself and uses up no
      // argument.
      if (conversion.letter != '\0') out += conversion.letter;
    } else if (!arguments.empty()) {
      AppendArgument(out, arguments.front(), conversion);
      arguments = arguments.subspan(1);
    }
  }
}

}  // namespace parlotte
