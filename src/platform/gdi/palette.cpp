/*
 * Maps the entries of logical palettes to the 256 slots of one shared system palette, and turns
 * colour references into the colours to draw. RealizePalette runs a Realisation, which writes slot
 * numbers into the palette and colours into the system palette; EntryColor later reads back
 * through both. As the slots are shared, realising one palette can change what another shows until
 * that one is realised again. Selecting a palette only records it in the context, so mapping waits
 * for RealizePalette.
 */
#include "platform/gdi/palette.h"

#include <algorithm>
#include <utility>

#include "platform/gdi/state.h"

namespace parlotte {
namespace gdi {
namespace {

// The colours that the display keeps whatever is realised: ten at the start of the system palette
// and ten at its end.
constexpr COLORREF kStaticColors[kStaticColorCount] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
constexpr int kStaticsAtStart = kStaticColorCount / 2;
constexpr int kFirstFreeSlot = kStaticsAtStart;
// With ten static colours at each end of 256 slots, the free ones run from 10 to 245.
constexpr int kEndOfFreeSlots = kSystemPaletteSize - kStaticsAtStart;

bool IsStatic(int slot) { return slot < kFirstFreeSlot || slot >= kEndOfFreeSlots; }

int Distance(COLORREF a, COLORREF b) {
  const auto square = [](int d) { return d * d; };
  return square(GetRValue(a) - GetRValue(b)) + square(GetGValue(a) - GetGValue(b)) +
         square(GetBValue(a) - GetBValue(b));
}

// The first of the nearest.
template <typename Colors>
int Nearest(const Colors& colors, COLORREF color) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(std::size(colors)); ++i) {
    // Strictly less, so a tie keeps the lower index. An empty list would still give 0, so callers
    // must pass at least one colour.
    if (Distance(colors[i], color) < Distance(colors[best], color)) best = i;
  }
  return best;
}

Palette StaticPalette() {
  Palette palette;
  for (COLORREF color : kStaticColors) palette.entries.push_back(PaletteEntry(color));
  return palette;
}

bool MayShare(const PALETTEENTRY& entry) {
  return !(entry.peFlags & (PC_RESERVED | PC_NOCOLLAPSE));
}

int ExplicitSlot(const PALETTEENTRY& entry) {
  // The low word modulo 256 leaves just its low byte: red 5 and green 1 make 261, which is slot 5.
  return (entry.peRed | entry.peGreen << 8) % kSystemPaletteSize;
}

// Works on the shared system palette directly. One is made for each realisation, since changed_
// counts from 0.
class Realisation {
 public:
  Realisation(SystemPalette& system, bool foreground) : system_(system) {
    if (!foreground) return;
    // Marks the slots as free but leaves their colours, so a palette that finds its colours still
    // there takes the slots back without counting a change.
    for (int slot = kFirstFreeSlot; slot < kEndOfFreeSlots; ++slot) system_.taken[slot] = false;
  }

  // Entries go first to a slot that already shows their colour, then to a free one, then to the
  // nearest colour.
  int Map(Palette& palette) {
    palette.slots.assign(palette.entries.size(), 0);
    std::vector<bool> placed(palette.entries.size());
    // Matches are settled for the whole palette before new colours are placed, or a new colour
    // could overwrite one that a later entry needs. Say slots 10 and 11 are free, entry 0 is new
    // and entry 1 is the colour in slot 10. Entry 1 keeps slot 10 and entry 0 takes 11, one
    // change; in a single pass entry 0 would take 10 and push entry 1 to 11, two changes.
    for (size_t i = 0; i < palette.entries.size(); ++i) {
      const PALETTEENTRY& entry = palette.entries[i];
      std::optional<int> slot = entry.peFlags & PC_EXPLICIT ? ExplicitSlot(entry) : Matching(entry);
      if (!slot) continue;
      palette.slots[i] = static_cast<uint8_t>(*slot);
      placed[i] = true;
    }
    for (size_t i = 0; i < palette.entries.size(); ++i) {
      if (!placed[i]) palette.slots[i] = static_cast<uint8_t>(Place(palette.entries[i].color()));
    }
    return changed_;
  }

 private:
  std::optional<int> Matching(const PALETTEENTRY& entry) {
    if (!MayShare(entry)) return std::nullopt;
    const COLORREF color = entry.color();
    for (int slot = 0; slot < kSystemPaletteSize; ++slot) {
      if (system_.colors[slot] != color) continue;
      if (IsStatic(slot) || system_.taken[slot]) return slot;
    }
    for (int slot = kFirstFreeSlot; slot < kEndOfFreeSlots; ++slot) {
      if (system_.colors[slot] == color) return Take(slot, color);
    }
    return std::nullopt;
  }

  int Place(COLORREF color) {
    for (int slot = kFirstFreeSlot; slot < kEndOfFreeSlots; ++slot) {
      if (!system_.taken[slot]) return Take(slot, color);
    }
    // No slot is free, so the system palette stays as it is and the entry shares the closest of
    // its colours.
    return Nearest(system_.colors, color);
  }

  int Take(int slot, COLORREF color) {
    system_.taken[slot] = true;
    // Rewriting a slot with the colour it already has is no change, so it does not lead to a
    // systemPaletteChanged call.
    if (std::exchange(system_.colors[slot], color) != color) ++changed_;
    return slot;
  }

  SystemPalette& system_;
  int changed_ = 0;
};

}  // namespace

SystemPalette::SystemPalette() {
  for (int i = 0; i < kStaticsAtStart; ++i) {
    colors[i] = kStaticColors[i];
    // Slot 246 gets the eleventh static colour and slot 255 the last, white.
    colors[kEndOfFreeSlots + i] = kStaticColors[kStaticsAtStart + i];
  }
}

void MakeStockPalette(State& state) {
  state.palettes.lastPermanent = state.palettes.Emplace(StaticPalette());
}

}  // namespace gdi

namespace {

using gdi::Gdi;

// What the top byte of a colour reference says.
enum class ColorReference : uint32_t { kRgb, kPaletteIndex, kPaletteRgb };
constexpr int kReferenceShift = 24;
constexpr COLORREF kRgbMask = 0xFFFFFF;
constexpr COLORREF kIndexMask = 0xFFFF;
constexpr int kCubeRedGreenStep = 32;
constexpr int kCubeBlueStep = 64;

gdi::Palette* FindPalette(HPALETTE palette) { return Gdi().palettes.Find(palette); }

// What the entry shows as: once realised on a palette display, the colour of its slot.
COLORREF EntryColor(const gdi::Palette& palette, size_t index) {
  // PALETTEINDEX can name up to 65535, so an index past the end falls back to entry 0, which
  // exists because CreatePalette refuses an empty list.
  if (index >= palette.entries.size()) index = 0;
  const PALETTEENTRY& entry = palette.entries[index];
  const auto& system = Gdi().systemPalette.colors;
  if (entry.peFlags & PC_EXPLICIT) return system[gdi::ExplicitSlot(entry)];
  // The slots are empty until the palette is first realised; until then its own colours show.
  if (IsPaletteDisplay() && index < palette.slots.size()) return system[palette.slots[index]];
  return entry.color();
}

// As the palette gives them.
std::vector<COLORREF> ColorsOf(const gdi::Palette& palette) {
  std::vector<COLORREF> colors;
  for (const PALETTEENTRY& entry : palette.entries) colors.push_back(entry.color());
  return colors;
}

}  // namespace

std::vector<PALETTEENTRY> ColorCube() {
  std::vector<PALETTEENTRY> entries;
  // The index of a colour is blue / 64 * 64 + green / 32 * 8 + red / 32, so RGB(32, 64, 128) is
  // entry 128 + 16 + 1 = 145. The last entry is RGB(224, 224, 192), not white.
  for (int blue = 0; blue < 256; blue += kCubeBlueStep) {
    for (int green = 0; green < 256; green += kCubeRedGreenStep) {
      for (int red = 0; red < 256; red += kCubeRedGreenStep)
        entries.push_back(PaletteEntry(RGB(red, green, blue)));
    }
  }
  return entries;
}

HPALETTE CreatePalette(std::span<const PALETTEENTRY> entries) {
  if (entries.empty()) return {};
  return Gdi().palettes.Emplace(gdi::Palette{{entries.begin(), entries.end()}, {}});
}

std::optional<uint16_t> GetObject(HPALETTE palette) {
  const gdi::Palette* object = FindPalette(palette);
  if (!object) return std::nullopt;
  return static_cast<uint16_t>(object->entries.size());
}

std::vector<PALETTEENTRY> GetPaletteEntries(HPALETTE palette, int start, int count) {
  const gdi::Palette* object = FindPalette(palette);
  const int size = object ? static_cast<int>(object->entries.size()) : 0;
  if (start < 0 || start >= size || count <= 0) return {};
  const auto first = object->entries.begin() + start;
  return {first, first + std::min(count, size - start)};
}

int SetPaletteEntries(HPALETTE palette, int start, std::span<const PALETTEENTRY> entries) {
  gdi::Palette* object = FindPalette(palette);
  if (!object || palette <= Gdi().palettes.lastPermanent || start < 0) return 0;
  const int size = static_cast<int>(object->entries.size());
  const int count = std::clamp(size - start, 0, static_cast<int>(entries.size()));
  // The slots are left alone, so on a palette display a realised palette shows its new colours
  // only after it is realised again.
  std::copy_n(entries.begin(), count, object->entries.begin() + start);
  return count;
}

uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF color) {
  const gdi::Palette* object = FindPalette(palette);
  if (!object) return CLR_INVALID;
  return gdi::Nearest(ColorsOf(*object), color & kRgbMask);
}

HPALETTE GetStockObject(StockPalette which) { return static_cast<HPALETTE>(which + 1); }

bool DeleteObject(HPALETTE palette) { return Gdi().palettes.Delete(palette); }

HPALETTE SelectPalette(HDC dc, HPALETTE palette, bool forceBackground) {
  gdi::DeviceContext* context = gdi::FindContext(dc);
  if (!context || !FindPalette(palette)) return {};
  context->paletteInBackground = forceBackground;
  return std::exchange(context->palette, {palette, Gdi().palettes.Hold(palette)}).handle;
}

int RealizePalette(HDC dc) {
  gdi::DeviceContext* context = gdi::FindContext(dc);
  if (!context || !context->palette.object || !IsPaletteDisplay() || context->printer) return 0;
  const PaletteObserver& observer = Gdi().paletteObserver;
  // Without an isForeground observer, a realisation counts as background.
  const bool foreground =
      !context->paletteInBackground && observer.isForeground && observer.isForeground(dc);
  const std::shared_ptr<gdi::Palette> palette = context->palette.object;
  const int changed = gdi::Realisation(Gdi().systemPalette, foreground).Map(*palette);
  // Called once the mapping is complete, so an observer that reads the system palette or realises
  // another palette finds the finished slots.
  if (changed > 0 && observer.systemPaletteChanged) observer.systemPaletteChanged(dc);
  return changed;
}

bool UpdateColors(HDC dc) { return gdi::FindContext(dc) != nullptr; }

std::vector<PALETTEENTRY> GetSystemPaletteEntries(HDC dc, int start, int count) {
  if (!gdi::FindContext(dc) || start < 0 || count <= 0) return {};
  std::vector<PALETTEENTRY> entries;
  for (int slot = start; slot < std::min(start + count, kSystemPaletteSize); ++slot)
    entries.push_back(PaletteEntry(Gdi().systemPalette.colors[slot]));
  return entries;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
  const gdi::DeviceContext* context = gdi::FindContext(dc);
  const COLORREF rgb = color & kRgbMask;
  if (ColorReference{color >> kReferenceShift} != ColorReference::kRgb) {
    return context ? gdi::DrawnColor(*context, color) : rgb;
  }
  if (!IsPaletteDisplay()) return rgb;
  // A plain colour gets one of the static colours, whatever has been realised: RGB(250, 10, 10) is
  // 25 + 100 + 100 = 225 from RGB(255, 0, 0) and becomes that red.
  return gdi::kStaticColors[gdi::Nearest(gdi::kStaticColors, rgb)];
}

namespace gdi {

// A plain colour is drawn as it is: the screen holds every colour.
COLORREF DrawnColor(const DeviceContext& context, COLORREF color) {
  const Palette* palette = context.palette.object.get();
  const COLORREF rgb = color & kRgbMask;
  switch (ColorReference{color >> kReferenceShift}) {
    case ColorReference::kPaletteIndex:
      return palette ? EntryColor(*palette, color & kIndexMask) : kRgbBlack;
    case ColorReference::kPaletteRgb:
      if (!IsPaletteDisplay() || !palette) return rgb;
      // The match is made among the palette's own colours; the slot of the winning entry then
      // decides what shows.
      return EntryColor(*palette, Nearest(ColorsOf(*palette), rgb));
    default: return rgb;
  }
}

}  // namespace gdi

// The observer and the display mode live in the drawing state, so ResetGdi drops both.
void ObservePalettes(PaletteObserver observer) { Gdi().paletteObserver = std::move(observer); }

void EmulatePaletteDisplay(bool on) { Gdi().isPaletteDisplay = on; }

bool IsPaletteDisplay() { return Gdi().isPaletteDisplay; }

}  // namespace parlotte
