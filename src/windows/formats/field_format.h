// The format, the input mask and the country profile of a live field, combo box or column.
#pragma once

#include "platform/user/handles.h"
#include "support/formats/value_conversion.h"

namespace parlotte {

// Reads the three from the window's item. The rest of its WindowData is in place by then.
void FmtInitFieldWindow(HWND field);

// The settings in effect; the defaults for a window that is no live field.
FieldFormat FmtGetFieldFormat(HWND field);

// Converts the text of a Number or Date/Time field and, if that works, shows it in the field's
// format. With `report`, a failure shows its message. Any other field is valid.
bool FmtValidateField(HWND field, bool report);

}  // namespace parlotte
