/*
 * Checks regions, raster operations, text measurement and screen fonts by looking at pixels and
 * sizes. The region test compares each result with a plain grid of flags, and the drawing tests
 * compare bitmap contents before and after. Canvas gives each drawing test a fresh bitmap in one
 * known colour.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/gdi/gdi.h"
#include "platform/gdi/typeface.h"

namespace parlotte {
namespace {

// A small colour bitmap to draw on.
struct Canvas {
  Canvas() { FillSolidRect(dc, RECT::At(0, 0, 40, 40), RGB(10, 200, 30)); }
  std::vector<Pixel> pixels() const { return GetBitmapImage(bitmap).pixels; }

  // The bitmap comes before the context that draws on it, so it is created first and destroyed
  // last.
  Owned<HBITMAP> bitmap{CreateCompatibleBitmap({}, {40, 40})};
  BitmapDC dc{bitmap};
};

TEST(Regions, AgreeWithSetsOfPixels) {
  constexpr int kSide = 12;
  // The fixed seed repeats the same rectangles on every run, so a failing turn can be reproduced.
  std::mt19937 random(1);
  // Coordinates run from 0 to 12 inclusive, so rectangles can be empty or reach the far edge.
  const auto coordinate = [&] { return static_cast<int>(random() % (kSide + 1)); };
  Region region;
  bool inside[kSide][kSide] = {};
  for (int turn = 0; turn < 2000; ++turn) {
    const RECT rect = RECT{coordinate(), coordinate(), coordinate(), coordinate()}.Normalized();
    const int operation = turn % 4;
    // All four results come from the region as it was before this turn. The intersection uses a
    // rectangle grown by 3 on each side, so that it empties the region less often.
    const Region results[] = {region | rect, region ^ rect, region - rect,
                              region & rect.Inflated(3, 3)};
    region = results[operation];
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const bool was = inside[y][x], hit = rect.Contains(POINT{x, y});
        const bool expected[] = {was || hit, was != hit, was && !hit,
                                 was && rect.Inflated(3, 3).Contains(POINT{x, y})};
        inside[y][x] = expected[operation];
        ASSERT_EQ(region.Contains({x, y}), inside[y][x]) << "turn " << turn;
      }
    }
  }
}

TEST(Drawing, ByInversionTwiceRestoresEveryPixel) {
  const std::function<void(HDC)> drawings[] = {
      [](HDC dc) {
        LineTo(dc, {33, 17});
        // Returns to the origin so that the second drawing follows the same line as the first.
        MoveTo(dc, {});
      },
      [](HDC dc) {
        RoundRect(dc, {3, 3, 35, 30}, {12, 12});
      },
      [](HDC dc) {
        DrawFocusRect(dc, {1, 1, 20, 20});
      },
      [](HDC dc) { PatBlt(dc, 5, 5, 20, 3, PATINVERT); },
  };
  for (const auto& draw : drawings) {
    const Canvas canvas;
    const std::vector<Pixel> before = canvas.pixels();
    // NOT(pen XOR pixel) applied twice gives the pixel back. PatBlt takes its own operation,
    // PATINVERT, which undoes itself in the same way.
    SetROP2(canvas.dc, R2_NOTXORPEN);
    SelectObject(canvas.dc, GetStockObject(HALFTONE_BRUSH));
    draw(canvas.dc);
    EXPECT_NE(canvas.pixels(), before);
    draw(canvas.dc);
    EXPECT_EQ(canvas.pixels(), before);
  }
}

TEST(Drawing, MasksOutATransparentColourThroughAMonochromeBitmap) {
  const Canvas picture, ground;
  FillSolidRect(picture.dc, {0, 0, 2, 1}, RGB(255, 0, 0));
  const Owned maskBitmap(CreateBitmap(SIZE{40, 40}));
  const BitmapDC mask(maskBitmap);
  // Copying to a monochrome bitmap turns pixels of the source's background colour white and the
  // others black, so only the two red pixels become white.
  SetBkColor(picture.dc, RGB(255, 0, 0));
  BitBlt(mask, {0, 0, 40, 40}, picture.dc, {}, SRCCOPY);

  SelectObject(ground.dc, GetStockObject(GRAY_BRUSH));
  IntersectClipRect(ground.dc, {0, 0, 3, 1});
  BitBlt(ground.dc, {0, 0, 40, 40}, mask, {}, kRopBrushThroughMask);
  const std::vector<Pixel> pixels = ground.pixels();
  // Pixel 1 is white in the mask and keeps its colour, pixel 2 is black and takes the gray brush,
  // and pixel 3 lies outside the clip.
  EXPECT_EQ(std::vector(pixels.begin() + 1, pixels.begin() + 4),
            (std::vector<Pixel>{0x0AC81E, 0x808080, 0x0AC81E}));
}

TEST(Text, HasTheClassicCellsAndWrapsAtWords) {
  const Owned dc(CreateIC());
  EXPECT_EQ(GetAverageCharSize(dc), (SIZE{8, 16}));
  SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  EXPECT_EQ(GetAverageCharSize(dc), (SIZE{6, 13}));
  const int width = GetTextExtent(dc, "one two").cx;
  // The & only marks a mnemonic and takes no width, so "one two" just fits and the lines are "one
  // two", "one" and "two".
  EXPECT_EQ(MeasureText(dc, "&one two one\r\ntwo", DT_WORDBREAK, width), (SIZE{width, 3 * 13}));
}

// The screen fonts leave a blank column between any two characters but underscores, so that no
// neighbours touch, as in "Window(s):".
TEST(Text, KeepsEveryCharacterOfTheScreenFontsInItsCell) {
  const LOGFONT fonts[] = {
      {.lfHeight = -13, .lfFaceName = "System"},
      {.lfHeight = -11, .lfWeight = FW_BOLD, .lfFaceName = "Helv"},
      {.lfHeight = -11, .lfFaceName = "Helv"},
      {.lfHeight = -11, .lfWeight = FW_BOLD, .lfFaceName = "MS Sans Serif"},
  };
  for (const LOGFONT& font : fonts) {
    gdi::Typeface face(font);
    // An int counter is needed, since a signed char could never pass 0xFF.
    for (int code = '!'; code <= 0xFF; ++code) {
      const char character = static_cast<char>(code);
      const gdi::Glyph& glyph = face.GlyphOf(character);
      const int advance = face.Advance(character);
      for (int y = 0; y < glyph.box.height(); ++y) {
        for (int x = 0; x < glyph.box.width(); ++x) {
          if (glyph.coverage[y * glyph.box.width() + x] < 128) continue;
          const int column = glyph.box.left + x;
          // With an advance of 8, ink may fill columns 0 to 6 and column 7 stays blank.
          const bool isInside = column >= 0 && (column < advance - 1 || character == '_');
          EXPECT_TRUE(isInside) << font.lfFaceName << " " << font.lfWeight << " " << code;
        }
      }
    }
  }
}

}  // namespace
}  // namespace parlotte
