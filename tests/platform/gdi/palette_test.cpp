// Logical palettes, and how they are realised into the system palette.
#include <gtest/gtest.h>

#include "harness/platform/desktop_test.h"
#include "platform/gdi/gdi.h"

namespace parlotte {
namespace {

std::vector<PALETTEENTRY> Colors(std::initializer_list<COLORREF> colors) {
  std::vector<PALETTEENTRY> entries;
  for (COLORREF color : colors) entries.push_back(PaletteEntry(color));
  return entries;
}

TEST(Palettes, KeepTheirEntriesUntilDeleted) {
  const HPALETTE palette = CreatePalette(Colors({RGB(10, 20, 30), RGB(200, 0, 0), RGB(0, 0, 250)}));
  EXPECT_EQ(GetObject(palette), 3);
  EXPECT_EQ(GetPaletteEntries(palette, 1, 5), Colors({RGB(200, 0, 0), RGB(0, 0, 250)}));
  EXPECT_EQ(SetPaletteEntries(palette, 2, Colors({RGB(1, 2, 3), RGB(4, 5, 6)})), 1);
  EXPECT_EQ(GetPaletteEntries(palette, 2, 1), Colors({RGB(1, 2, 3)}));
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(180, 30, 20)), 1u);

  // A reference to an entry gives its colour; on a true-colour display anything else is itself,
  // and realising changes nothing.
  const Owned<HDC> dc(CreateCompatibleDC());
  EXPECT_EQ(SelectPalette(dc, palette, false), GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(1)), RGB(200, 0, 0));
  EXPECT_EQ(GetNearestColor(dc, PALETTERGB(9, 9, 9)), RGB(9, 9, 9));
  EXPECT_EQ(GetNearestColor(dc, RGB(9, 9, 9)), RGB(9, 9, 9));
  EXPECT_EQ(RealizePalette(dc), 0);

  EXPECT_TRUE(DeleteObject(palette));
  EXPECT_FALSE(GetObject(palette));
  EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(1)), RGB(200, 0, 0));  // Still selected there.
  EXPECT_FALSE(SelectPalette(dc, palette, false));
  EXPECT_EQ(GetNearestPaletteIndex(palette, 0), CLR_INVALID);
  DeleteObject(GetStockObject(DEFAULT_PALETTE));  // Stock objects stay.
  EXPECT_EQ(GetObject(GetStockObject(DEFAULT_PALETTE)), kStaticColorCount);
}

class PaletteDisplay : public DesktopTest {
 protected:
  PaletteDisplay() { EmulatePaletteDisplay(true); }

  static std::vector<PALETTEENTRY> System(int start, int count) {
    const Owned<HDC> dc(CreateCompatibleDC());
    return GetSystemPaletteEntries(dc, start, count);
  }
};

TEST_F(PaletteDisplay, ReportsItself) {
  EXPECT_TRUE(GetDeviceCaps({}, RASTERCAPS) & RC_PALETTE);
  EXPECT_EQ(GetDeviceCaps({}, SIZEPALETTE), 256);
  EXPECT_EQ(GetDeviceCaps({}, NUMRESERVED), 20);
  EXPECT_EQ(GetDeviceCaps({}, NUMCOLORS), 20);
  EXPECT_EQ(System(0, 2), Colors({RGB(0, 0, 0), RGB(128, 0, 0)}));
  EXPECT_EQ(System(254, 9), Colors({RGB(0, 255, 255), RGB(255, 255, 255)}));
}

// In the background a palette takes only free slots, shares colours that are there already, and
// when the slots run out makes do with the nearest colours.
TEST_F(PaletteDisplay, ABackgroundPaletteTakesFreeSlotsThenTheNearest) {
  const Owned<HDC> dc(CreateCompatibleDC());
  const Owned<HPALETTE> few(CreatePalette(Colors({RGB(255, 0, 0), RGB(1, 2, 3), RGB(4, 5, 6)})));
  SelectPalette(dc, few, false);
  EXPECT_EQ(RealizePalette(dc), 2);  // Red is a static colour.
  EXPECT_EQ(RealizePalette(dc), 0);
  EXPECT_EQ(System(10, 2), Colors({RGB(1, 2, 3), RGB(4, 5, 6)}));

  std::vector<PALETTEENTRY> many;
  for (int i = 0; i < 240; ++i) many.push_back(PaletteEntry(RGB(i, 100, 7)));
  const Owned<HPALETTE> crowd(CreatePalette(many));
  SelectPalette(dc, crowd, false);
  EXPECT_EQ(RealizePalette(dc), 234);
  EXPECT_EQ(System(245, 1), Colors({RGB(233, 100, 7)}));
  EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(239)), RGB(233, 100, 7));

  // A palette of system indices reads the system palette back.
  std::vector<PALETTEENTRY> indices(256);
  for (int i = 0; i < 256; ++i) indices[i] = {uint8_t(i), 0, 0, PC_EXPLICIT};
  const Owned<HPALETTE> system(CreatePalette(indices));
  SelectPalette(dc, system, false);
  EXPECT_EQ(RealizePalette(dc), 0);
  EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(11)), RGB(4, 5, 6));
  EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(12)), RGB(0, 100, 7));
  SelectPalette(dc, GetStockObject(DEFAULT_PALETTE), false);
}

// Brushes, pens and text name colours of the selected palette as they are realised, which on a
// crowded display are the nearest colours that it could have.
TEST_F(PaletteDisplay, DrawAnEntryInTheColourThatItWasGiven) {
  std::vector<PALETTEENTRY> many;
  for (int i = 0; i < 240; ++i) many.push_back(PaletteEntry(RGB(i, 100, 7)));
  const Owned<HPALETTE> crowd(CreatePalette(many));
  constexpr int kSide = 8;
  const Owned<HBITMAP> bitmap(CreateCompatibleBitmap({}, {kSide, kSide}));
  const BitmapDC dc(bitmap);
  SelectPalette(dc, crowd, false);
  ASSERT_EQ(RealizePalette(dc), 236);
  const auto pixelAt = [&](int x, int y) {
    return ToColor(GetBitmapImage(bitmap).pixels[y * kSide + x]);
  };

  const Owned<HBRUSH> indexed(CreateSolidBrush(PALETTEINDEX(239)));
  FillRect(dc, RECT::At(0, 0, kSide, kSide), indexed);
  EXPECT_EQ(pixelAt(4, 4), RGB(235, 100, 7));  // The last free slot went to entry 235.
  const Owned<HBRUSH> nearest(CreateSolidBrush(PALETTERGB(5, 99, 8)));
  FillRect(dc, RECT::At(0, 0, kSide, 1), nearest);
  EXPECT_EQ(pixelAt(4, 0), RGB(5, 100, 7));

  const Owned<HPEN> pen(CreatePen(PS_SOLID, 1, PALETTEINDEX(20)));
  const Selected penInDc(dc, static_cast<HPEN>(pen));
  MoveTo(dc, {0, 7});
  LineTo(dc, {kSide, 7});
  EXPECT_EQ(pixelAt(3, 7), RGB(20, 100, 7));

  // A plain colour is drawn as it is, whatever the palette holds.
  const Owned<HBRUSH> plain(CreateSolidBrush(RGB(1, 2, 3)));
  FillRect(dc, RECT::At(0, 0, 1, 1), plain);
  EXPECT_EQ(pixelAt(0, 0), RGB(1, 2, 3));
  SelectPalette(dc, GetStockObject(DEFAULT_PALETTE), false);
}

// The active window's palette may take every slot between the static colours; every top-level
// window hears who changed the system palette. The window about to be active is asked first.
TEST_F(PaletteDisplay, TheActiveWindowRealisesInTheForeground) {
  const HWND first = probes.MakeTop("first");
  const HWND second = probes.MakeTop("second");
  probes.TakeAll(WM_NULL);
  SetActiveWindow(first);
  EXPECT_EQ(probes.TakeAll(WM_QUERYNEWPALETTE).size(), 1u);

  std::vector<PALETTEENTRY> many;
  for (int i = 0; i < 236; ++i) many.push_back(PaletteEntry(RGB(i, 50, 50)));
  const Owned<HPALETTE> background(CreatePalette(many));
  const Owned<HPALETTE> foreground(CreatePalette(Colors({RGB(7, 7, 7)})));
  const HDC secondDc = GetDC(second);
  SelectPalette(secondDc, background, false);
  EXPECT_EQ(RealizePalette(secondDc), 236);
  EXPECT_EQ(probes.TakeAll(WM_PALETTECHANGED).size(), 2u);

  const HDC firstDc = GetDC(first);
  SelectPalette(firstDc, foreground, false);
  EXPECT_EQ(RealizePalette(firstDc), 1);
  const std::vector<MSG> told = probes.TakeAll(WM_PALETTECHANGED);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].wParam, first);
  EXPECT_EQ(System(10, 1), Colors({RGB(7, 7, 7)}));

  // Forced into the background it finds no free slot.
  SelectPalette(firstDc, background, true);
  EXPECT_EQ(RealizePalette(firstDc), 0);
  EXPECT_EQ(GetNearestColor(firstDc, PALETTEINDEX(0)), RGB(1, 50, 50));
  SelectPalette(firstDc, GetStockObject(DEFAULT_PALETTE), false);
  SelectPalette(secondDc, GetStockObject(DEFAULT_PALETTE), false);
  ReleaseDC(firstDc);
  ReleaseDC(secondDc);
}

}  // namespace
}  // namespace parlotte
