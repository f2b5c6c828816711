// Reads a text as the value of a field, by that field's format, and words what is wrong with it.
// No window stands for no field: unformatted, by the program's profile.
#pragma once

#include <optional>
#include <string_view>

#include "platform/user/handles.h"
#include "support/formats/value_conversion.h"

namespace parlotte {

// With `report`, a failure shows its message.
std::optional<NumberValue> FieldTextToNumber(HWND field, std::string_view text, bool report);
std::optional<NumberValue> FieldTextToDate(HWND field, std::string_view text, bool report);

void FieldReportBadValue(ConversionError error, std::string_view text);

}  // namespace parlotte
