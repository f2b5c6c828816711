// The objects behind the drawing handles. Only this folder includes it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "base/handle_table.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/typeface.h"

namespace parlotte::gdi {

struct Printer;

struct Brush {
  static constexpr int kPatternSize = 8;

  LOGBRUSH description;
  std::array<Pixel, kPatternSize * kPatternSize> pattern{};
  bool isMonochrome = false;
};

struct Font {
  Typeface& typeface() {
    if (!opened) opened = Typeface::For(description);
    return *opened;
  }

  LOGFONT description;
  std::shared_ptr<Typeface> opened;
};

struct Palette {
  std::vector<PALETTEENTRY> entries;
  std::vector<uint8_t> slots;  // The system palette's slot of each entry, once realised.
};

// The slots between the static colours belong to the palettes realised since the last realisation
// in the foreground.
struct SystemPalette {
  SystemPalette();

  std::array<COLORREF, kSystemPaletteSize> colors{};
  std::array<bool, kSystemPaletteSize> taken{};
};

// An object stays usable where it is selected, even after its handle has been deleted.
template <typename Handle, typename Object>
struct Selection {
  Handle handle{};
  std::shared_ptr<Object> object;
};

// What SaveDC saves.
struct Attributes {
  Selection<HPEN, LOGPEN> pen;
  Selection<HBRUSH, Brush> brush;
  Selection<HFONT, Font> font;
  Selection<HBITMAP, Surface> bitmap;  // Without a handle on the screen.
  Selection<HPALETTE, Palette> palette;
  bool paletteInBackground = false;
  COLORREF textColor = kRgbBlack;
  COLORREF backColor = kRgbWhite;
  BackgroundMode backMode = OPAQUE;
  MixMode mixMode = R2_COPYPEN;
  POINT brushOrigin;
  POINT windowOrigin;
  POINT viewportOrigin;
  POINT position;
  std::optional<Region> clip;  // In device coordinates.
};

struct DeviceContext : Attributes {
  Surface& surface() const { return *bitmap.object; }
  Typeface& typeface() const { return font.object->typeface(); }

  // What to add to a logical point to reach the surface.
  POINT offset() const { return origin + viewportOrigin - windowOrigin; }

  // After a change of the surface, the visible region or the clip.
  void UpdateDrawable();

  POINT origin;
  std::optional<Region> visible;     // Nothing for a memory context.
  std::shared_ptr<Printer> printer;  // Only for a printer's context.
  Region drawable;                   // On the surface.
  std::vector<Attributes> saved;
};

// The handles up to `lastPermanent` cannot be deleted.
template <typename Handle, typename Object>
struct ObjectTable : HandleTable<Handle, Object> {
  bool Delete(Handle handle) {
    return handle <= lastPermanent ? handle != 0 : this->Remove(handle);
  }
  int CountOthers() const { return static_cast<int>(this->size()) - lastPermanent; }

  Handle lastPermanent{};
};

struct State {
  State();

  std::shared_ptr<Surface> screen;
  HandleTable<HDC, DeviceContext> contexts;
  ObjectTable<HPEN, LOGPEN> pens;
  ObjectTable<HBRUSH, Brush> brushes;
  ObjectTable<HFONT, Font> fonts;
  ObjectTable<HBITMAP, Surface> bitmaps;
  ObjectTable<HPALETTE, Palette> palettes;
  SystemPalette systemPalette;
  bool isPaletteDisplay = false;
  TextObserver textObserver;
  PaletteObserver paletteObserver;
};

State& Gdi();

// The one stock palette, made after the other stock objects.
void MakeStockPalette(State& state);

inline DeviceContext* FindContext(HDC dc) { return Gdi().contexts.Find(dc); }

// The colour that drawing in a context gives a colour reference: a palette index or palette
// colour goes through the context's palette as realised.
COLORREF DrawnColor(const DeviceContext& context, COLORREF color);

}  // namespace parlotte::gdi
