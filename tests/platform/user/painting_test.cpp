// Update regions, clipping, scrolling and the caret.

#include <random>

#include "harness/platform/desktop_test.h"
#include "platform/gdi/gdi.h"
#include "platform/user/caret.h"

namespace parlotte {
namespace {

using Painting = DesktopTest;

// The row after the last one is the end of the range. The result is a copy, so later painting does
// not change it.
std::vector<Pixel> ScreenPixels() { return {Screen().Row(0), Screen().Row(Screen().size().cy)}; }

// Paints stripes of the window's own colour that lie still when the window is scrolled by `shift`.
ProbeHandler Striped(const POINT& shift) {
  // The handler refers to `shift` and does not copy it, so it paints with the latest value, and
  // the variable must outlive the window.
  return [&shift](HWND window, Message message, WParam, LParam) -> std::optional<LResult> {
    if (message != WM_PAINT || IsIconic(window)) return std::nullopt;
    const PaintDC dc(window);
    // Paints the update rectangle only, so anything that was wrongly left out of it stays stale on
    // the screen.
    for (int y = dc.rect().top; y < dc.rect().bottom; ++y) {
      // The colour depends on y - shift.y: row 15 at a shift of 5 looks like row 10 at a shift of
      // 0. Pixels that ScrollWindow copies therefore equal those that a repaint would give.
      FillSolidRect(dc, {0, y, dc.rect().right, y + 1}, RGB(window * 40, (y - shift.y) * 9, 99));
    }
    return 0;
  };
}

TEST_F(Painting, AnyChangeLeavesWhatAFullRepaintWould) {
  desktop.host().Enqueue(ScreenResized{{320, 240}});
  // The fixed seed repeats the same rounds on each run, so the round that a failure names can be
  // reached again.
  std::mt19937 random(1);
  const auto number = [&](int below) { return static_cast<int>(random() % below); };
  const auto place = [&] {
    return RECT::At(number(200) - 40, number(150) - 30, 40 + number(160), 40 + number(120));
  };
  // An array, because the handlers keep references to its elements, which must not move.
  std::array<POINT, 9> shifts{};
  std::vector<HWND> windows;
  for (const POINT& shift : shifts) {
    const bool isTop = windows.size() < 3;
    const uint32_t style = (isTop ? WS_OVERLAPPEDWINDOW : WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS) |
                           (windows.size() % 2 ? WS_CLIPCHILDREN : 0) | WS_VISIBLE;
    // The first three windows are top-level ones. Each later one gets a random earlier window as
    // its parent, so children can be nested.
    const HWND parent = isTop ? HWND{} : windows[number(static_cast<int>(windows.size()))];
    windows.push_back(probes.Make("w", style, place(), parent, Striped(shift)));
  }

  constexpr ShowCommand kCommands[] = {SW_HIDE, SW_SHOW, SW_SHOW, SW_RESTORE};
  for (int round = 0; round < 300; ++round) {
    // Makes one to three changes before anything is pumped, so that their update regions have to
    // add up.
    for (int change = number(3); change >= 0; --change) {
      const int index = number(9);
      const HWND window = windows[index];
      switch (number(7)) {
        case 0: MoveWindow(window, place()); break;
        case 1: ShowWindow(window, kCommands[number(4)]); break;
        case 2: BringWindowToTop(window); break;
        case 3:
          SetWindowPos(window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
          break;
        case 4: SetScrollRange(window, SB_VERT, 0, number(2) * 10); break;
        case 5: UpdateWindow(window); break;
        default:
          const int way = number(41) - 20;
          // Comes before the scrolling, so that whatever is painted from then on uses the new
          // shift.
          shifts[index].y += way;
          ScrollWindow(window, 0, way);
      }
    }
    desktop.Pump();
    const std::vector<Pixel> piecemeal = ScreenPixels();
    // Invalidates all windows. The repaint must give the same pixels as the sum of the partial
    // ones before it.
    InvalidateRect({});
    desktop.Pump();
    ASSERT_TRUE(piecemeal == ScreenPixels()) << "round " << round;
  }
}

TEST_F(Painting, ParentsPaintFirstAndOnlyWhatIsInvalid) {
  const HWND form = probes.MakeTop("f");
  probes.MakeChild("a", form, {0, 0, 50, 50});
  probes.MakeChild("b", form, {100, 0, 150, 50});
  desktop.Pump();
  EXPECT_EQ(probes.Take("PAINT"), "f:PAINT a:PAINT b:PAINT");
  // Reaches from x = 90 to 110 and so touches "b", which starts at 100, but not "a", which ends at
  // 50.
  InvalidateRect(form, RECT{90, 0, 110, 10});
  EXPECT_EQ(GetUpdateRect(form), (RECT{90, 0, 110, 10}));
  desktop.Pump();
  EXPECT_EQ(probes.Take("PAINT"), "f:PAINT b:PAINT");
}

TEST_F(Painting, ScrollingMovesChildrenOnlyWithoutAnArea) {
  const HWND form = probes.MakeTop("f");
  const HWND child = probes.MakeChild("c", form, {10, 50, 20, 60});
  desktop.Pump();
  probes.Take("MOVE");
  // The child lies inside the area and yet stays, as only pixels move. The ten rows uncovered at
  // the bottom, down to 100, become invalid.
  ScrollWindow(form, 0, -10, RECT{0, 0, 100, 100});
  EXPECT_EQ(GetUpdateRect(form).bottom, 100);
  EXPECT_EQ(GetWindowRectInParent(child).top, 50);
  ScrollWindow(form, 0, -10);
  EXPECT_EQ(GetWindowRectInParent(child).top, 40);
  EXPECT_EQ(probes.Take("MOVE"), "c:MOVE");
}

TEST_F(Painting, TheCaretBlinksAndSurvivesARepaint) {
  const HWND form = probes.MakeTop("f");
  // Lies within the caret, which is 2 wide and 10 high from (5, 5).
  const POINT spot = ClientToScreen(form, POINT{5, 8});
  CreateCaret(form, 2, 10);
  SetCaretPos({5, 5});
  ShowCaret(form);
  EXPECT_EQ(desktop.ColorAt(spot), kRgbBlack);
  desktop.PassTime(600);
  EXPECT_EQ(desktop.ColorAt(spot), kRgbWhite);
  // The caret is in its dark phase here, and the repaint has to leave it visible.
  InvalidateRect(form);
  EXPECT_EQ(desktop.ColorAt(spot), kRgbBlack);
  DestroyCaret();
  EXPECT_EQ(desktop.ColorAt(spot), kRgbWhite);
}

}  // namespace
}  // namespace parlotte
