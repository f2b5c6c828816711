// Logical palettes and the system palette. The screen is true-colour, so realising a palette
// changes no pixel; but palettes are kept, selected, realised and matched as on a display of 256
// colours, and the layer can be told to report itself as such a display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"

namespace parlotte {

enum PaletteEntryFlag : uint8_t {
  PC_RESERVED = 1,  // Kept in a slot of its own, for animation.
  PC_EXPLICIT = 2,  // The low word of the entry is an index of the system palette.
  PC_NOCOLLAPSE = 4,
};

struct PALETTEENTRY {
  uint8_t peRed = 0;
  uint8_t peGreen = 0;
  uint8_t peBlue = 0;
  uint8_t peFlags = 0;

  COLORREF color() const { return RGB(peRed, peGreen, peBlue); }
  bool operator==(const PALETTEENTRY&) const = default;
};

constexpr PALETTEENTRY PaletteEntry(COLORREF color, uint8_t flags = 0) {
  return {static_cast<uint8_t>(GetRValue(color)), static_cast<uint8_t>(GetGValue(color)),
          static_cast<uint8_t>(GetBValue(color)), flags};
}

// Colour references that name an entry of the selected palette, or its nearest colour.
constexpr COLORREF PALETTEINDEX(uint16_t index) { return 0x01000000 | index; }
constexpr COLORREF PALETTERGB(int red, int green, int blue) {
  return 0x02000000 | RGB(red, green, blue);
}

inline constexpr int kSystemPaletteSize = 256;
inline constexpr int kStaticColorCount = 20;  // Half at each end of the system palette.
inline constexpr uint16_t kPaletteVersion = 0x300;
inline constexpr uint32_t CLR_INVALID = 0xFFFFFFFF;

// 256 colours spread over the cube: 8 reds, 8 greens and 4 blues, red changing fastest.
std::vector<PALETTEENTRY> ColorCube();

// Null for no entries.
HPALETTE CreatePalette(std::span<const PALETTEENTRY> entries);
// The number of entries; nothing for a stale handle.
std::optional<uint16_t> GetObject(HPALETTE palette);
// As many of `count` entries from `start` as the palette has.
std::vector<PALETTEENTRY> GetPaletteEntries(HPALETTE palette, int start, int count);
// Returns how many were set.
int SetPaletteEntries(HPALETTE palette, int start, std::span<const PALETTEENTRY> entries);
// The entry nearest the colour; CLR_INVALID for a stale handle.
uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF color);

enum StockPalette : int { DEFAULT_PALETTE };  // The static colours.
HPALETTE GetStockObject(StockPalette which);
bool DeleteObject(HPALETTE palette);

// A palette selected in the background is realised as if its window were not active.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool forceBackground);
// Maps the selected palette into the system palette: in the foreground, the palette of the active
// window may take every slot but the static ones; in the background it takes only free slots and
// otherwise the nearest colours. Returns the number of slots whose colour changed; none do on a
// true-colour display.
int RealizePalette(HDC dc);
// Where the colours of the screen are kept; repaints nothing here.
bool UpdateColors(HDC dc);
std::vector<PALETTEENTRY> GetSystemPaletteEntries(HDC dc, int start, int count);
// The colour that the device shows for a colour reference.
COLORREF GetNearestColor(HDC dc, COLORREF color);

// What the window manager hears about palettes: whether a context draws in the active window, and
// that a realisation on a context changed the system palette.
struct PaletteObserver {
  std::function<bool(HDC dc)> isForeground;
  std::function<void(HDC dc)> systemPaletteChanged;
};
void ObservePalettes(PaletteObserver observer);

// Makes the display report 256 colours through a palette, for as long as the drawing objects live.
void EmulatePaletteDisplay(bool on);
bool IsPaletteDisplay();

}  // namespace parlotte
