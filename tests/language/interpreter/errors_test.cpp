// Run-time errors, limits, and what a run may still do after them.
#include "language/interpreter/errors.h"

#include <gmock/gmock.h>

#include "harness/language/vex_app.h"
#include "harness/services/message_boxes.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "windows/app_messages.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs one program whose message handlers each provoke a certain run-time error, and checks the
// boxes, the returned values and what still runs afterwards. The wParam of a message decides
// whether its handler succeeds: 0 divides by zero, 3 misses the array and 56 nests too deep. Send
// gives no value when a handler was cut short or not run. The exit handler always makes an error
// of its own, so a box on stopping proves that it ran.
constexpr std::string_view kProgram = R"(
  Variables
    Number: reached
    Number: quotient
    Number: fixed[3]
  Internal Functions
    Function: Descend
      Parameters
        Number: levels
      Local variables
        String: kept[*]
      Actions
        Set kept[1] = 'a' || 'b'
        If levels > 1
          Return Descend(levels - 1) + 1
        Return 1
  Application Actions
    On VEM_User
      Set quotient = 5 / wParam
      Set reached = reached + 1
      Return reached
    On VEM_Click
      Return Descend(wParam)
    On VEM_Timer
      Set fixed[wParam] = 7
      Return fixed[wParam] + 1
    On VEM_AppExit
      Set fixed[9] = 0
)";

constexpr const char* kOutOfBounds = "Array reference out of bounds.";

class RunTimeErrors : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.Run()) << app_.errors(); }

  static std::optional<int32_t> Send(Message message, uint16_t wParam) {
    return ExecDispatchMessage({}, message, wParam, 0);
  }

  // The program's VEM_AppExit gives itself away by a box.
  bool StopSendsAppExit() {
    // Boxes left from before would count as a sign of VEM_AppExit, so a test has to take its own
    // boxes first.
    ExecRunStop();
    return !boxes_.Take().empty();
  }

  VexApp app_{kProgram};
  MessageBoxes boxes_;
};

TEST_F(RunTimeErrors, ACleanRunEndsWithAppExit) {
  EXPECT_EQ(Send(VEM_User, 2), 1);
  EXPECT_TRUE(StopSendsAppExit());
  EXPECT_EQ(Send(VEM_User, 2), std::nullopt);
}

TEST_F(RunTimeErrors, YesToDivisionByZeroHalts) {
  boxes_.Answer(IDYES);
  EXPECT_EQ(Send(VEM_User, 0), std::nullopt);
  EXPECT_THAT(boxes_.Take(), ElementsAre("Division by zero -- Halt application?"));
  EXPECT_TRUE(ExecStopRequested());
  EXPECT_FALSE(StopSendsAppExit());
}

// After No, the division gives NULL and its assignment is completed, but the next statement is not
// run and the message has no result. Later messages give nothing either, although no stop is
// requested. The single box shows that further errors stay silent.
TEST_F(RunTimeErrors, NoFinishesTheStatementAndRunsNoOtherUntilTheNextRun) {
  boxes_.Answer(IDNO);
  EXPECT_EQ(Send(VEM_User, 0), std::nullopt);
  EXPECT_EQ(Send(VEM_User, 1), std::nullopt);
  EXPECT_EQ(app_.Evaluate("1 / 0"), "");
  EXPECT_EQ(app_.Evaluate("VexNumberRandom()"), "halted");  // a fatal one, now silent
  EXPECT_EQ(boxes_.Take().size(), 1);
  EXPECT_TRUE(NumIsNull(ExecFindGlobal("quotient")->Get().number()));
  EXPECT_FALSE(ExecStopRequested());
  EXPECT_FALSE(StopSendsAppExit());

  ASSERT_TRUE(app_.Run());
  EXPECT_EQ(Send(VEM_User, 1), 1);
}

TEST_F(RunTimeErrors, CallsNestFiftySixDeepAndTheNextRunStartsAfresh) {
  // The message itself takes one of the 56 levels, which leaves 55 for Descend.
  EXPECT_EQ(Send(VEM_Click, 55), 55);
  EXPECT_EQ(Send(VEM_Click, 56), std::nullopt);
  EXPECT_THAT(boxes_.Take(), ElementsAre(HasSubstr("The depth of function calls and messages")));
  EXPECT_FALSE(StopSendsAppExit());

  ASSERT_TRUE(app_.Run());
  EXPECT_EQ(Send(VEM_Click, 55), 55);
}

TEST_F(RunTimeErrors, OkGoesOnWithoutAnElementAndCancelEndsOnlyTheMessage) {
  // The array has the elements 0 to 2. Index 3 fails once in the Set and again in the Return,
  // hence two boxes. With Cancel the first one already ends the message.
  EXPECT_EQ(Send(VEM_Timer, 3), 0);  // NULL + 1
  EXPECT_THAT(boxes_.Take(), ElementsAre(kOutOfBounds, kOutOfBounds));
  boxes_.Answer(IDCANCEL);
  EXPECT_EQ(Send(VEM_Timer, 3), std::nullopt);
  EXPECT_THAT(boxes_.Take(), ElementsAre(kOutOfBounds));
  EXPECT_EQ(Send(VEM_Timer, 2), 8);
}

TEST_F(RunTimeErrors, SilencedOnesOnlyAbandonTheExpression) {
  {
    // The silence lasts as long as this object, so it must have a name and the block around it.
    // The message afterwards shows that no halt is left over.
    const auto silence = ExecSilenceErrors(true);
    EXPECT_EQ(app_.Evaluate("1 / 0"), "halted");
    EXPECT_EQ(app_.Evaluate("fixed[3]"), "halted");
  }
  EXPECT_THAT(boxes_.Take(), ElementsAre());
  EXPECT_EQ(Send(VEM_User, 1), 1);
}

}  // namespace
}  // namespace parlotte
