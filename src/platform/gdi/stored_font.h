// A font description as records store it: the 50-byte LOGFONT of 16-bit Windows.
#pragma once

#include "base/bytes.h"
#include "platform/gdi/font.h"

namespace parlotte {

inline constexpr size_t kStoredLogFontSize = 50;

// Fields that the layout has and LOGFONT lacks are written as zeros; a long face is cut.
ByteVector StoredLogFont(const LOGFONT& font);
// Reads the first kStoredLogFontSize bytes; throws DamagedData when they are fewer.
LOGFONT ReadStoredLogFont(ConstBytes bytes);

}  // namespace parlotte
