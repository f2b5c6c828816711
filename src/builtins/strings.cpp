// The built-ins that cut, combine, measure and convert strings. A character is always one byte, so
// the functions that count bytes are the same as those that count characters.

#include "outline/strings.h"

#include <algorithm>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "builtins/strings.h"
#include "support/formats/date_format.h"
#include "support/formats/number_format.h"

namespace parlotte {
namespace {

// Asking for a string longer than this fails as if memory had run out.
constexpr size_t kLongestString = size_t{1} << 28;

// A count or position within a text; a negative one is 0.
size_t Within(std::string_view text, int count) {
  return std::min<size_t>(std::max(count, 0), text.size());
}

// The functions whose names end in X return their result.

std::string_view VexStrLeftX(std::string_view text, int count) {
  return text.substr(0, Within(text, count));
}

std::string_view VexStrRightX(std::string_view text, int count) {
  return text.substr(text.size() - Within(text, count));
}

std::string_view VexStrMidX(std::string_view text, int position, int count) {
  return VexStrLeftX(text.substr(Within(text, position)), count);
}

std::string VexStrLowerX(std::string_view text) { return ToLower(text); }
std::string VexStrUpperX(std::string_view text) { return ToUpper(text); }
std::string_view VexStrTrimX(std::string_view text) { return Trim(text); }

std::string VexStrProperX(std::string_view text) {
  std::string proper;
  bool inWord = false;
  for (char character : text) {
    proper += inWord ? ToLower(character) : ToUpper(character);
    inWord = IsCharAlphaNumeric(character) || (inWord && character == '\'');
  }
  return proper;
}

std::string VexStrRepeatX(std::string_view text, int count) {
  std::string repeated;
  // An empty text repeated two thousand million times would take minutes to give nothing.
  if (count <= 0 || text.empty() || text.size() * count > kLongestString) return repeated;
  repeated.reserve(text.size() * count);
  while (count-- > 0) repeated += text;
  return repeated;
}

std::string VexStrReplaceX(std::string_view text, int position, int count, std::string_view with) {
  return std::string(text).replace(Within(text, position), Within(text, count), with);
}

std::string VexNumberToStrX(const NumberValue& number, int decimals) {
  return decimals < 0 ? "" : FormatDecimal(number, decimals, FmtDefaultProfile());
}

// Their twins put it into a variable and return its length. They read their other arguments no
// more, so a string that the variable alone holds takes the text in its own room.

size_t Receive(StringRef& result, std::string_view text) {
  if (text.empty() || !StrSetTextInto(result.handle(), text)) {
    result = StringRef(text);
  }
  return result.handle() ? text.size() : 0;
}

size_t VexStrLeft(std::string_view text, int count, StringRef& result) {
  return Receive(result, VexStrLeftX(text, count));
}

size_t VexStrRight(std::string_view text, int count, StringRef& result) {
  return Receive(result, VexStrRightX(text, count));
}

size_t VexStrMid(std::string_view text, int position, int count, StringRef& result) {
  return Receive(result, VexStrMidX(text, position, count));
}

size_t VexStrLower(std::string_view text, StringRef& result) {
  return Receive(result, VexStrLowerX(text));
}

size_t VexStrUpper(std::string_view text, StringRef& result) {
  return Receive(result, VexStrUpperX(text));
}

size_t VexStrProper(std::string_view text, StringRef& result) {
  return Receive(result, VexStrProperX(text));
}

size_t VexStrTrim(std::string_view text, StringRef& result) {
  return Receive(result, VexStrTrimX(text));
}

size_t VexStrRepeat(std::string_view text, int count, StringRef& result) {
  return Receive(result, VexStrRepeatX(text, count));
}

size_t VexStrReplace(std::string_view text, int position, int count, std::string_view with,
                     StringRef& result) {
  return Receive(result, VexStrReplaceX(text, position, count, with));
}

size_t VexNumberToStr(const NumberValue& number, int decimals, StringRef& result) {
  return Receive(result, VexNumberToStrX(number, decimals));
}

size_t VexDateToStr(const NumberValue& date, StringRef& result) {
  return Receive(result, FmtDateToIsoText(date));
}

// The code page has no double-width characters to convert to or from.
size_t VexStrFull(std::string_view text, StringRef& result) { return Receive(result, text); }
constexpr auto VexStrHalf = VexStrFull;

size_t VexStrLength(std::string_view text) { return text.size(); }

constexpr auto VexStrLeftB = VexStrLeft;
constexpr auto VexStrRightB = VexStrRight;
constexpr auto VexStrMidB = VexStrMid;
constexpr auto VexStrReplaceB = VexStrReplace;
constexpr auto VexStringLengthB = VexStrLength;

int VexStrScan(std::string_view text, std::string_view wanted) {
  const size_t position = text.find(wanted);
  return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// Works on the whole buffer, so that binary data can be taken apart, up to its terminator.
int VexStrLop(StringRef& string) {
  if (!string.handle() || string.bytes().empty()) return -1;
  const ConstBytes bytes = string.bytes();
  const int first = bytes.U8(0);
  string = bytes.size() == 1 ? StringRef() : StringRef::FromBytes(bytes.From(1));
  return first;
}

bool VexStrFirstC(StringRef& string, int& code) {
  if (!string.handle()) return false;
  code = VexStrLop(string);
  return true;
}

size_t VexStrGetBufferLength(const StringRef& string) { return string.contents().size() + 1; }

bool VexStrSetBufferLength(StringRef& string, int length) {
  if (length < 0 || static_cast<size_t>(length) > kLongestString) {
    string = StringRef();
    return false;
  }
  std::string contents(string.contents());
  contents.resize(std::max(length - 1, 0));
  string = StringRef::FromBytes(AsBytes(contents + '\0'));
  return true;
}

size_t VexStrTokenize(std::string_view text, std::string_view startDelimiters,
                      std::string_view endDelimiters, HARRAY array) {
  if (text.empty()) return 0;
  std::vector<std::string> tokens;
  while (!text.empty()) {
    text = TrimStart(text, startDelimiters);
    tokens.emplace_back(text.substr(0, text.find_first_of(endDelimiters)));
    text.remove_prefix(std::min(tokens.back().size() + 1, text.size()));
  }
  return ArrAssignStrings(array, tokens) ? tokens.size() : 0;
}

bool VexStrIsValidNumber(std::string_view text) {
  return ParseDecimal(text, FmtDefaultProfile()).has_value();
}

bool VexStrIsValidDateTime(std::string_view text) { return !NumIsNull(VexStrToDate(text)); }

std::string VexNumberToChar(uint16_t code) {
  return code == 0 ? "" : std::string(1, static_cast<char>(code));
}

StringRef VexNumberToHString(uint32_t number) {
  const HSTRING string{number};
  return StrGetLength(string) == 0 ? StringRef() : StringRef(string);
}

// A string that nobody else holds stays alive under its number, until the run ends.
uint32_t VexHStringToNumber(HSTRING string) {
  if (HSGetRef(string) == 1) StrAddRef(string);
  return Raw(string);
}

}  // namespace

NumberValue VexStrToDate(std::string_view text) {
  return ParseDateTime(text, DateKind::kDateAndTime, FmtDefaultProfile()).value_or(NumberValue());
}

NumberValue VexStrToNumber(std::string_view text) {
  const CountryProfile& profile = FmtDefaultProfile();
  if (const std::optional<NumberValue> number = ParseDecimal(text, profile)) return *number;
  return ParseCurrency(text, profile).value_or(NumberValue());
}

// The functions that run no code, and change no variable but their Out strings, are bound direct.
BuiltinFamily StringBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexStrGetBufferLength),
      PARLOTTE_BUILTIN(VexStrSetBufferLength),
      PARLOTTE_DIRECT_BUILTIN(VexDateToStr),
      PARLOTTE_DIRECT_BUILTIN(VexStrLeft),
      PARLOTTE_DIRECT_BUILTIN(VexStrLength),
      PARLOTTE_DIRECT_BUILTIN(VexStrLower),
      PARLOTTE_DIRECT_BUILTIN(VexStrMid),
      PARLOTTE_DIRECT_BUILTIN(VexStrProper),
      PARLOTTE_DIRECT_BUILTIN(VexStrRepeat),
      PARLOTTE_DIRECT_BUILTIN(VexStrReplace),
      PARLOTTE_DIRECT_BUILTIN(VexStrRight),
      PARLOTTE_DIRECT_BUILTIN(VexStrScan),
      PARLOTTE_BUILTIN(VexStrToDate),
      PARLOTTE_BUILTIN(VexStrToNumber),
      PARLOTTE_DIRECT_BUILTIN(VexStrTrim),
      PARLOTTE_DIRECT_BUILTIN(VexStrUpper),
      PARLOTTE_DIRECT_BUILTIN(VexNumberToStr),
      PARLOTTE_BUILTIN(VexStrLop),
      PARLOTTE_BUILTIN(VexNumberToChar),
      PARLOTTE_DIRECT_BUILTIN(VexStrLeftB),
      PARLOTTE_DIRECT_BUILTIN(VexStringLengthB),
      PARLOTTE_DIRECT_BUILTIN(VexStrMidB),
      PARLOTTE_DIRECT_BUILTIN(VexStrReplaceB),
      PARLOTTE_DIRECT_BUILTIN(VexStrRightB),
      PARLOTTE_DIRECT_BUILTIN(VexStrFull),
      PARLOTTE_DIRECT_BUILTIN(VexStrHalf),
      PARLOTTE_BUILTIN(VexStrFirstC),
      PARLOTTE_DIRECT_BUILTIN(VexStrIsValidNumber),
      PARLOTTE_DIRECT_BUILTIN(VexStrIsValidDateTime),
      PARLOTTE_BUILTIN(HSGetRef),
      PARLOTTE_BUILTIN(VexStrTokenize),
      PARLOTTE_BUILTIN(VexHStringToNumber),
      PARLOTTE_BUILTIN(VexNumberToHString),
      PARLOTTE_BUILTIN(VexNumberToStrX),
      PARLOTTE_BUILTIN(VexStrLeftX),
      PARLOTTE_BUILTIN(VexStrLowerX),
      PARLOTTE_BUILTIN(VexStrMidX),
      PARLOTTE_BUILTIN(VexStrProperX),
      PARLOTTE_BUILTIN(VexStrRepeatX),
      PARLOTTE_BUILTIN(VexStrReplaceX),
      PARLOTTE_BUILTIN(VexStrRightX),
      PARLOTTE_BUILTIN(VexStrTrimX),
      PARLOTTE_BUILTIN(VexStrUpperX),
  };
}

}  // namespace parlotte
