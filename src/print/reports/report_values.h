// Values on their way between application code and the report engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/interpreter/value.h"
#include "support/reports/report_protocol.h"

namespace parlotte {

// An object variable takes the bytes of an embedded object, which the object manager must accept.
std::optional<std::string> RptObjectBytes(std::string_view data);

// Fills a value of the type that the engine asked for; false when it cannot be had.
bool RptToReportValue(const Value& value, ReportValue& out);

// A value that is empty for its type.
void RptClearReportValue(ReportValue& value);

}  // namespace parlotte
