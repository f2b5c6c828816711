/*
 * Answers the events of a print job by painting the printed window sheet by sheet. The start of
 * the job fills the shared page state with cells, sheet layout, page range and pen; each new page
 * moves the position on, and each band repaints the current sheet, clipped to what the band
 * covers. The item painters and the scaling functions read the same state, so the start must come
 * before any band. A form is offered to the application's hook first, and then its items are
 * printed from the top down.
 */
#include "print/page_callback.h"

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "platform/user/user.h"
#include "print/item_painting.h"
#include "print/print_params.h"
#include "print/print_state.h"
#include "print/printing.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/form/windowless.h"
#include "windows/hooks.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr int kMorePages = 1;
constexpr int kLastPage = 0;

PrintPageState& Page() { return PrintGlobals().page; }

// The print hook takes 16-bit coordinates, so values are narrowed; they come through unchanged
// from -32768 to 32767.
int16_t Word(int value) { return static_cast<int16_t>(value); }

SIZE PrinterCellOf(HDC dc, HWND window) {
  const Owned<HFONT> font(PrtCreateItemFont(dc, window));
  // Restored before `font` is deleted, since a font must not be deleted while it is selected.
  const SavedDC saved(dc);
  SelectObject(dc, font.get());
  return WndMeasureDcCell(dc);
}

POINT Margins(HDC dc) {
  const POINT offset = GetPrintingOffset(dc);
  return {
      PrtMarginPixels(GetDeviceCaps(dc, LOGPIXELSX), PrtParam(PrintParam::kMarginLeft), offset.x),
      PrtMarginPixels(GetDeviceCaps(dc, LOGPIXELSY), PrtParam(PrintParam::kMarginTop), offset.y)};
}

// The order matters. The printer's face is read first, because the font measured for `printerCell`
// may take that face; both cells must be set before PrtGetPageSize, which scales with them; and
// the sheets need the page size.
void StartJob(HDC dc) {
  PrintPageState& page = Page();
  const HWND window = PrtGetPrintedWindow();
  page.printerFace = GetTextFace(dc);
  Escape(dc, DRAFTMODE, PrtParam(PrintParam::kDraftMode));
  Escape(dc, SETCOPYCOUNT, PrtParam(PrintParam::kCopyCount));
  page.printerCell = PrinterCellOf(dc, window);
  page.displayCell = WndGetFormCell(window);
  const SIZE pageSize = PrtGetPageSize(window);
  // A printer that can repeat pages itself has been told the number by SETCOPYCOUNT, so one pass
  // is enough. Otherwise the position steps through the copies.
  page.copies =
      Escape(dc, QUERYESCSUPPORT, SETCOPYCOUNT) > 0 ? 1 : PrtParam(PrintParam::kCopyCount);
  const SIZE printable{GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
  page.sheets = PrtLayOutSheets(printable, Margins(dc), pageSize);
  page.range = PrtPageRange(PrtParam(PrintParam::kPrintAll) != 0, PrtParam(PrintParam::kFromPage),
                            PrtParam(PrintParam::kToPage), WndGetPageLayout(window).pages);
  page.position = {.page = page.range.from, .sheet = 1, .copy = 1};
  page.pen = Owned<HPEN>(CreatePen(PS_INSIDEFRAME, 1, kRgbBlack));
}

void EndJob(HDC dc) {
  PrintPageState& page = Page();
  page.printerFace.reset();
  // Puts a stock pen in the context before the job's own pen is deleted below.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  page.pen = Owned<HPEN>();
}

bool IsForeground(HWND window) {
  return (GetWindowStyle(window) & WS_VISIBLE) && WndGetItemType(window) != ItemType{} &&
         !WndIsBackgroundItem(window);
}

// A copy of the z-order, topmost first, taken before anything is printed. The application's hook
// can destroy windows meanwhile, so users of the list test each handle with IsWindow.
std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// Keeps what follows off the foreground items among `windows`.
void ExcludeForeground(HDC dc, const std::vector<HWND>& windows) {
  for (HWND window : windows) {
    if (IsWindow(window) && IsForeground(window)) ExcludeClipRect(dc, PrtGetItemRect(window));
  }
}

void PrintWindowlessTexts(HDC dc, HWND form) {
  for (const WindowlessItem& item : WndWindowlessItems(form)) {
    if (item.isText()) PrtDrawBackgroundText(dc, item);
  }
}

// The window-less frames and lines that lie just above `anchor`, or above no window.
void PrintWindowlessShapes(HDC dc, HWND form, HWND anchor) {
  for (const WindowlessItem& item : WndWindowlessItems(form)) {
    if (item.isText() || item.anchor != anchor) continue;
    if (item.type == ItemType::kLine) {
      PrtDrawWindowlessLine(dc, item);
    } else {
      PrtDrawWindowlessFrame(dc, item);
    }
  }
}

void PrintChild(HDC dc, HWND form, HWND child, const std::vector<HWND>& above) {
  const SavedDC saved(dc);
  // Background items are not held to their own rectangle; the others may not draw outside it.
  if (!WndIsBackgroundItem(child)) IntersectClipRect(dc, PrtGetItemRect(child));
  ExcludeForeground(dc, above);
  Region region;
  if (WndIsShapeItem(child)) {
    // Shapes also get their visible area as a region: the clip box less the foreground items above
    // them.
    region = GetClipBox(dc);
    for (HWND window : above) {
      if (IsWindow(window) && IsForeground(window)) region -= PrtGetItemRect(window);
    }
  }
  // Nothing of the item shows in this band, or items above hide it, so it is skipped.
  if (GetClipBox(dc).empty()) return;
  if (WndIsShapeItem(child)) PrintWindowlessShapes(dc, form, child);
  PrtPaintItem(child, region);
}

// From the top of the z-order down, so that no item draws over one above it.
void PrtPrintChildItems(HDC dc, HWND form) {
  PrintWindowlessTexts(dc, form);
  const std::vector<HWND> children = Children(form);
  std::vector<HWND> above;
  for (HWND child : children) {
    if (!IsWindow(form)) return;  // The application's VEM_Print may close the form.
    if (!IsWindow(child) || !WndIsItemWindow(child)) continue;
    PrintChild(dc, form, child, above);
    above.push_back(child);
  }
  const SavedDC saved(dc);
  // Shapes tied to no window come last and keep off the foreground children.
  ExcludeForeground(dc, children);
  PrintWindowlessShapes(dc, form, {});
}

void OfferForm(HDC dc, HWND form, const SheetGeometry& sheet) {
  const auto hook = WndHooks().runtime.printItem;
  if (!hook) return;
  const PrintPageState& page = Page();
  const SavedDC saved(dc);
  // The hook may paint the form's background, but not where foreground items will be printed.
  ExcludeForeground(dc, Children(form));
  hook(form, dc,
       {0, Word(sheet.windowOrigin.y), Word(page.sheets.page.cx),
        Word(page.sheets.page.cy * page.sheets.down)});
}

void FramePage(HDC dc, const SheetGeometry& sheet) {
  const PrintPageState& page = Page();
  const SIZE size = page.sheets.page;
  // Sheets in the top row frame one page at the window origin. Lower rows frame the whole range as
  // one rectangle: pages 2 to 4 make it 3 × `size.cy` high.
  const bool firstRow = page.position.sheet <= page.sheets.across;
  const RECT frame = firstRow
                         ? RECT::At({0, sheet.windowOrigin.y}, size)
                         : RECT{0, 0, size.cx, (page.range.to - page.range.from + 1) * size.cy};
  const Selected pen(dc, page.pen.get());
  // The frame is drawn over the finished sheet, so it must not fill its inside.
  const Selected brush(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, frame, SIZE{});
}

void PrintSheet(HDC dc, HWND window, const SheetGeometry& sheet) {
  const bool framed = PrtParam(PrintParam::kShowFormPageRect) != 0;
  {
    // With a frame to follow, the clipping and other changes made while painting are undone at the
    // end of this block. Without one, the save in PrintBand is enough.
    const std::optional<SavedDC> saved =
        framed ? std::optional<SavedDC>(std::in_place, dc) : std::nullopt;
    if (WndGetItemType(window) == ItemType::kTableWindow) {
      PrtPaintItem(window, {});
    } else {
      OfferForm(dc, window, sheet);
      // The hook just called may have destroyed the form.
      if (IsWindow(window)) PrtPrintChildItems(dc, window);
    }
  }
  if (framed) FramePage(dc, sheet);
}

int PrintBand(HDC dc, const RECT& band) {
  // An empty band marks the end of a page, not of the job. RunBands passes it on right after
  // kNewPage, and there is nothing to paint until the next band arrives.
  if (band.empty()) return kMorePages;
  const PrintPageState& page = Page();
  const SheetGeometry sheet =
      PrtSheetGeometry(page.sheets, page.position.sheet, page.position.page);
  {
    const SavedDC saved(dc);
    SelectObject(dc, page.pen.get());
    // The origins go first, because the clip rectangle below is taken in logical coordinates.
    SetViewportOrg(dc, sheet.viewportOrigin);
    SetWindowOrg(dc, sheet.windowOrigin);
    const HWND window = PrtGetPrintedWindow();
    if (IntersectClipRect(dc, sheet.clip) && IsWindow(window)) PrintSheet(dc, window, sheet);
  }
  return PrtIsLastSheet(page.position, page.sheets, page.copies, page.range.to) ? kLastPage
                                                                                : kMorePages;
}

}  // namespace

int PrtBandCallback(HDC dc, PageCode code, const RECT& rect) {
  // Stored on every call, before anything else, since PrtPaintItem fetches the context through
  // PrtGetJobDC.
  Page().dc = dc;
  switch (code) {
    case PageCode::kJobStart: StartJob(dc); return kMorePages;
    case PageCode::kNewPage:
      // The position moves only here, so all bands of a sheet see the same page, sheet and copy.
      PrtAdvance(Page().position, Page().sheets, Page().copies);
      return kMorePages;
    case PageCode::kBand: return PrintBand(dc, rect);
    case PageCode::kJobEnd: EndJob(dc); return kMorePages;
  }
  return kMorePages;
}

}  // namespace parlotte
