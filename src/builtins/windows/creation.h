// Opens the top-level windows of a running application.
#pragma once

#include "language/interpreter/builtin_call.h"
#include "platform/user/handles.h"

namespace parlotte {

// Creates a form, table window, MDI window or modeless dialog box. Null if that fails.
HWND VexCreateWindow(HITEM item, HWND owner, BuiltinArguments parameters);

}  // namespace parlotte
