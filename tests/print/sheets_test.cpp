// How pages are cut into sheets, and which pages and sheets a job prints in which order.
#include "print/sheets.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlotte {
namespace {

constexpr SIZE kPrintable{2400, 3150};  // Eight inches by ten and a half at 300 dpi.

// The count is the margin plus the page size, divided by the printable size without its remainder,
// plus one. In the last case 225 + 4800 = 5025 holds 2400 twice, so three sheets go across. An
// exact fit therefore counts a sheet that stays blank.
TEST(Sheets, APageTakesAsManySheetsAsItsSizeAndMarginNeed) {
  struct Case {
    POINT margin;
    SIZE page;
    int across, down;
  };
  for (const Case c : std::vector<Case>{
           {{0, 0}, {2000, 3000}, 1, 1},
           {{150, 0}, {2250, 3000}, 2, 1},  // Margin plus width is exactly HORZRES.
           {{0, 0}, {2399, 3149}, 1, 1},
           {{225, 300}, {4800, 6300}, 3, 3},
       }) {
    const SheetLayout layout = PrtLayOutSheets(kPrintable, c.margin, c.page);
    EXPECT_EQ(layout.across, c.across) << c.page.cx;
    EXPECT_EQ(layout.down, c.down) << c.page.cy;
  }
}

// The distance is in thousandths of an inch: 300 x 1000 / 1000 gives 300 pixels, less the 75 that
// the printer cannot reach. A result below zero, as in 60 - 75, becomes 0.
TEST(Sheets, MarginsLoseThePartThatThePrinterCannotReach) {
  EXPECT_EQ(PrtMarginPixels(300, 1000, 75), 225);
  EXPECT_EQ(PrtMarginPixels(300, 250, 75), 0);
  EXPECT_EQ(PrtMarginPixels(300, 200, 75), 0);  // Smaller than the offset.
  EXPECT_EQ(PrtMarginPixels(300, 0, 0), 0);
}

TEST(Sheets, APageThatFitsIsDrawnAtTheMarginWithItsOwnSize) {
  const SheetLayout layout = PrtLayOutSheets(kPrintable, {100, 50}, {2000, 3000});
  // With one sheet per page, 2 as the last argument moves the window origin one page height down,
  // to 3000. The clip moves with it, as it is measured in the same units as the window origin.
  const SheetGeometry second = PrtSheetGeometry(layout, 1, 2);
  EXPECT_EQ(second.viewportOrigin, (POINT{100, 50}));
  EXPECT_EQ(second.windowOrigin, (POINT{0, 3000}));
  EXPECT_EQ(second.extent, (SIZE{2000, 3000}));
  EXPECT_EQ(second.clip, (RECT{0, 3000, 2000, 6000}));
}

TEST(Sheets, AWidePageContinuesOnTheNextSheetWhereTheFirstEnds) {
  // 150 + 2250 = 2400: the second sheet of the row has nothing left to show.
  const SheetLayout exact = PrtLayOutSheets(kPrintable, {150, 0}, {2250, 3000});
  EXPECT_EQ(PrtSheetGeometry(exact, 1, 1).extent, (SIZE{2250, 3000}));
  EXPECT_EQ(PrtSheetGeometry(exact, 2, 1).extent.cx, 0);

  const SheetLayout wide = PrtLayOutSheets(kPrintable, {100, 0}, {3000, 3000});
  const SheetGeometry right = PrtSheetGeometry(wide, 2, 1);
  EXPECT_EQ(right.viewportOrigin, (POINT{0, 0}));
  EXPECT_EQ(right.windowOrigin, (POINT{2300, 0}));  // 2400 - 100 were on the first sheet.
  EXPECT_EQ(right.extent, (SIZE{700, 3000}));       // 2400 + 100 + 3000 - 2 x 2400.
}

// The start is settled before the end. For 9 to 2 of 5 pages the start falls back to 1, and then 2
// is a valid end. An end below a valid start is raised to it, while an end of 0 means the last
// page.
TEST(Sheets, APageRangeIsKeptInsideTheForm) {
  struct Case {
    bool all;
    int from, to, count;
    int expectedFrom, expectedTo;
  };
  for (const Case c : std::vector<Case>{
           {true, 3, 4, 5, 1, 5},
           {false, 2, 4, 5, 2, 4},
           {false, 3, 2, 5, 3, 3},
           {false, 9, 2, 5, 1, 2},
           {false, 0, 0, 5, 1, 5},
           {false, 4, 9, 5, 4, 5},
       }) {
    const PageRange range = PrtPageRange(c.all, c.from, c.to, c.count);
    EXPECT_EQ(range.from, c.expectedFrom) << c.from << "-" << c.to;
    EXPECT_EQ(range.to, c.expectedTo) << c.from << "-" << c.to;
  }
}

TEST(Sheets, EachSheetIsRepeatedForItsCopiesBeforeTheNext) {
  const SheetLayout layout = PrtLayOutSheets(kPrintable, {}, {3000, 3000});  // 2 x 1 sheets.
  PrintPosition position{.page = 1};
  std::vector<std::vector<int>> printed;
  // The position is recorded before the test for the last sheet, and the test comes before the
  // step. So the last sheet is in the list, and 2 pages x 2 sheets x 2 copies give eight entries.
  for (;;) {
    printed.push_back({position.page, position.sheet, position.copy});
    if (PrtIsLastSheet(position, layout, 2, 2)) break;
    PrtAdvance(position, layout, 2);
  }
  const std::vector<std::vector<int>> expected = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2},
                                                  {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}};
  EXPECT_EQ(printed, expected);
}

}  // namespace
}  // namespace parlotte
