// The conversion of lengths and rectangles from the screen to the printer. The expected figures
// are worked out by hand: an inch is ten cells across and six down.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "print/print_state.h"
#include "print/printing.h"

namespace parlotte {
namespace {

constexpr SIZE kDisplayCell{7, 16};   // 70 pixels to the inch across, 96 down.
constexpr SIZE kPrinterCell{22, 50};  // 220 and 300.

TEST(PageLayout, RectanglesGoThroughThousandthsOfAnInchInTheFormsCell) {
  PrintPageState& page = PrintGlobals().page;
  page.displayCell = kDisplayCell;
  page.printerCell = kPrinterCell;
  struct Case {
    RECT screen, printer;
  };
  for (const Case c : std::vector<Case>{
           {{35, 48, 105, 96}, {110, 150, 330, 300}},  // Half an inch, an inch and a half.
           {{1, 1, 0, 0}, {3, 3, 0, 0}},               // 14 thousandths give 3.08; 10 give 3.
           {{-35, -48, 7, 8}, {-110, -150, 22, 25}},
       }) {
    EXPECT_EQ(PrtScaleRect(c.screen), c.printer) << c.screen.left << "," << c.screen.top;
  }
}

TEST(PageLayout, LengthsScaleByCellsAndResolutionsRoundingHalvesUp) {
  struct Case {
    int length;
    bool vertical;
    SIZE from, to;
    int expected;
  };
  for (const Case c : std::vector<Case>{
           {7, false, kDisplayCell, kPrinterCell, 22},
           {3, false, kDisplayCell, kPrinterCell, 9},  // 9.43
           {8, true, kDisplayCell, kPrinterCell, 25},
           {5, true, kDisplayCell, kPrinterCell, 16},  // 15.625
           {1, false, {2, 2}, {3, 3}, 2},              // 1.5
           {-1, false, {2, 2}, {3, 3}, -1},            // -1.5
       }) {
    EXPECT_EQ(PrtScaleByCell(c.length, c.vertical, c.from, c.to), c.expected) << c.length;
  }

  const Owned<HDC> printer(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  ASSERT_TRUE(printer);
  for (auto [length, expected] : std::vector<std::pair<int, int>>{{10, 31}, {16, 50}, {5, 16}}) {
    EXPECT_EQ(PrtScaleToPrinter(printer, length, false), expected) << length;  // × 300 ÷ 96
    EXPECT_EQ(PrtScaleToPrinter(printer, length, true), expected) << length;
  }
}

TEST(PageLayout, PainterLinesTakeTheWidthOfTheSelectedPen) {
  const Owned<HDC> printer(CreateDC(kPrinterDriver, "Test", "LPT1:"));
  const Owned<HPEN> pen(CreatePen(PS_INSIDEFRAME, 3, kRgbBlack));
  const Selected selected(printer, pen);
  EXPECT_EQ(PrtGetPenWidth(printer), 3);
}

}  // namespace
}  // namespace parlotte
