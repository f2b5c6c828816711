#include "support/database/value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/format.h"
#include "base/text.h"
#include "support/database/errors.h"

namespace parlotte {
namespace {

constexpr size_t kFractionDigits = 6;

// A byte of each in a word. A byte of zero borrows from its high bit when one is taken from each,
// and only such a byte or one of 128 and over has its high bit set in either word.
constexpr uint64_t kLowBits = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;
constexpr uint8_t kLastAscii = 0x7F;

std::string DateText(const NumberValue& date) {
  const std::optional<DateParts> parts = DateToParts(date);
  if (!parts) return "";
  const std::string day = Format("%04d-%02d-%02d", parts->year, parts->month, parts->day);
  std::string time = Format("%02d:%02d:%02d", parts->hour, parts->minute, parts->second);
  if (parts->microsecond != 0) time += Format(".%06ld", parts->microsecond);

  if (DateKindOf(date) == DateKind::kTimeOnly) return time;
  // Midnight is left out, so that a day has one text however the application came by it.
  return NumIsInteger(date) ? day : day + " " + time;
}

// Takes a field of a fixed number of digits and the separator that may follow it.
bool TakeField(std::string_view& text, size_t digits, std::string_view separators, int& field) {
  const std::string_view number = text.substr(0, digits);
  if (number.size() < digits || !std::ranges::all_of(number, IsDigit)) return false;
  field = static_cast<int>(LeadingInteger(number));
  text.remove_prefix(digits);
  if (text.find_first_of(separators) == 0) text.remove_prefix(1);
  return true;
}

bool ReadTime(std::string_view text, DateParts& parts) {
  if (!TakeField(text, 2, ":", parts.hour) || !TakeField(text, 2, ":", parts.minute)) return false;
  if (!text.empty() && !TakeField(text, 2, ".", parts.second)) return false;
  std::string fraction(text);
  fraction.resize(kFractionDigits, '0');
  text = fraction;
  return TakeField(text, kFractionDigits, "", parts.microsecond);
}

NumberValue ReadDate(std::string_view text) {
  DateParts parts;
  if (text.find(':') == 2) {
    if (!ReadTime(text, parts)) return {};
    return DateWithKind(DateFromParts(parts), DateKind::kTimeOnly);
  }
  if (!TakeField(text, 4, "-", parts.year) || !TakeField(text, 2, "-", parts.month) ||
      !TakeField(text, 2, " T", parts.day)) {
    return {};
  }
  if (text.empty()) return DateWithKind(DateFromParts(parts), DateKind::kDateOnly);
  return ReadTime(text, parts) ? DateFromParts(parts) : NumberValue();
}

NumberValue ConvertText(const DbValue& value, NumberValue (*read)(std::string_view),
                        DbErrorCode failure) {
  const std::string text = DbToText(value);
  if (Trim(text).empty()) return {};
  const NumberValue converted = read(Trim(text));
  if (NumIsNull(converted)) throw DatabaseError(failure);
  return converted;
}

}  // namespace

bool DbIsNull(const DbValue& value) {
  if (const auto* number = std::get_if<NumberValue>(&value)) return NumIsNull(*number);
  if (const auto* date = std::get_if<DbDate>(&value)) return NumIsNull(date->moment);
  return std::holds_alternative<std::monostate>(value);
}

bool DbIsBinary(const std::string& text) { return text.find('\0') != std::string::npos; }

// Looked at a word at a time; the last word may overlap the one before it.
bool DbIsPlainText(std::string_view text) {
  const auto isPlainWord = [&](size_t start) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + start, sizeof word);
    return (((word - kLowBits) | word) & kHighBits) == 0;
  };
  if (text.size() < sizeof(uint64_t)) {
    return std::ranges::all_of(
        text, [](char byte) { return byte != '\0' && static_cast<uint8_t>(byte) <= kLastAscii; });
  }
  for (size_t start = 0; start + sizeof(uint64_t) < text.size(); start += sizeof(uint64_t)) {
    if (!isPlainWord(start)) return false;
  }
  return isPlainWord(text.size() - sizeof(uint64_t));
}

NumberValue DbToNumber(const DbValue& value) {
  if (const auto* number = std::get_if<NumberValue>(&value)) return *number;
  return ConvertText(value, NumFromText, DbErrorCode::kNotANumber);
}

NumberValue DbToDate(const DbValue& value) {
  if (const auto* date = std::get_if<DbDate>(&value)) return date->moment;
  return ConvertText(value, ReadDate, DbErrorCode::kNotADate);
}

std::string DbToText(const DbValue& value) {
  if (const auto* number = std::get_if<NumberValue>(&value)) return NumToText(*number);
  if (const auto* date = std::get_if<DbDate>(&value)) return DateText(date->moment);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return "";
}

}  // namespace parlotte
