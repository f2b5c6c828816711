// Pens and brushes, the stock objects, and deleting and selecting any drawing object.
#pragma once

#include <optional>

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"

namespace parlotte {

enum PenStyle : int {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6,  // A wide pen that keeps inside the rectangle of a shape.
};

struct LOGPEN {
  PenStyle lopnStyle = PS_SOLID;
  int lopnWidth = 1;
  COLORREF lopnColor = kRgbBlack;
};

enum BrushStyle : int { BS_SOLID = 0, BS_NULL = 1, BS_PATTERN = 3 };

struct LOGBRUSH {
  BrushStyle lbStyle = BS_SOLID;
  COLORREF lbColor = kRgbBlack;
};

// A width of 0 is one pixel. Only one-pixel pens can be dashed or dotted.
HPEN CreatePen(PenStyle style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);

enum StockBrush : int {
  WHITE_BRUSH,
  LTGRAY_BRUSH,
  GRAY_BRUSH,
  DKGRAY_BRUSH,
  BLACK_BRUSH,
  NULL_BRUSH,
  HALFTONE_BRUSH,  // A monochrome chequerboard, for drag outlines and dimming.
};
enum StockPen : int { WHITE_PEN, BLACK_PEN, NULL_PEN };
enum StockFont : int { SYSTEM_FONT, SYSTEM_FIXED_FONT, ANSI_VAR_FONT, ANSI_FIXED_FONT };

HBRUSH GetStockObject(StockBrush which);
HPEN GetStockObject(StockPen which);
HFONT GetStockObject(StockFont which);

std::optional<LOGPEN> GetObject(HPEN pen);
// The pen selected in a context, even when its handle has been deleted.
LOGPEN GetSelectedPen(HDC dc);
std::optional<LOGBRUSH> GetObject(HBRUSH brush);

// Deleting a stock object or a system colour's brush does nothing. An object that is still
// selected goes on working there, though its handle is dead.
bool DeleteObject(HPEN pen);
bool DeleteObject(HBRUSH brush);
bool DeleteObject(HFONT font);
bool DeleteObject(HBITMAP bitmap);

// Each returns the object selected before; a null or stale handle changes nothing and gives null.
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC memoryDc, HBITMAP bitmap);

// How many device contexts and objects exist, the permanent ones aside; for finding leaks.
int CountGdiObjects();

// Drops every device context and object, and the screen.
void ResetGdi();

}  // namespace parlotte
