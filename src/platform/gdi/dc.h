// Device contexts: where drawing goes, with which attributes, and through which clip.
// One logical unit is always one device pixel; only the origins can be moved.
#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"

namespace parlotte {

// A context on the screen whose (0, 0) lies at `origin` and which draws only inside `visible`;
// both are in screen coordinates. The window manager makes its contexts with this.
HDC CreateScreenDC(POINT origin, Region visible);
// Follows a window that has moved or been covered while its context is in use.
void PlaceScreenDC(HDC dc, POINT origin, Region visible);

// An information context of the display: it measures, and draws nothing.
HDC CreateIC();
// A memory context; it draws on the bitmap selected into it.
HDC CreateCompatibleDC(HDC dc = {});
bool DeleteDC(HDC dc);

// Saves attributes, selected objects and clip; the result is the level to give to RestoreDC.
int SaveDC(HDC dc);
// A negative level counts back from the latest save.
bool RestoreDC(HDC dc, int level = -1);

enum DeviceCap : int {
  TECHNOLOGY = 2,
  HORZRES = 8,
  VERTRES = 10,
  BITSPIXEL = 12,
  PLANES = 14,
  NUMCOLORS = 24,
  RASTERCAPS = 38,
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  SIZEPALETTE = 104,
  NUMRESERVED = 106,
};
inline constexpr int DT_RASDISPLAY = 1;  // The display's TECHNOLOGY.
enum RasterCap : int { RC_BITBLT = 1, RC_STRETCHBLT = 0x800, RC_PALETTE = 0x100 };
inline constexpr int kScreenDpi = 96;

// A null context answers for the display.
int GetDeviceCaps(HDC dc, DeviceCap what);

enum BackgroundMode : int { TRANSPARENT = 1, OPAQUE = 2 };

// How pens, and the brushes that fill shapes, combine with what is there.
enum MixMode : int {
  R2_BLACK = 1,
  R2_NOT = 6,
  R2_XORPEN = 7,
  R2_MASKPEN = 9,
  R2_NOTXORPEN = 10,
  R2_COPYPEN = 13,
  R2_MERGEPEN = 15,
  R2_WHITE = 16,
};

// Each setter returns the earlier value.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode);
MixMode SetROP2(HDC dc, MixMode mode);
// Where patterns start, in screen coordinates; at first the context's origin. It takes effect at
// once, so brushes need no unrealising.
POINT SetBrushOrg(HDC dc, POINT origin);
// Device point = logical point - window origin + viewport origin.
POINT SetWindowOrg(HDC dc, POINT origin);
POINT SetViewportOrg(HDC dc, POINT origin);
POINT LPtoDP(HDC dc, POINT logical);

// Replaces the clip by a region in device coordinates.
void SelectClipRgn(HDC dc, const Region& region);
// These take logical coordinates, and tell whether anything can still be drawn.
bool IntersectClipRect(HDC dc, const RECT& rect);
bool IntersectClipRgn(HDC dc, const Region& region);
bool ExcludeClipRect(HDC dc, const RECT& rect);
bool ExcludeClipRgn(HDC dc, const Region& region);
bool RectVisible(HDC dc, const RECT& rect);
// The smallest rectangle around what can be drawn, in logical coordinates; empty when nothing can.
RECT GetClipBox(HDC dc);

}  // namespace parlotte
