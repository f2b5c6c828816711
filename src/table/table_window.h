// Building a table, changing its view, and the messages that its owner sends it.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// Replaces all that the table has by what `params` describes.
bool RecreateTable(TableInstance& table, const TableCreateParams& params);
bool TblSelectView(TableInstance& table, TableView view);

// Nothing if the message is no TBM_ message, or not one for a table in this state.
std::optional<LResult> HandleTableMessage(TableInstance& table, const MSG& message);
// TBM_SetHook and TBM_GetHook.
std::optional<LResult> HandleHookMessage(TableInstance& table, const MSG& message);

}  // namespace parlotte::table
