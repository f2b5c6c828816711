/*
 * Exercises message boxes, modal dialogs, the status dialog, the low-memory handler and the
 * running of another program on a test desktop. A modal call blocks, so a test first queues its
 * input with Later, and the queued code runs inside the call that follows. The services share
 * state, reached through Services() and services::GetState(), which the fixture resets after each
 * test. Tests of the status dialog register the 3D controls before they open it.
 */
#include <gtest/gtest.h>

#include "harness/platform/desktop.h"
#include "harness/services/message_boxes.h"
#include "resources/dialogs/low_memory.h"
#include "resources/dialogs/status.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/low_memory.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "services/run_program.h"
#include "services/state.h"
#include "services/status_dialog.h"
#include "support/controls3d/controls3d.h"

namespace parlotte {
namespace {

class ServicesTest : public testing::Test {
 protected:
  // Runs before desktop_ is destroyed, so the services are reset while the desktop still exists.
  ~ServicesTest() override { ResetServices(); }

  static HWND OpenWindow() {
    return CreateDialog({.box = {0, 0, 80, 40}, .style = WS_POPUP | WS_VISIBLE}, {}, {});
  }

  // Whether any of so many calls reports Cancel.
  static bool Pump(int calls) {
    // Or-ing the results makes every call happen, even after one has reported Cancel; the test
    // below counts on the number of calls.
    bool cancelled = false;
    for (int n = 0; n < calls; ++n) cancelled |= ProgressPumpMessages();
    return cancelled;
  }

  TestDesktop desktop_;
};

TEST_F(ServicesTest, BoxesFormatTheirTexts) {
  MessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  // 70000 doesn't fit in 16 bits, so the text shows that the number isn't cut on its way into the
  // box.
  EXPECT_EQ(MessageBoxId(StringId::kTextLineError, MB_OKCANCEL, 70000, "a", "b"), IDCANCEL);
  EXPECT_FALSE(ErrorBox(StringId{9999}, "ignored"));
  EXPECT_EQ(boxes.Take(), (std::vector<std::string>{"Line 70000: a\r\nb", "Error ID 9999!"}));
}

TEST_F(ServicesTest, ABoxHasTheProgramsNameAndKeepsTheSystemModalWindow) {
  const HWND modal = OpenWindow();
  SetSysModalWindow(modal);
  Services().programName = "Parlotte";
  desktop_.Later([&] {
    EXPECT_EQ(GetWindowText(GetActiveWindow()), "Parlotte");
    desktop_.Press("Enter");
  });
  ErrorBox(StringId::kOutOfMemoryExiting);
  EXPECT_EQ(GetSysModalWindow(), modal);
  // Asking clears the mark, so the second call answers false.
  EXPECT_TRUE(TakeMessageBoxShown());
  EXPECT_FALSE(TakeMessageBoxShown());
}

TEST_F(ServicesTest, AModalDialogDisablesOtherWindowsUntilItEndsOrIsLeft) {
  const HWND disabled = OpenWindow();
  const HWND other = OpenWindow();
  // Disabled before the dialog opens, so it must still be disabled at the end: a dialog gives back
  // the state it found.
  EnableWindow(disabled, false);
  const DialogTemplate dialog{.box = {0, 0, 80, 40}};

  desktop_.Later([&] {
    EXPECT_FALSE(IsWindowEnabled(other));
    EndDialog(GetActiveWindow(), 7);
  });
  EXPECT_EQ(AppDialogBox(dialog, {}, {}), 7);
  EXPECT_EQ(GetActiveWindow(), other);

  // Leaves the dialog by a non-local exit, without EndDialog; the other window has to be enabled
  // again all the same.
  desktop_.Later([] { ExcThrow(kExitHalt); });
  EXPECT_EQ(ExcCatch([&] { AppDialogBox(dialog, {}, {}); }), kExitHalt);
  EXPECT_TRUE(IsWindowEnabled(other));
  EXPECT_FALSE(IsWindowEnabled(disabled));
}

TEST_F(ServicesTest, TheStatusDialogCountsAndCanBeCancelled) {
  Register3dControls();
  const HWND other = OpenWindow();
  ASSERT_TRUE(ProgressOpen());
  ProgressSetTitle(StringId::kReadingApplicationFile);
  ProgressShow();
  const HWND dialog = GetActiveWindow();
  EXPECT_EQ(GetDlgItemText(dialog, status_dialog::kTitle), "Reading application file...");
  EXPECT_FALSE(IsWindowEnabled(other));

  // The counter isn't redrawn at each step: it still reads 0 after the first, and once 250 has
  // passed the second step shows both.
  ProgressStep();
  EXPECT_EQ(GetDlgItemText(dialog, status_dialog::kCounter), "0");
  desktop_.PassTime(250);
  ProgressStep();
  EXPECT_EQ(GetDlgItemText(dialog, status_dialog::kCounter), "2");
  desktop_.Shot("status_dialog");

  // The key stays in the queue while message handling is off. Once it is on, 49 calls report
  // nothing and the 50th handles the key and reports Cancel.
  PostMessage(GetDlgItem(dialog, IDCANCEL), WM_KEYDOWN, VK_ESCAPE);
  Services().messageHandlingOff = true;
  EXPECT_FALSE(Pump(50));
  Services().messageHandlingOff = false;
  EXPECT_FALSE(Pump(49));
  EXPECT_TRUE(Pump(1));

  ProgressClose();
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(other));
}

TEST_F(ServicesTest, TheStatusDialogKeepsItsPositionWithinTheRange) {
  Register3dControls();
  ASSERT_TRUE(ProgressOpen());
  // A reference to the live state, so the checks see each change, including the reset by the
  // second ProgressOpen.
  const services::StatusDialog& status = services::GetState().status;
  ProgressSetRange(3);
  // With a range of 3, a step of 7 from position 2 stops at 3, and a step of 0 goes back to 0.
  for (const auto& [step, position] : {std::pair{1u, 1u}, {1u, 2u}, {7u, 3u}, {1u, 3u}, {0u, 0u}}) {
    ProgressStep(step);
    EXPECT_EQ(status.position, position) << step;
  }
  ProgressStep(2);
  ProgressSetRange(1);
  EXPECT_EQ(status.position, 1u);
  // Two range settings, five steps in the loop and one after it make 8.
  EXPECT_EQ(status.steps, 8u);  // Setting the range counts too.
  ProgressClose();

  // A new dialog starts again from nothing.
  ASSERT_TRUE(ProgressOpen());
  EXPECT_EQ(status.total, 0u);
  EXPECT_EQ(status.position, 0u);
  ProgressClose();
}

TEST_F(ServicesTest, ATextWithoutAnOperationOpensAnUnownedStatusDialog) {
  Register3dControls();
  const HWND focused = OpenWindow();
  SetFocus(focused);
  // No ProgressOpen or ProgressShow comes before; the text alone creates the dialog and shows it.
  ProgressSetDetail(StringId::kReadingApplicationFile);
  const HWND dialog = services::GetState().status.window;
  ASSERT_TRUE(IsWindow(dialog));
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), HWND{});
  EXPECT_EQ(GetDlgItemText(dialog, IDCANCEL), "OK");
  EXPECT_TRUE(IsWindowVisible(dialog));
  ProgressClose();
}

TEST_F(ServicesTest, LowMemoryOffersRetryAndThenExitOrHalt) {
  const LowMemoryGuard guard;
  // Calling the installed handler directly tests it without using up memory.
  const std::new_handler allocationFailed = std::get_new_handler();
  const auto choose = [&](uint16_t button, std::string label) {
    // Copies button and label, because the code runs after choose has returned.
    desktop_.Later([=, this] {
      desktop_.Shot("low_memory");
      EXPECT_EQ(GetDlgItemText(GetActiveWindow(), button), label);
      desktop_.Click(GetDlgItem(GetActiveWindow(), button));
    });
  };
  choose(low_memory_dialog::kRetry, "Retry");
  // A plain return is what lets operator new try the allocation again.
  allocationFailed();

  choose(low_memory_dialog::kGiveUp, "Exit");
  EXPECT_THROW(allocationFailed(), OutOfMemoryExit);

  // With an application running, the same button has another label and calls the halt hook, which
  // leaves by ExcThrow.
  Services().hooks.isApplicationRunning = [] { return true; };
  Services().hooks.haltApplication = [] { ExcThrow(kExitHalt); };
  choose(low_memory_dialog::kGiveUp, "Halt Application");
  EXPECT_EQ(ExcCatch(allocationFailed), kExitHalt);
}

TEST_F(ServicesTest, WaitsForAnotherProgram) {
  Services().mainWindow = OpenWindow();
  EXPECT_EQ(AppRunProgramAndWait("false"), 1);
  // A program that can't be started gives nullopt, distinct from any exit code.
  EXPECT_EQ(AppRunProgramAndWait("no-such-program"), std::nullopt);
  EXPECT_TRUE(IsWindowEnabled(Services().mainWindow));
}

}  // namespace
}  // namespace parlotte
