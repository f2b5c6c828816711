/*
 * Converts a field's text with the format looked up for that field, then either hands on the value
 * or returns nothing. Both conversions end in one check, which shows a message only if the caller
 * asked for it.
 */
#include "windows/formats/field_conversion.h"

#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/formats/field_format.h"

namespace parlotte {
namespace {

// Limits only the text quoted in the message; the conversion reads all of it.
constexpr size_t kMaxQuotedLength = 39;

StringId MessageOf(ConversionError error) {
  if (error == ConversionError::kInvalidDate) return StringId::kInvalidDateValue;
  if (error == ConversionError::kInvalidNumber) return StringId::kInvalidNumberValue;
  // Any error other than a bad date or number is worded as a format error.
  return StringId::kInvalidFormatValue;
}

std::optional<NumberValue> Checked(const Converted<NumberValue>& converted, std::string_view text,
                                   bool report) {
  if (converted) return converted.value;
  if (report) FieldReportBadValue(converted.error, text);
  return std::nullopt;
}

}  // namespace

std::optional<NumberValue> FieldTextToNumber(HWND field, std::string_view text, bool report) {
  return Checked(TextToNumber(text, FmtGetFieldFormat(field)), text, report);
}

std::optional<NumberValue> FieldTextToDate(HWND field, std::string_view text, bool report) {
  return Checked(TextToDate(text, FmtGetFieldFormat(field)), text, report);
}

void FieldReportBadValue(ConversionError error, std::string_view text) {
  MessageBoxId(MessageOf(error), MB_ICONEXCLAMATION, text.substr(0, kMaxQuotedLength));
}

}  // namespace parlotte
