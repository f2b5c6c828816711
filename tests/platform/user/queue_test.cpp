// The queue, timers, and how input finds its window.

#include "harness/platform/desktop_test.h"
#include "platform/kernel/clock.h"
#include "platform/user/clipboard.h"
#include "platform/user/dropped_files.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using Queue = DesktopTest;

TEST_F(Queue, AFilterLeavesOtherMessagesInOrder) {
  const HWND form = probes.MakeTop("f");
  PostMessage({}, WM_USER + 1);
  PostMessage(form, WM_USER + 2);
  PostMessage(form, WM_COMMAND);
  PostQuitMessage(3);
  // Takes the command ahead of two older messages, whose numbers lie above the filter's last one.
  EXPECT_EQ(PeekMessage(PM_REMOVE, {.last = WM_MOUSELAST})->message, WM_COMMAND);
  // Skips the older message that belongs to no window, and leaves the one it finds in the queue.
  EXPECT_EQ(PeekMessage(PM_NOREMOVE, {form})->message, WM_USER + 2);
  // The quit message comes after the posted ones and painting after everything else. WM_PAINT
  // returns again and again, because fetching it does not validate the window.
  for (int expected : {WM_USER + 1, WM_USER + 2, +WM_QUIT, +WM_PAINT, +WM_PAINT}) {
    EXPECT_EQ(GetMessage().message, expected);
  }
  ValidateRect(form);
  EXPECT_FALSE(PeekMessage(PM_REMOVE));
}

TEST_F(Queue, WaitingSleepsUntilATimerRunsOut) {
  const HWND form = probes.Make("f", WS_POPUP, {});
  int ticks = 0;
  SetTimer(form, 0, 1000);
  SetTimer({}, 0, 300, [&](HWND, uint16_t) { ++ticks; });
  const uint32_t start = GetTickCount();
  // The other timer is overdue meanwhile, and must not keep the program awake.
  EXPECT_EQ(GetMessage({form}).message, WM_TIMER);
  EXPECT_EQ(GetTickCount() - start, 1000u);
  desktop.PassTime(700);
  // The ticks missed at 300, 600 and 900 count as one when the wait is over, and two more follow
  // within the 700. Had each been kept, there would be five.
  EXPECT_EQ(ticks, 3);
}

TEST_F(Queue, AClickNotifiesActivatesAndThenArrives) {
  const HWND child = probes.MakeChild("c", probes.MakeTop("f"));
  // Is made last and so is the active window, which the click has to deactivate first.
  probes.MakeTop("x", {600, 100, 800, 300});
  probes.Take("ACTIVATE");
  desktop.DoubleClick(child);
  EXPECT_THAT(probes.Take("PARENTNOTIFY MOUSEACTIVATE ACTIVATE LBUTTONDOWN LBUTTONDBLCLK"),
              testing::AllOf(testing::StartsWith("f:PARENTNOTIFY c:MOUSEACTIVATE f:MOUSEACTIVATE "
                                                 "x:ACTIVATE f:ACTIVATE c:LBUTTONDOWN"),
                             testing::EndsWith("c:LBUTTONDBLCLK")));
  desktop.Click(child);
  desktop.Click(child);
  EXPECT_EQ(probes.Take("LBUTTONDOWN LBUTTONDBLCLK"), "c:LBUTTONDOWN c:LBUTTONDOWN");
}

TEST_F(Queue, TheMousePassesThroughTransparentAndDisabledChildren) {
  const HWND form = probes.MakeTop("f");
  // Lies above "below" and covers the place of the click, but its answer sends the mouse on to the
  // window underneath.
  probes.MakeChild("glass", form, {0, 0, 200, 200}, [](HWND, Message message, WParam, LParam) {
    return message == WM_NCHITTEST ? std::optional<LResult>(HTTRANSPARENT) : std::nullopt;
  });
  const HWND below = probes.MakeChild("below", form);
  desktop.Click(below);
  // The next click goes to the parent instead. Once the form is disabled too, the third reaches
  // nobody, so three clicks give two messages.
  EnableWindow(below, false);
  desktop.Click(below);
  EnableWindow(form, false);
  desktop.Click(below);
  EXPECT_EQ(probes.Take("LBUTTONDOWN"), "below:LBUTTONDOWN f:LBUTTONDOWN");
}

TEST_F(Queue, TheCaptureGetsPointsOutsideItsWindow) {
  const HWND child =
      probes.MakeChild("c", probes.MakeTop("f"), {10, 10, 50, 50}, On(WM_LBUTTONDOWN, SetCapture));
  desktop.Drag(ClientToScreen(child, POINT{5, 5}), ClientToScreen(child, POINT{-30, 500}));
  // The point is relative to the window with the capture and keeps its sign when it lies to the
  // left of it.
  EXPECT_EQ(probes.TakeAll(WM_LBUTTONUP).at(0).lParam.point(), (POINT{-30, 500}));
}

TEST_F(Queue, KeysBecomeCharacters) {
  probes.MakeTop("f");
  desktop.Type("a\xC9\n");
  desktop.Press("Ctrl+Enter Ctrl+c Shift+b F1 Backspace");
  std::string typed;
  for (const MSG& message : probes.TakeAll(WM_CHAR)) typed += static_cast<char>(message.wParam);
  // Enter gives \r but Ctrl+Enter \n, Ctrl+c is character 3, and F1 gives none.
  EXPECT_EQ(typed, "a\xC9\r\n\3B\b");
}

TEST_F(Queue, DroppedFilesGoToTheWindowThatAcceptsThem) {
  const HWND form = probes.MakeTop("f");
  DragAcceptFiles(form, true);
  // The mouse is over a child that does not accept files, so the drop goes to its parent. The
  // point is then in the form's coordinates: (1, 2) in the child is (11, 12) there.
  desktop.MoveMouse(ClientToScreen(probes.MakeChild("c", form), POINT{1, 2}));
  desktop.host().Enqueue(FilesDropped{{"/tmp/caf\xC3\xA9.txt"}});
  desktop.Pump();
  const HDROP drop{probes.TakeAll(WM_DROPFILES).at(0).wParam};
  EXPECT_THAT(DragQueryFiles(drop), ElementsAre("H:\\tmp\\caf\xE9.txt"));
  EXPECT_EQ(DragQueryPoint(drop), (POINT{11, 12}));
}

TEST_F(Queue, ClipboardTextIsSharedWithTheHost) {
  const ClipboardFormat own = RegisterClipboardFormat("Own");
  SetClipboardText("\xE9\r\nb");
  SetClipboardData(own, std::vector<uint8_t>{1});
  // The host gets UTF-8 with plain line feeds, where this side has one byte for é and \r\n.
  EXPECT_EQ(desktop.host().ClipboardText(), "\xC3\xA9\nb");
  EXPECT_TRUE(IsClipboardFormatAvailable(own));
  // New text from the host replaces the whole contents, so the program's own format goes as well.
  desktop.host().SetClipboardText("x\ny");
  EXPECT_EQ(GetClipboardText(), "x\r\ny");
  EXPECT_FALSE(IsClipboardFormatAvailable(own));
}

}  // namespace
}  // namespace parlotte
