/*
 * Creates device contexts, keeps their attributes and works out where they may draw. The handle is
 * looked up on each call, and a stale one yields a zero value or false, not a crash. The drawable
 * region is derived from the surface, the visible region and the clip, so code that changes one of
 * these must call UpdateDrawable afterwards. The clip is kept in device coordinates relative to
 * the context's origin, while callers mostly pass logical ones, which LPtoDP shifts by the window
 * and viewport origins.
 */
#include "platform/gdi/dc.h"

#include <utility>

#include "platform/gdi/palette.h"
#include "platform/gdi/printer_device.h"
#include "platform/gdi/raster.h"

namespace parlotte {
namespace {

using gdi::Attributes;
using gdi::DeviceContext;
using gdi::FindContext;
using gdi::Gdi;

constexpr int kBitsPerPixel = 24;
constexpr int kPaletteBitsPerPixel = 8;

HDC CreateContext() {
  const HDC dc = Gdi().contexts.Emplace();
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SelectPalette(dc, GetStockObject(DEFAULT_PALETTE), false);
  return dc;
}

template <typename T>
T Get(HDC dc, T Attributes::*attribute) {
  const DeviceContext* context = FindContext(dc);
  return context ? context->*attribute : T{};
}

// Gives the previous value, so that a caller can put it back later. It does not update the
// drawable region, so it suits only attributes on which that region does not depend.
template <typename T>
T Set(HDC dc, T Attributes::*attribute, T value) {
  DeviceContext* context = FindContext(dc);
  return context ? std::exchange(context->*attribute, value) : T{};
}

void SetClip(HDC dc, std::optional<Region> clip) {
  if (DeviceContext* context = FindContext(dc)) {
    context->clip = std::move(clip);
    context->UpdateDrawable();
  }
}

bool CombineClip(HDC dc, const Region& logical, bool excludes) {
  const DeviceContext* context = FindContext(dc);
  if (!context) return false;
  // Without a clip the whole surface is the starting point, moved by minus the origin into the
  // coordinates in which clips are kept.
  const Region clip = context->clip.value_or(context->surface().bounds().Moved(-context->origin));
  // Mapping the logical point (0, 0) gives the shift for the whole region: a window origin of (10,
  // 0) and a viewport origin of (3, 0) move it by (-7, 0).
  const Region device = logical.Moved(LPtoDP(dc, {}));
  SetClip(dc, excludes ? clip - device : clip & device);
  return !context->drawable.empty();
}

}  // namespace

// The visible region is already in surface coordinates; the clip has to be moved by the origin
// first. An absent region sets no limit, whereas an empty one leaves nothing to draw on.
void DeviceContext::UpdateDrawable() {
  drawable = surface().bounds();
  if (visible) drawable &= *visible;
  if (clip) drawable &= clip->Moved(origin);
}

HDC CreateScreenDC(POINT origin, Region visible) {
  const HDC dc = CreateContext();
  if (DeviceContext* context = FindContext(dc)) {
    // The screen must be in place before PlaceScreenDC, which computes the drawable region from
    // the current surface.
    context->bitmap.object = Gdi().screen;
    context->brushOrigin = origin;
  }
  PlaceScreenDC(dc, origin, std::move(visible));
  return dc;
}

void PlaceScreenDC(HDC dc, POINT origin, Region visible) {
  if (DeviceContext* context = FindContext(dc)) {
    context->origin = origin;
    context->visible = std::move(visible);
    context->UpdateDrawable();
  }
}

// The visible region is empty, not absent, so the context can answer questions but has nowhere to
// draw.
HDC CreateIC() { return CreateScreenDC({}, {}); }

HDC CreateCompatibleDC(HDC /*dc*/) {
  const HDC memory = CreateContext();
  SelectObject(memory, Gdi().bitmaps.lastPermanent);
  return memory;
}

bool DeleteDC(HDC dc) { return Gdi().contexts.Remove(dc); }

int SaveDC(HDC dc) {
  DeviceContext* context = FindContext(dc);
  if (!context) return 0;
  // Stores only the Attributes part of the context. The level returned counts from 1.
  context->saved.push_back(*context);
  return static_cast<int>(context->saved.size());
}

bool RestoreDC(HDC dc, int level) {
  DeviceContext* context = FindContext(dc);
  if (!context) return false;
  const int depth = static_cast<int>(context->saved.size());
  // A negative level counts back from the latest: at depth 3, -1 means 3 and -3 means 1. Zero and
  // levels beyond the depth are refused.
  if (level < 0) level += depth + 1;
  if (level < 1 || level > depth) return false;
  static_cast<Attributes&>(*context) = std::move(context->saved[level - 1]);
  // Drops the restored level and those saved after it: restoring 2 of 3 leaves one.
  context->saved.resize(level - 1);
  context->UpdateDrawable();
  return true;
}

int GetDeviceCaps(HDC dc, DeviceCap what) {
  const DeviceContext* context = FindContext(dc);
  // Only a printer context answers for itself; others, and a handle that names no context, get the
  // values of the screen.
  if (context && context->printer) return gdi::PrinterCaps(what);
  switch (what) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZRES: return Screen().size().cx;
    case VERTRES: return Screen().size().cy;
    case BITSPIXEL: return IsPaletteDisplay() ? kPaletteBitsPerPixel : kBitsPerPixel;
    case PLANES: return 1;
    case NUMCOLORS: return IsPaletteDisplay() ? kStaticColorCount : -1;  // -1: too many to count.
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | (IsPaletteDisplay() ? RC_PALETTE : 0);
    case SIZEPALETTE: return IsPaletteDisplay() ? kSystemPaletteSize : 0;
    case NUMRESERVED: return IsPaletteDisplay() ? kStaticColorCount : 0;
    case LOGPIXELSX:
    case LOGPIXELSY: return kScreenDpi;
  }
  return 0;
}

COLORREF SetTextColor(HDC dc, COLORREF color) { return Set(dc, &Attributes::textColor, color); }
COLORREF GetTextColor(HDC dc) { return Get(dc, &Attributes::textColor); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return Set(dc, &Attributes::backColor, color); }
COLORREF GetBkColor(HDC dc) { return Get(dc, &Attributes::backColor); }
BackgroundMode SetBkMode(HDC dc, BackgroundMode mode) {
  return Set(dc, &Attributes::backMode, mode);
}
MixMode SetROP2(HDC dc, MixMode mode) { return Set(dc, &Attributes::mixMode, mode); }
POINT SetBrushOrg(HDC dc, POINT origin) { return Set(dc, &Attributes::brushOrigin, origin); }
POINT SetWindowOrg(HDC dc, POINT origin) { return Set(dc, &Attributes::windowOrigin, origin); }
POINT MoveTo(HDC dc, POINT point) { return Set(dc, &Attributes::position, point); }

POINT SetViewportOrg(HDC dc, POINT origin) { return Set(dc, &Attributes::viewportOrigin, origin); }

// A handle that names no context has zero origins, so the point comes back unchanged.
POINT LPtoDP(HDC dc, POINT logical) {
  return logical - Get(dc, &Attributes::windowOrigin) + Get(dc, &Attributes::viewportOrigin);
}

// Takes the region as device coordinates and replaces the old clip, unlike the functions below,
// which take logical coordinates and narrow it.
void SelectClipRgn(HDC dc, const Region& region) { SetClip(dc, region); }
bool IntersectClipRect(HDC dc, const RECT& rect) { return IntersectClipRgn(dc, rect); }
bool ExcludeClipRect(HDC dc, const RECT& rect) { return ExcludeClipRgn(dc, rect); }
bool IntersectClipRgn(HDC dc, const Region& region) {
  return CombineClip(dc, region, /*excludes=*/false);
}
bool ExcludeClipRgn(HDC dc, const Region& region) {
  return CombineClip(dc, region, /*excludes=*/true);
}

bool RectVisible(HDC dc, const RECT& rect) {
  const DeviceContext* context = FindContext(dc);
  return context && context->drawable.Intersects(rect.Moved(context->offset()));
}

RECT GetClipBox(HDC dc) {
  const DeviceContext* context = FindContext(dc);
  if (!context || context->drawable.empty()) return {};
  // The offset leads from logical to surface coordinates, as in RectVisible, so it is taken off
  // again for the caller.
  return context->drawable.bounds().Moved(-context->offset());
}

}  // namespace parlotte
