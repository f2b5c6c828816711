// The installer's bitmaps by name, as its dialog templates and buttons ask for them.
#pragma once

#include <string_view>

#include "platform/gdi/handles.h"

namespace parlotte {

// NAME is a picture, NAMEm its monochrome form, and NAMEx or NAMEmx the mask of either: white where
// the picture lets the ground show, black elsewhere. Names are compared without regard to case.
// Null for a name that has no picture.
HBITMAP WsLoadBitmap(std::string_view name);

}  // namespace parlotte
