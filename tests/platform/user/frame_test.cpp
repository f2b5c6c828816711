// Moving, sizing and scroll bars.

#include "harness/platform/desktop_test.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using Frames = DesktopTest;

TEST_F(Frames, DraggingMovesOrSizes) {
  const RECT start{100, 100, 500, 400};
  // The first case drags the caption by (20, -20) and moves all four sides. The second drags the
  // left border, so only x counts and the 40 pixels go to the left side. The third takes the
  // corner and changes right and bottom. The last would push the right side past the left one, but
  // stops at a width of 102.
  const struct {
    POINT from, to;
    RECT expected;
  } cases[] = {
      {{300, 110}, {320, 90}, {120, 80, 520, 380}},
      {{101, 250}, {61, 999}, {60, 100, 500, 400}},
      {{498, 398}, {518, 408}, {100, 100, 520, 410}},
      {{498, 250}, {0, 250}, {100, 100, 202, 400}},
  };
  const HWND form = probes.MakeTop("f", start);
  for (const auto& [from, to, expected] : cases) {
    MoveWindow(form, start);
    desktop.Drag(from, to);
    EXPECT_EQ(GetWindowRect(form), expected);
  }
}

TEST_F(Frames, TheKeyboardMovesAndSizesAndEscapeLeavesNoTrace) {
  const HWND form = probes.MakeTop("f");
  desktop.Press("Alt+Space m Right Right Down Enter");
  desktop.Press("Alt+Space s Right Right Up Up Enter");
  // This fits steps of 8 from {100, 100, 500, 400}. The move gives {116, 108, 516, 408}. In
  // sizing, the first Right and the first Up only choose a side, and the second ones shift it:
  // right to 524, top to 100.
  EXPECT_EQ(GetWindowRect(form), (RECT{116, 100, 524, 408}));
  probes.Take("MOVE");
  desktop.Press("Alt+Space m Left Escape");
  // Would still move the window if Escape had left the drag running.
  desktop.Click(POINT{300, 110});
  EXPECT_EQ(probes.Take("MOVE SIZE"), "");
}

TEST_F(Frames, AWindowWithoutAFrameCanAskToBeDragged) {
  const HWND child = probes.MakeChild(
      "c", probes.MakeTop("f"), {10, 10, 60, 60}, On(WM_LBUTTONDOWN, [](HWND window) {
        // The hit code added to SC_MOVE asks for a drag with the mouse, as if a caption had been
        // pressed.
        SendMessage(window, WM_SYSCOMMAND, WParam{SC_MOVE} + HTCAPTION);
      }));
  const POINT middle = GetWindowRect(child).center();
  desktop.Drag(middle, middle + POINT{30, 20});
  EXPECT_EQ(GetWindowRectInParent(child), (RECT{40, 30, 90, 80}));
}

TEST_F(Frames, ARangeShowsTheBarAtOnceAndAnEmptyOneHidesIt) {
  const HWND child = probes.MakeChild("c", probes.MakeTop("f"), {0, 0, 100, 100});
  probes.Take("SIZE");
  SetScrollRange(child, SB_VERT, -5, 5);
  // The bar takes 16 of the 100 pixels. The message is there without any pumping, so the size
  // changes within SetScrollRange.
  EXPECT_EQ(probes.TakeAll(WM_SIZE).at(0).lParam.point(), (POINT{84, 100}));
  SetScrollRange(child, SB_VERT, 0, 0);
  EXPECT_EQ(probes.TakeAll(WM_SIZE).at(0).lParam.point(), (POINT{100, 100}));
  EXPECT_FALSE(GetWindowStyle(child) & WS_VSCROLL);
}

TEST_F(Frames, ScrollBarsReportWhatIsDoneToThem) {
  const HWND form = probes.MakeTop("f");
  const HWND bar =
      CreateWindow({.className = kScrollBarClass,
                    .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT | SBS_RIGHTALIGN,
                    .cx = 50,
                    .cy = 148,
                    .parent = form});
  // The bar keeps its usual width of 16 and lies at the right side of the 50 pixels asked for.
  EXPECT_EQ(GetWindowRectInParent(bar), (RECT{34, 0, 50, 148}));
  SetScrollRange(bar, SB_CTL, -1000, 0);
  // Below the range, so the position becomes -1000 and the thumb lies at the top.
  SetScrollPos(bar, SB_CTL, -2000);
  const auto at = [&](int y) { return ClientToScreen(bar, POINT{8, y}); };
  const auto requests = [&] {
    std::vector<int> codes;
    for (const MSG& message : probes.TakeAll(WM_VSCROLL)) codes.push_back(message.wParam);
    return codes;
  };

  desktop.Click(at(100));
  desktop.Press("End");
  EXPECT_THAT(requests(), ElementsAre(SB_PAGEDOWN, SB_ENDSCROLL, SB_BOTTOM, SB_ENDSCROLL));
  // Holding the arrow scrolls once at the press and then repeats until the release. One notch of
  // the wheel counts as three lines, with a single end.
  desktop.gestures().MoveTo(at(5));
  desktop.gestures().ButtonDown();
  desktop.host().EnqueuePause(360);
  desktop.gestures().ButtonUp();
  desktop.host().Enqueue(WheelTurned{-1});
  desktop.PassTime(500);
  EXPECT_THAT(requests(), ElementsAre(SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN,
                                      SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL));
  desktop.Drag(at(20), at(45));
  // The last message is SB_ENDSCROLL, so the drop is the one before it.
  const MSG dropped = probes.TakeAll(WM_VSCROLL).end()[-2];
  EXPECT_EQ(dropped.wParam, SB_THUMBPOSITION);
  // The thumb went 25 of the 100 pixels it can travel, a quarter of the range: -1000 + 250. The
  // high word names the bar.
  EXPECT_EQ(dropped.lParam.point(), (POINT{-750, bar}));
}

}  // namespace
}  // namespace parlotte
