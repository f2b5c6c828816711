// The pictures of the system's cursors and icons. Null for an id that names none.
#pragma once

#include "platform/user/cursor.h"

namespace parlotte::user {

const CursorArt* SystemCursorArt(SystemCursor cursor);
const TextArt* SystemIconArt(SystemIcon icon);

}  // namespace parlotte::user
