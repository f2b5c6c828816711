/*
 * Keeps the one drawing state of the process and makes, finds, selects and deletes pens, brushes,
 * fonts and bitmaps in its tables. Gdi() builds the state on first use, stock objects included,
 * and ResetGdi drops it, so a reference got from Gdi() must not be kept across a reset. A handle
 * is looked up in the table of its type, while a device context also holds the object itself,
 * which is how a selected object outlives its handle.
 */
#include "platform/gdi/objects.h"

#include <utility>

#include "platform/gdi/state.h"

namespace parlotte {
namespace gdi {
namespace {

constexpr SIZE kInitialScreenSize{1024, 768};
constexpr int kSystemFontEm = 13;
constexpr int kSmallFontEm = 11;

std::optional<State>& Instance() {
  static std::optional<State> state;
  return state;
}

Brush Halftone() {
  Brush brush{.description = {BS_PATTERN}, .isMonochrome = true};
  for (size_t i = 0; i < brush.pattern.size(); ++i) {
    // Adding the row number to the index flips the parity from row to row when rows have an even
    // length. With rows of 8, index 0 is black, 1 is white, and 8, which starts the second row,
    // gives 1 + 8 = 9 and is white.
    brush.pattern[i] = (i / Brush::kPatternSize + i) % 2 ? kWhitePixel : kBlackPixel;
  }
  return brush;
}

}  // namespace

// The stock objects are made in the order of their enumerators.
State::State() : screen(std::make_shared<Surface>(kInitialScreenSize)) {
  // These brushes must come first: GetStockObject skips kSystemColorCount handles to reach the
  // stock ones.
  for (int index = 0; index < kSystemColorCount; ++index) {
    brushes.Emplace(Brush{{BS_SOLID, GetSysColor(index)}});
  }
  // The order is that of StockBrush, whatever the colour names suggest: GRAY_BRUSH gets
  // kRgbDarkGray and DKGRAY_BRUSH gets 64, 64, 64.
  for (COLORREF color : {kRgbWhite, kRgbLightGray, kRgbDarkGray, RGB(64, 64, 64), kRgbBlack}) {
    brushes.Emplace(Brush{{BS_SOLID, color}});
  }
  brushes.Emplace(Brush{{BS_NULL}});
  brushes.lastPermanent = brushes.Emplace(Halftone());

  pens.Emplace(LOGPEN{PS_SOLID, 1, kRgbWhite});
  pens.Emplace(LOGPEN{PS_SOLID, 1, kRgbBlack});
  pens.lastPermanent = pens.Emplace(LOGPEN{PS_NULL});

  const auto addFont = [&](const char* face, int em, uint8_t pitch) {
    fonts.lastPermanent = fonts.Emplace(Font{
        {.lfHeight = -em, .lfWeight = FW_NORMAL, .lfPitchAndFamily = pitch, .lfFaceName = face}});
  };
  addFont("System", kSystemFontEm, VARIABLE_PITCH);
  addFont("System", kSystemFontEm, FIXED_PITCH);
  addFont("Helv", kSmallFontEm, VARIABLE_PITCH);
  addFont("Courier", kSmallFontEm, FIXED_PITCH);

  // What a new memory context holds.
  bitmaps.lastPermanent = bitmaps.Emplace(SIZE{1, 1}, Surface::Depth::kMonochrome);
  // Takes the state as an argument because Gdi() would still find no instance during this
  // constructor and would start to build another.
  MakeStockPalette(*this);
}

State& Gdi() { return Instance() ? *Instance() : Instance().emplace(); }

}  // namespace gdi

namespace {

using gdi::Gdi;

template <typename Handle, typename Object>
Handle Select(HDC dc, gdi::Selection<Handle, Object> gdi::Attributes::*slot,
              const gdi::ObjectTable<Handle, Object>& table, Handle handle) {
  gdi::DeviceContext* context = gdi::FindContext(dc);
  if (!context || !table.Find(handle)) return {};
  // The slot gets the handle and a hold on the object together. The old pair lives until its
  // handle has been read, then lets go of its object.
  return std::exchange(context->*slot, {handle, table.Hold(handle)}).handle;
}

}  // namespace

Surface& Screen() { return *Gdi().screen; }

void ResetGdi() { gdi::Instance().reset(); }

int CountGdiObjects() {
  return static_cast<int>(Gdi().contexts.size()) + Gdi().pens.CountOthers() +
         Gdi().brushes.CountOthers() + Gdi().fonts.CountOthers() + Gdi().bitmaps.CountOthers() +
         Gdi().palettes.CountOthers();
}

HPEN CreatePen(PenStyle style, int width, COLORREF color) {
  return Gdi().pens.Emplace(LOGPEN{style, std::max(width, 1), color});
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return Gdi().brushes.Emplace(gdi::Brush{{BS_SOLID, color}});
}

HFONT CreateFontIndirect(const LOGFONT& description) {
  return Gdi().fonts.Emplace(gdi::Font{description});
}

HBRUSH GetStockObject(StockBrush which) {
  // Handles count from 1 in the order of creation, so NULL_BRUSH, enumerator 5, is
  // kSystemColorCount + 6.
  return static_cast<HBRUSH>(kSystemColorCount + which + 1);
}
HPEN GetStockObject(StockPen which) { return static_cast<HPEN>(which + 1); }
HFONT GetStockObject(StockFont which) { return static_cast<HFONT>(which + 1); }

std::optional<LOGPEN> GetObject(HPEN pen) {
  const LOGPEN* object = Gdi().pens.Find(pen);
  return object ? std::optional(*object) : std::nullopt;
}

LOGPEN GetSelectedPen(HDC dc) {
  const gdi::DeviceContext* context = gdi::FindContext(dc);
  return context && context->pen.object ? *context->pen.object : LOGPEN{};
}

std::optional<LOGBRUSH> GetObject(HBRUSH brush) {
  const gdi::Brush* object = Gdi().brushes.Find(brush);
  return object ? std::optional(object->description) : std::nullopt;
}

std::optional<LOGFONT> GetObject(HFONT font) {
  const gdi::Font* object = Gdi().fonts.Find(font);
  return object ? std::optional(object->description) : std::nullopt;
}

bool DeleteObject(HPEN pen) { return Gdi().pens.Delete(pen); }
bool DeleteObject(HBRUSH brush) { return Gdi().brushes.Delete(brush); }
bool DeleteObject(HFONT font) { return Gdi().fonts.Delete(font); }
bool DeleteObject(HBITMAP bitmap) { return Gdi().bitmaps.Delete(bitmap); }

HPEN SelectObject(HDC dc, HPEN pen) { return Select(dc, &gdi::Attributes::pen, Gdi().pens, pen); }

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
  return Select(dc, &gdi::Attributes::brush, Gdi().brushes, brush);
}

HFONT SelectObject(HDC dc, HFONT font) {
  return Select(dc, &gdi::Attributes::font, Gdi().fonts, font);
}

HBITMAP SelectObject(HDC memoryDc, HBITMAP bitmap) {
  gdi::DeviceContext* context = gdi::FindContext(memoryDc);
  // A printer context keeps its page in the bitmap slot, so a bitmap selected there would displace
  // the page.
  if (!context || context->visible || context->printer) return {};
  const HBITMAP previous = Select(memoryDc, &gdi::Attributes::bitmap, Gdi().bitmaps, bitmap);
  context->UpdateDrawable();
  return previous;
}

}  // namespace parlotte
