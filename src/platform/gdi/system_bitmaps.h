// The system's own small bitmaps, which painters stretch to the size that they need.
#pragma once

#include "platform/gdi/handles.h"

namespace parlotte {

enum SystemBitmap : int {
  OBM_CHECK = 32760,
  OBM_OLD_LFARROW = 32762,
  OBM_OLD_RGARROW = 32763,
  OBM_OLD_DNARROW = 32764,
  OBM_OLD_UPARROW = 32765,
};

// A new bitmap, which the caller deletes; null for a number that names none.
HBITMAP LoadBitmap(SystemBitmap which);

}  // namespace parlotte
