// The routines whose modules are not built yet.
#include "base/unbuilt.h"
#include "table/table.h"

namespace parlotte {

bool TblRegisterClasses(std::string_view) { return true; }
TableWindowKind TblGetWindowKind(HWND) { return TableWindowKind::kOther; }
TableHooks* TblHooks(HWND) { return Unbuilt<TableHooks*>("tables"); }
LResult TblDefWindowProc(HWND, Message, WParam, LParam) { return Unbuilt("tables"); }

}  // namespace parlotte
