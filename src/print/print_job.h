// A print job on the default printer: the printer's context, the bands, the abort dialog that lets
// the user cancel, and the spooler's errors.
#pragma once

#include <cstdint>

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// What the job tells its page callback; the numbers are those of the printer escapes.
enum class PageCode : int { kNewPage = 1, kBand = 3, kJobStart = 10, kJobEnd = 11 };

// For kBand, nonzero while further pages follow.
using PageCallback = int (*)(HDC dc, PageCode code, const RECT& rect);

// Prints one job; `owner` is the window being printed, which owns the abort dialog and the boxes.
void PrtRunBandedJob(HWND owner, PageCallback callback);

// Stops the job and tells the user why, unless the user or the application cancelled it.
void PrtJobError(HWND owner, int code);

}  // namespace parlotte
