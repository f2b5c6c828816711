// What every painter of a printed item draws with: the job's context, the character cell of the
// item's printer font, and the width of the pen that draws every line.
#pragma once

#include <string>

#include "platform/gdi/handles.h"
#include "platform/gdi/system_bitmaps.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "platform/user/scroll_bar.h"

namespace parlotte {

struct PrintCanvas {
  // Measures the font and the pen that are selected in the context.
  static PrintCanvas Of(HDC dc);

  HDC dc{};
  SIZE cell{1, 1};
  int pen = 1;
};

// One item as its painter sees it.
struct PrintedItem {
  PrintCanvas canvas;
  HWND window{};
  RECT rect{};
  std::string text;
  uint32_t style = 0;
};

// Outlines a rectangle with the pen, leaving its inside as it is.
void PrtFrame(HDC dc, const RECT& rect);
// Stretches one of the system's bitmaps over a rectangle; nothing if the bitmap cannot be had.
void PrtStretchSystemBitmap(HDC dc, SystemBitmap which, const RECT& rect);
// A window's text, cut at 199 characters as the printed controls show it.
std::string PrtWindowText(HWND window);
// An empty range counts as one from its minimum to the next number.
ScrollRange PrtScrollRange(HWND window, ScrollBarKind bar);

}  // namespace parlotte
