// Running a prepared command for each new, edited or doomed row of a table.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"
#include "sql/sql_handle.h"

namespace parlotte {

// With `clearFlags`, each row that has been written is no longer new or edited.
bool VexTblDoInserts(HWND table, SqlHandle handle, bool clearFlags);
bool VexTblDoUpdates(HWND table, SqlHandle handle, bool clearFlags);
// Each row that has any of the flags is deleted from the database and from the table.
bool VexTblDoDeletes(HWND table, SqlHandle handle, uint16_t flags);

}  // namespace parlotte
