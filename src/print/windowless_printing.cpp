// Printing a form's window-less background texts, frames and lines.
#include "platform/gdi/gdi.h"
#include "platform/user/styles.h"
#include "print/item_painting.h"
#include "print/page_callback.h"
#include "print/printing.h"
#include "windows/fonts.h"
#include "windows/form/windowless.h"
#include "windows/shapes/shape_drawing.h"

namespace parlotte {

void PrtDrawBackgroundText(HDC dc, const WindowlessItem& text) {
  if (!(text.style & WS_VISIBLE)) return;
  const SavedDC saved(dc);
  const RECT rect = PrtScaleRect(text.rect);
  if (!IntersectClipRect(dc, rect)) return;
  Owned<HFONT> font;
  if (text.font) {
    const FontDesc shown = WndReadFontDesc(text.font->handle());
    font = Owned<HFONT>(PrtCreatePrinterFont(dc, {shown.face, shown.points, FONT_EnhNormal}));
    SelectObject(dc, font.get());
  }
  PrtDrawBkText(dc, rect, text.text, text.style);
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

void PrtDrawWindowlessLine(HDC dc, const WindowlessItem& line) {
  const SavedDC saved(dc);
  const RECT rect = PrtScaleRect(line.rect);
  WndDrawLine(dc, rect.topLeft(), rect.bottomRight(), line.shapeStyle);
}

void PrtDrawWindowlessFrame(HDC dc, const WindowlessItem& frame) {
  const SavedDC saved(dc);
  const RECT rect = PrtScaleRect(frame.rect);
  if (IntersectClipRect(dc, rect))
    WndDrawFrame(dc, rect, frame.shapeStyle, GetStockObject(NULL_BRUSH));
}

}  // namespace parlotte
