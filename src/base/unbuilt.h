// Marks a call into something that does not exist yet.
#pragma once

#include <string_view>

namespace parlotte {

void ReportUnbuilt(std::string_view what);

// Says so on standard error and gives the failure result: false, 0, null or empty.
template <typename Result = bool>
Result Unbuilt(std::string_view what) {
  ReportUnbuilt(what);
  return Result();
}

}  // namespace parlotte
