// What a print job's page layout offers the painters of single items: the job's context, lengths
// and rectangles converted from the screen to the printer, printer fonts, and the application's
// print hook. The layout owns the job; a painter only draws into it.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "windows/item_look.h"

namespace parlotte {

HDC PrtGetJobDC();
HWND PrtGetPrintedWindow();
// Recorded before a job starts; it stays recorded afterwards.
void PrtSetPrintedWindow(HWND window);

// The item's rectangle in printer pixels, in the printed window's coordinates.
RECT PrtGetItemRect(HWND item);
// Screen pixels to printer pixels.
RECT PrtScaleRect(const RECT& screen);
SIZE PrtGetPageSize(HWND window);
// A display length in printer pixels, by the ratio of the two devices' resolutions.
int PrtScaleToPrinter(HDC dc, int length, bool vertical);
// length × to-cell ÷ from-cell, in heights when vertical, else widths; rounded half up.
int PrtScaleByCell(int length, bool vertical, SIZE fromCell, SIZE toCell);
// The width of the selected pen, which the painters give every line that they draw.
int PrtGetPenWidth(HDC dc);

// A font for the printer like the window's own, or the null handle.
HFONT PrtCreateItemFont(HDC dc, HWND window);
// A font of the face, size and style; the display's default face becomes the printer's.
HFONT PrtCreatePrinterFont(HDC dc, FontDesc font);

// Offers an item that is being printed to the application, which may draw on it too.
void PrtCallPrintHook(HDC dc, HWND item, const RECT& itemRect);

}  // namespace parlotte
