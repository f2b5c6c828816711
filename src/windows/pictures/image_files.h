// Reading bitmaps, icons and cursors, from files and from the same bytes in memory.
#pragma once

#include "base/bytes.h"
#include "platform/user/handles.h"

namespace parlotte {

// The image of an icon file that suits the display best. Null if the bytes are damaged.
HICON WndLoadIconImage(ConstBytes file);

}  // namespace parlotte
