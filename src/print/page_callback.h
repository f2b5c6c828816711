// The page callback of form printing: lays the printed window out on sheets and paints each band.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "print/print_job.h"

namespace parlotte {

struct WindowlessItem;

int PrtBandCallback(HDC dc, PageCode code, const RECT& rect);

// The painters of a form's window-less items; the record's rectangle is in form pixels.
void PrtDrawBackgroundText(HDC dc, const WindowlessItem& text);
void PrtDrawWindowlessLine(HDC dc, const WindowlessItem& line);
void PrtDrawWindowlessFrame(HDC dc, const WindowlessItem& frame);

}  // namespace parlotte
