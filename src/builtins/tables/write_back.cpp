// The built-ins that run a prepared command for each new, edited or doomed row of a table. Its bind
// variables are the table's columns, which read the context row. The first failure ends the work.

#include "builtins/tables/write_back.h"

#include "builtins/binding.h"
#include "builtins/tables/rows.h"
#include "sql/handle_table.h"
#include "sql/statements.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

bool CanWriteBack(HWND table, SqlHandle handle) {
  return WndIsTableClass(table) && SqlCurIsValid(handle);
}

bool Fetch(HWND table, int row) { return VexTblFetchRow(table, row) == FetchResult::kFetched; }

bool VexTblDeleteSelected(HWND table, SqlHandle handle) {
  return VexTblDoDeletes(table, handle, ROW_Selected);
}

}  // namespace

bool VexTblDoInserts(HWND table, SqlHandle handle, bool clearFlags) {
  return CanWriteBack(table, handle) && TblForEachRow(table, ROW_New, 0, [&](int row) {
           if (!VexTblSetContext(table, row) || !SqlExecute(handle)) return false;
           if (clearFlags) VexTblSetRowFlags(table, row, ROW_New | ROW_Edited, false);
           return true;
         });
}

bool VexTblDoUpdates(HWND table, SqlHandle handle, bool clearFlags) {
  return CanWriteBack(table, handle) && TblForEachRow(table, ROW_Edited, ROW_New, [&](int row) {
           if (!Fetch(table, row) || !SqlExecute(handle)) return false;
           if (clearFlags) VexTblSetRowFlags(table, row, ROW_Edited, false);
           return true;
         });
}

// A new row has never reached the database.
bool VexTblDoDeletes(HWND table, SqlHandle handle, uint16_t flags) {
  return CanWriteBack(table, handle) && TblForEachRow(table, flags, 0, [&](int row) {
           return Fetch(table, row) &&
                  (VexTblQueryRowFlags(table, row, ROW_New) || SqlExecute(handle)) &&
                  VexTblDeleteRow(table, row, /*keepNumbers=*/true);
         });
}

BuiltinFamily TableWriteBackBuiltins() {
  return {PARLOTTE_BUILTIN(VexTblDoInserts), PARLOTTE_BUILTIN(VexTblDoUpdates),
          PARLOTTE_BUILTIN(VexTblDoDeletes), PARLOTTE_BUILTIN(VexTblDeleteSelected)};
}

}  // namespace parlotte
