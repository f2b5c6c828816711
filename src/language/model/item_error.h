// The error box for a fault in an outline item: the heading "Error..." and a message below it.
#pragma once

#include <string_view>

#include "base/format.h"
#include "resources/string_id.h"

namespace parlotte {

void ErrBoxItemText(std::string_view message);

template <typename... Arguments>
void ErrBoxItem(StringId message, const Arguments&... arguments) {
  ErrBoxItemText(Format(LoadString(message), arguments...));
}

}  // namespace parlotte
