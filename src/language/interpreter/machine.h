// The interpreter's state, and what its files ask of one another. Private to this folder.
#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/handle_table.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/context.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "language/model/classes.h"
#include "platform/user/queue.h"
#include "services/non_local_exit.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
class ExternalLibrary;
}

namespace parlotte::exec {

// How deep message actions and functions may nest, and likewise evaluations.
inline constexpr int kMaxNesting = 56;

class Array;
class Layout;
class LocalArea;
class Routine;
class VariableBlock;
struct CallInProgress;
struct ExternalFunction;
struct Function;
struct PureFunction;

// What the Return statements of a running action or function store.
struct ReturnValue {
  NumberValue number;
  NumberValue date;
  uint16_t handle = 0;
  StringRef string;
};

// The statements that handle a message in the window of some item.
struct MessageAction {
  HITEM item{};
  BaseOffsets bases;
};

// What has been read from the outline during this run, by item. Running code holds on to what it
// uses, since a message that it lets through can end the run.
struct Caches {
  template <typename T>
  using ByItem = std::unordered_map<HITEM, std::shared_ptr<T>>;

  ByItem<Routine> routines;
  ByItem<const Function> functions;
  ByItem<const PureFunction> pureFunctions;  // null for a function that has no such form
  ByItem<const Layout> classLayouts;
  ByItem<const ExternalFunction> externalFunctions;
  std::map<std::pair<HITEM, uint16_t>, std::optional<MessageAction>> actions;
};

// A call of a function that runs. The caches hold the function; should they go before it ends,
// the call takes a hold of its own.
struct RunningFunction {
  const std::shared_ptr<const Function>* cached = nullptr;
  std::shared_ptr<const Function> kept;
  RunningFunction* outer = nullptr;
};

// Where the system variables that mirror the context lie among the globals.
struct SystemPlaces {
  Bytes hWndForm;
  Bytes hWndMDI;
  Bytes hWndItem;
  Bytes wParam;
  Bytes lParam;
};

struct PumpState {
  bool isEnabled = false;
  bool isPumping = false;
  int calls = 0;
  uint32_t timeOfPass = 0;
  int callsSinceReading = 0;
  std::optional<HWND> window;
};

// What every statement looks at before it runs, together in one word, which the statement loop
// reads at once: statements run on with nothing more to ask when it is open.
struct StatementGate {
  bool isRunning = false;
  bool inErrorState = false;
  bool holdsRun = false;    // no statement runs while the debugger waits for a command
  bool singleStep = false;  // the debugger stops at the next statement that runs

  bool IsOpen() const {
    uint32_t word = 0;
    std::memcpy(&word, this, sizeof word);
    return word == kOpen;
  }

 private:
  static constexpr uint32_t kOpen = std::bit_cast<uint32_t>(std::array{true, false, false, false});
};
static_assert(sizeof(StatementGate) == sizeof(uint32_t));

struct DebuggerState {
  std::optional<ExecContext> stoppedAt;
  std::optional<DebugCommand> command;  // that ends the stop
  bool runsOwnAction = false;           // the running action is one of the debugger's windows
  bool isWatching = false;
  WatchedMessage watched;
  HWND dialog{};
};

// A string whose far address code outside the language holds.
struct StringLock {
  HSTRING string;
  int count = 0;
};

struct Machine {
  InterpreterHooks hooks;
  RunOptions options;

  StatementGate gate;
  uint32_t runNumber = 0;  // moves on whenever the variables and caches of a run go
  // Moves on whenever something happens that may move variables or change where the debugger
  // stops: a routine starts, the debugger stops or its break points change, a block of variables
  // or an array is made, grows or goes, the pump is turned on or off. What keeps places or checks
  // across other code compares it.
  uint64_t changes = 0;
  bool rejectsMultipleInstances = false;
  bool keepsMask = false;
  bool stopRequested = false;
  bool errorsAreSilent = false;

  ExecContext context;
  std::vector<ExecContext> savedContexts;
  HITEM bindContext{};
  int callDepth = 0;
  int evaluationDepth = 0;
  ReturnValue* returnValue = nullptr;

  // The three are one area, but while receive parameters are copied back.
  LocalArea* locals = nullptr;
  LocalArea* parameters = nullptr;
  LocalArea* callerParameters = nullptr;
  Bytes sqlBuffer;

  BlockTable blocks;
  FarPtr globals;
  std::optional<SystemPlaces> systemPlaces;
  std::unordered_map<BlockId, std::shared_ptr<VariableBlock>> variableBlocks;
  std::vector<BlockId> retiredBlocks;                   // of closed windows whose code still runs
  std::unordered_map<BlockId, StringLock> stringLocks;  // by the block that each address names

  HandleTable<HARRAY, Array> arrays;
  size_t arrayBytes = 0;
  int arrayNesting = 0;

  // The running built-in calls that lend strings of variables or give arguments back to them, and
  // that no code has run in yet.
  std::vector<CallInProgress*> unsettledCalls;

  std::unordered_map<HITEM, std::shared_ptr<ExternalLibrary>> libraries;
  Caches caches;
  RunningFunction* runningFunctions = nullptr;  // the innermost
  PumpState pump;
  DebuggerState debugger;
};

extern Machine vm;

// Finds what has been made of an item, or makes it.
template <typename T, typename Make>
const std::shared_ptr<T>& Cached(Caches::ByItem<T>& cache, HITEM item, Make make) {
  if (const auto found = cache.find(item); found != cache.end()) return found->second;
  std::shared_ptr<T> made = make(item);
  return cache[item] = made;
}

// external_call.cpp: gives every lent argument a reference of its own, and gives the variables of
// the receive arguments what the built-ins have left in them so far. Whatever may change or free a
// variable calls this first, so that no built-in is left holding a string that has gone, and what
// the change stores stays unless the built-in then writes that argument.
void SettleRunningCalls();
inline void KeepLentStrings() {
  if (!vm.unsettledCalls.empty()) SettleRunningCalls();
}

// external_call.cpp: gives every lent argument a reference of its own and leaves the running calls
// as they are, for a built-in that replaces a variable's string without running code (a fetch
// into its INTO variables). Code that runs later still settles them.
void OwnLentArguments();
inline void KeepLentStringsAlive() {
  if (!vm.unsettledCalls.empty()) OwnLentArguments();
}

// variables.cpp: ends every lock of a string, at the end of a run.
void UnlockAllStrings();

// errors.cpp
[[noreturn]] void FailTooDeep();
[[noreturn]] void FailDamaged();
// The address below which the machine's stack is nearly used up.
uintptr_t StackLimit();
[[noreturn]] void FailStackExhausted();

// Halts the run when the machine's stack is nearly used up. Made where it is called, as every
// routine and evaluation checks.
inline void CheckStack() {
  static const uintptr_t limit = StackLimit();
  const char here = 0;
  if (reinterpret_cast<uintptr_t>(&here) < limit) FailStackExhausted();
}

// Runs `body`, and halts the run if it meets damaged data.
template <typename Body>
auto HaltOnDamage(Body&& body) {
  try {
    return body();
  } catch (const DamagedData&) {
    // The box is shown outside the handler, as it lets further code run.
  }
  FailDamaged();
}

// One level of message actions and function calls, with the place for its Return.
class CallLevel {
 public:
  explicit CallLevel(int32_t defaultNumber) : outer_(vm.returnValue) {
    NumberPieces::Of(defaultNumber).Store(returned_.number.bytes().data());
    if (vm.callDepth == kMaxNesting) FailTooDeep();
    ++vm.callDepth;
    vm.returnValue = &returned_;
  }
  ~CallLevel() {
    vm.returnValue = outer_;
    --vm.callDepth;
  }
  CallLevel(const CallLevel&) = delete;
  CallLevel& operator=(const CallLevel&) = delete;

  ReturnValue& returned() { return returned_; }

 private:
  ReturnValue returned_;
  ReturnValue* outer_;
};

// context.cpp: the variable block that a window has, or shares with the window that holds it.
FarPtr VariablesOfWindow(HWND window);
// Puts the object base and the class base at those distances from the outer base.
void SetBases(ExecContext& context, BaseOffsets offsets);

// The context for running an item of the menu that a window shows.
ExecContext ContextOfMenu(HWND window, HITEM item);

// arrays.cpp: the address and class of an element of an array of objects.
std::optional<ObjectReference> ArrObjectAt(HARRAY array, int32_t index);
// Null unless each element of the array has room for a Number. The one that follows reaches an
// element of such an array as ArrElement does, growing a dynamic one, and gives its first byte.
Array* ArrHoldingNumbers(HARRAY array);
uint8_t* ArrNumberPlace(Array& array, int32_t index);
// The first byte of an element of any array, reached as ArrElement reaches it; null where that
// finds none.
uint8_t* ArrElementPlace(HARRAY array, int32_t index);
void ArrFreeAll();

// pump.cpp: each gives whether messages were dispatched, which may have run any code.
bool RunPumpPass();
// A pass that serves no message, and so runs no code. False, with the pump's counts as they were,
// when there is a message that a pass would serve, or code ran as it looked.
bool RunQuietPumpPass();

// Statements that run between two passes of the pump.
inline constexpr int kCallsPerPumpPass = 17;

inline bool CallPump() { return ++vm.pump.calls >= kCallsPerPumpPass && RunPumpPass(); }

// Takes the next message that a nested loop may handle. WM_QUIT stays in the queue for
// the main loop, and stops the run.
std::optional<MSG> TakeMessage(const MessageRange& range);
void DispatchAsMainLoop(MSG& message);
HWND MainWindow();

// debugger.cpp
// Stops at the current statement until a command comes, and gives it.
DebugCommand ExecDebugStop();
// Shows the debugger a message before it is dispatched. True when it was a command for it.
bool ExecDebugFilter(HWND window, uint16_t message, uint16_t wParam, uint32_t lParam);

}  // namespace parlotte::exec
