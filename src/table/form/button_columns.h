// The radio buttons or check box that stand for a column in the form views.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// The messages that define button columns, or ask about them.
std::optional<LResult> HandleButtonMessage(TableInstance& table, const MSG& message);

}  // namespace parlotte::table
