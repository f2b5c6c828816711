// Vex code that runs for live windows: their values and variables, the pump and the debugger.
#include <gmock/gmock.h>

#include "harness/language/vex_app.h"
#include "harness/runtime/item_windows.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/pump.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "language/model/catalogue.h"
#include "outline/item_flags.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

HWND Create(HITEM window, HWND owner, std::span<const Value> parameters) {
  const auto store = [&](FarPtr block) { ExecCopyWindowParameters(block, window, parameters); };
  return WndCreateItemWindow(OutCurrentSlot(), window, owner, WindowMode::kRun,
                             {.storeParameters = store});
}

HWND WindowIn(const Value& value) { return static_cast<HWND>(value.integer()); }

// Stand-ins for the built-ins, which are tested on their own.
BuiltinEntry FindStandIn(uint16_t number) {
  switch (BuiltinId{number}) {
    case BuiltinId::VexCreateWindow:
      return [](BuiltinArguments arguments) {
        const HITEM window{static_cast<uint32_t>(arguments[0].integer())};
        return Value(Create(window, WindowIn(arguments[1]), arguments.subspan(2)));
      };
    case BuiltinId::VexDestroyWindow:
      return [](BuiltinArguments arguments) {
        return Value(WndDestroyItemWindow(WindowIn(arguments[0])));
      };
    default: return nullptr;
  }
}

class RunningCode : public testing::Test {
 protected:
  RunningCode() {
    ExecHooks().findBuiltin = FindStandIn;
    ExecHooks().createWindow = [](HITEM window, HWND owner) { return Create(window, owner, {}); };
  }
  ~RunningCode() override {
    ExecRunStop();
    WndDestroyAppWindows();
  }

  bool Start(std::string_view program) {
    app_.emplace(program);
    EXPECT_EQ(app_->errors(), "");
    return app_->Run();
  }

  std::string TextOf(std::string_view name) { return GetWindowText(windows_[name]); }

  WindowLayer windows_;
  ScopedValue<InterpreterHooks> hooks_{ExecHooks()};
  std::optional<VexApp> app_;
};

TEST_F(RunningCode, ReadsAndSetsTheValuesOfChildWindows) {
  ASSERT_TRUE(Start(R"(
    Variables
      String: order
    Application Actions
      On VEM_AppStartup
        Set order = 'application'
    Form Window: frm
      Message Actions
        On VEM_Create
          Set order = order || ', form'
      Contents
        Data Field: dfNumber
          Data Type: Number
        Data Field: dfDate
          Data Type: Date/Time
        Data Field: dfText
        Check Box: cb
        Horizontal Scroll Bar: sb
        Pushbutton: pb
          Message Actions
            On VEM_Click
              If dfNumber = NUMBER_Null AND NOT dfDate AND dfText = ''
                Set dfNumber = 2 + 3 * 4
                Set dfDate = 1994-03-12 + dfNumber
                Set cb = 7
                Set dfText = 'set'
  )"));
  ExecDispatchMessage(windows_["pb"], VEM_Click, 0, 0);
  EXPECT_EQ(TextOf("dfNumber"), "14");
  EXPECT_EQ(TextOf("dfDate"), "1994-03-26-00.00.00.000000");
  app_->ExpectValues({{"order", "application, form"},
                      {"frm.dfText || '!'", "set!"},
                      {"frm.dfDate - 1994-03-01 + frm.cb + frm.sb", "26"}});
}

constexpr std::string_view kInstances = R"(
  Variables
    Window Handle: first
    Window Handle: second
    Number: total
    String: last
  Internal Functions
    Function: OpenWithLocal
      Local variables
        Number: gone
      Actions
        Set first = VexCreateWindow(frm, hWndNULL, 'local', gone)
  Form Window: frm
    Automatically Created at Runtime? No
    Window Parameters
      String: title
      Receive Number: counter
    Window Variables
      Number: own
      String: notes[2]
    Message Actions
      On VEM_User
        Set own = own + wParam
        Set counter = counter + wParam
      On VEM_Click
        Set notes[1] = title
        Call VexDestroyWindow(hWndForm)
        Set last = notes[1] || title
  Form Window: other
    Automatically Created at Runtime? No
)";

class WindowVariables : public RunningCode {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(kInstances)); }

  static void Send(std::string_view variable, Message message, WParam wParam = 0) {
    ExecDispatchMessage(WindowIn(ExecFindGlobal(variable)->Get()), message, wParam, 0);
  }
};

TEST_F(WindowVariables, BelongToEachInstanceAndLastWhileItsActionRuns) {
  app_->ExpectValues({{"Set first = VexCreateWindow(frm, hWndNULL, 'one', total)"},
                      {"Set second = VexCreateWindow(frm, hWndNULL, 'two', total)"}});
  Send("first", VEM_User, 1);
  Send("second", VEM_User, 20);
  app_->ExpectValues({{"first.frm.own", "1"}, {"second.own", "20"}, {"total", "21"}});

  Send("second", VEM_Click);
  app_->ExpectValues({{"last", "twotwo"}});
  EXPECT_EQ(app_->Evaluate("second.frm.own"), "halted");
  EXPECT_EQ(app_->TakeBoxes(), "Window handle in hWnd.Template.Var is invalid");
}

TEST_F(WindowVariables, AReceiveParameterMayOutliveItsVariable) {
  app_->ExpectValues({{"Call OpenWithLocal()"}});
  Send("first", VEM_User, 1);
  EXPECT_THAT(app_->TakeBoxes(), HasSubstr("A Variable reference problem"));
}

TEST_F(WindowVariables, AreNotFoundInAWindowOfAnotherTemplate) {
  app_->ExpectValues({{"Set first = VexCreateWindow(other, hWndNULL)"}});
  EXPECT_EQ(app_->Evaluate("first.frm.own"), "halted");
  EXPECT_THAT(app_->TakeBoxes(), HasSubstr("does not"));
}

TEST_F(RunningCode, AStartUpWindowCannotHaveParameters) {
  ASSERT_TRUE(Start(R"(
    Form Window: frm
      Window Parameters
        Number: n
  )"));
  EXPECT_EQ(app_->TakeBoxes(), "Windows with parameters cannot by created automatically.");
  EXPECT_TRUE(ExecStopRequested());
}

LResult StopOnCommand(HWND window, Message message, WParam wParam, LParam lParam) {
  if (message == WM_COMMAND && YieldIsPumping()) ExecSetStopFlag();
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(RunningCode, ACommandToTheMainWindowCanEndAnEndlessLoop) {
  ASSERT_TRUE(Start(R"(
    Application Actions
      On VEM_User
        While TRUE
  )"));
  RegisterClass({"Main", StopOnCommand});
  const HWND main = CreateWindow({.className = "Main"});
  ExecHooks().mainWindow = [main] { return main; };
  PostMessage(main, WM_COMMAND);
  ExecDispatchMessage({}, VEM_User, 0, 0);
  EXPECT_TRUE(ExecStopRequested());
  EXPECT_FALSE(YieldIsPumping());
}

class Debugger : public RunningCode {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start(R"(
      Variables
        String: trace
      Internal Functions
        Function: Inner
          Actions
            Set trace = trace || 'i'
        Function: Outer
          Actions
            Call Inner()
            Call Inner()
            Set trace = trace || 'o'
      Dialog Box: DebugDialog
        Type of Dialog: Modeless
        Message Actions
          On VEM_DebugBreak
            Set trace = trace || '|'
      Form Window: frm
        Message Actions
          On VEM_User
            Set trace = trace || 'held'
    )"));
    const HITEM actions = ItemFindChild(app_->ItemNamed("Outer"), ItemType::kActions);
    ItemSetFlag(ItemFirstChild(actions), ItemFlag::kBreakpoint, true);
  }

  // Gives one command at each stop.
  std::string TraceWith(std::initializer_list<DebugCommand> commands) {
    app_->Evaluate("Set trace = ''");
    for (const DebugCommand command : commands) {
      windows_.desktop.Later([this, command] {
        EXPECT_FALSE(IsWindowEnabled(windows_["frm"]));
        PostMessage(windows_["frm"], VEM_User);
        PostMessage(windows_["DebugDialog"], VEM_DebugBreak, Raw(command));
      });
    }
    app_->Evaluate("Call Outer()");
    return app_->Evaluate("trace");
  }
};

TEST_F(Debugger, GoesOnAsItsDialogCommands) {
  using enum DebugCommand;
  EXPECT_EQ(TraceWith({kGo}), "|iio");
  EXPECT_EQ(TraceWith({kStepOver, kStep, kStep, kGo}), "|i||i|o");
  EXPECT_EQ(TraceWith({kStepOver, kStopRun}), "|i|");
  EXPECT_TRUE(IsWindowEnabled(windows_["frm"]));

  const ScopedValue ignoring(ExecRunOptions().ignoreBreakPoints, true);
  EXPECT_EQ(TraceWith({}), "iio");
}

TEST_F(Debugger, WithoutItsDialogSaysSoAndGoesOn) {
  ExecHooks().createWindow = {};
  EXPECT_EQ(TraceWith({}), "iio");
  EXPECT_EQ(app_->TakeBoxes(), "Not enough System Resources to create dialog box.");
}

}  // namespace
}  // namespace parlotte
