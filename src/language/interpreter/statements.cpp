#include "language/interpreter/statements.h"

#include <algorithm>
#include <array>
#include <limits>

#include "language/interpreter/machine.h"
#include "language/interpreter/word_loop.h"
#include "outline/item_data.h"
#include "outline/item_flags.h"
#include "outline/navigation.h"

namespace parlotte::exec {
namespace {

bool IsLoop(const Statement& statement) {
  return statement.type == ItemType::kLoop || statement.type == ItemType::kWhile;
}

// Where control goes at the end of the block under a statement.
Statement* EndOfBlock(Statement& owner) { return IsLoop(owner) ? &owner : owner.after; }

Statement* Enter(Statement& owner) {
  return owner.firstChild ? owner.firstChild : EndOfBlock(owner);
}

// The nodes are out of line, so that every routine's frame on the stack stays small.
[[gnu::noinline]] NumberValue Evaluate(const Program& code) {
  Frame frame(code);
  frame.Run(code.root());
  return frame.Number(code.root());
}

[[gnu::noinline]] void RunNodes(const Program& code) {
  if (!CallWithoutFrame(code.root())) Frame(code).Run(code.root());
}

// Whether it took the nodes, which may run any code.
[[gnu::always_inline]] inline bool Execute(const Statement& statement) {
  const Program* code = statement.code.get();
  if (!code || !GaveUp(code->TryShortcut())) return false;
  RunNodes(*code);
  return true;
}

[[gnu::always_inline]] inline bool IsTrue(const Program& condition) {
  const ScaledNumber value = condition.TryShortcut();
  return GaveUp(value) ? NumIsTrue(Evaluate(condition)) : value.coefficient != 0;
}

[[gnu::always_inline]] inline bool Holds(const Statement& statement) {
  return statement.code && IsTrue(*statement.code);
}

// The statement loop's test is called directly, not through a pointer.
constexpr auto kHolds = [](const Statement& branch) { return Holds(branch); };

template <typename Test = decltype(kHolds)>
Statement* ChooseBranch(Statement& first, Test holds = kHolds) {
  if (holds(first)) return Enter(first);
  Statement* branch = first.nextSibling;
  for (; branch && branch->type == ItemType::kElseIf; branch = branch->nextSibling) {
    if (holds(*branch)) return Enter(*branch);
  }
  return branch && branch->type == ItemType::kElse ? Enter(*branch) : first.after;
}

Statement* ChooseCase(Statement& select) {
  const uint32_t value = select.code ? NumToDword(Evaluate(*select.code)) : 0;
  Statement* fallback = nullptr;
  for (Statement* choice = select.firstChild; choice; choice = choice->nextSibling) {
    if (choice->type == ItemType::kCase && choice->operand == value) return choice;
    if (choice->type == ItemType::kDefault) fallback = choice;
  }
  return fallback ? Enter(*fallback) : select.after;
}

// A Break in a When block cannot leave a loop around that block; it ends the block.
Statement* LeaveLoop(const Statement& exit) {
  const Statement* loop = exit.parent;
  while (loop && loop->item != HITEM{exit.operand}) loop = loop->parent;
  return loop ? loop->after : nullptr;
}

// Carries out a statement and gives the next one. The commonest are told apart first.
Statement* Step(Statement& statement) {
  if (statement.type == ItemType::kIf) return ChooseBranch(statement);
  if (statement.type == ItemType::kSet) {
    Execute(statement);
    return statement.after;
  }
  if (statement.type == ItemType::kReturn) {
    Execute(statement);
    return nullptr;
  }
  switch (statement.type) {
    case ItemType::kSet:
    case ItemType::kCall: Execute(statement); return statement.after;
    case ItemType::kReturn: Execute(statement); return nullptr;
    case ItemType::kIf: return ChooseBranch(statement);
    case ItemType::kWhile: return Holds(statement) ? Enter(statement) : statement.after;
    case ItemType::kSelectCase: return ChooseCase(statement);
    case ItemType::kLoop:
    case ItemType::kCase: return Enter(statement);
    case ItemType::kBreak: return LeaveLoop(statement);
    case ItemType::kElseIf:
    case ItemType::kElse:
    case ItemType::kWhen: return statement.after;
    default:
      // A Case that runs on into Default ends the whole routine; applications rely on it.
      return nullptr;
  }
}

// The next statements of one that can take a quick step.
void LinkQuickStep(Statement& statement) {
  if (!statement.code || !statement.code->shortcut()) return;
  switch (statement.type) {
    case ItemType::kSet:
    case ItemType::kCall: statement.whenTrue = statement.whenFalse = statement.after; break;
    case ItemType::kReturn: break;
    case ItemType::kWhile:
      statement.whenTrue = Enter(statement);
      statement.whenFalse = statement.after;
      break;
    case ItemType::kIf: {
      Statement* branch = statement.nextSibling;
      if (branch && branch->type == ItemType::kElseIf) return;
      statement.whenTrue = Enter(statement);
      statement.whenFalse =
          branch && branch->type == ItemType::kElse ? Enter(*branch) : statement.after;
      break;
    }
    default: return;
  }
  statement.hasQuickStep = true;
}

// Step's way for such a statement, without asking its type.
[[gnu::always_inline]] inline Statement* QuickStep(const Statement& statement) {
  const Program& code = *statement.code;
  const ScaledNumber value = code.TryShortcut();
  bool holds = value.coefficient != 0;
  if (GaveUp(value)) {
    if (statement.type == ItemType::kIf || statement.type == ItemType::kWhile) {
      holds = NumIsTrue(Evaluate(code));
    } else {
      RunNodes(code);
    }
  }
  return holds ? statement.whenTrue : statement.whenFalse;
}

bool MayRunStatements() { return vm.gate.isRunning && !vm.gate.inErrorState && !vm.gate.holdsRun; }

bool StopsAt(const Statement& statement) {
  const bool isStepping = vm.gate.singleStep && !vm.debugger.runsOwnAction;
  return (statement.marks.hasBreakPoint || statement.marks.hasStepMark || isStepping) &&
         !vm.options.ignoreBreakPoints;
}

// Whether the debugger stopped here, and was told to step over this statement.
bool OfferToDebugger(Statement& statement) {
  if (!StopsAt(statement)) return false;
  statement.marks.hasStepMark = false;
  return ExecDebugStop() == DebugCommand::kStepOver;
}

// Beyond the last statement of a routine, the next one is whichever runs next.
void MarkStep(Statement* next) { (next ? next->marks.hasStepMark : vm.gate.singleStep) = true; }

// A Call of a built-in or external function, under the conversion of its result. A call of the
// application's own functions runs a routine, which would end the loop's stretch each time.
bool CallsOutside(const Statement& statement) {
  if (statement.type != ItemType::kCall || !statement.code) return false;
  const Node* node = &statement.code->root();
  const bool converts =
      node->opcode >= Opcode::kResultDouble && node->opcode <= Opcode::kDiscardString;
  if (converts && !node->operands.empty() && node->operands[0]) node = node->operands[0];
  return node->opcode == Opcode::kCallExternal;
}

// A tight loop takes it that a shortcut runs no other code, which that of code that calls the
// application's functions does.
bool RunsFunctionsQuickly(const Statement& statement) {
  return statement.code && statement.code->runsFunctions();
}

// Whether the test holds for every statement under the owner, which it takes in order.
template <typename Test>
bool AllUnder(const Statement& owner, Test test) {
  for (Statement* statement = owner.firstChild; statement; statement = statement->nextSibling) {
    if (!test(*statement) || !AllUnder(*statement, test)) return false;
  }
  return true;
}

// Numbers the statements under the loop, which then belong to no other.
bool IsTightLoop(Statement& loop) {
  if (loop.type != ItemType::kWhile || !loop.code || !loop.firstChild) return false;
  if (RunsFunctionsQuickly(loop)) return false;
  const bool isTight = AllUnder(loop, [count = size_t{0}](const Statement& statement) mutable {
    const bool isBranch = statement.type == ItemType::kIf || statement.type == ItemType::kElseIf ||
                          statement.type == ItemType::kElse;
    const bool fits = isBranch || statement.type == ItemType::kSet || CallsOutside(statement);
    return fits && !RunsFunctionsQuickly(statement) && ++count <= kMaxTightStatements;
  });
  if (!isTight) return false;
  uint8_t index = 0;
  return AllUnder(loop, [&](Statement& statement) {
    statement.indexInLoop = ++index;
    return true;
  });
}

// What an Else If or an Else that is passed over runs in a tight loop's quick way: nothing.
constexpr PlacedShortcut kPassOver{.run = [](const PlacedShortcut&) { return ScaledNumber{}; }};

// A tight loop runs its statements as the statement loop would, but makes the checks of that loop,
// and looks up the places of its variables, only when other code may have changed them: after a
// pass of the pump, or nodes (such as a call of a built-in) that started a routine, stopped in the
// debugger, moved variables, or left the run unable to go on.
class TightLoop {
 public:
  explicit TightLoop(Statement& loop) : loop_(loop), next_(&steps_[0]) {
    Add(loop);
    AllUnder(loop, [this](Statement& statement) {
      Add(statement);
      return true;
    });
  }
  TightLoop(const TightLoop&) = delete;
  TightLoop& operator=(const TightLoop&) = delete;

  // Whether the debugger would stop at none of the statements.
  bool IsQuiet() const {
    return std::none_of(steps_.begin(), steps_.begin() + count_,
                        [](const Step& step) { return StopsAt(*step.statement); });
  }

  // Gives the statement where the statement loop carries on.
  Statement* Run() {
    hasWords_ = true;
    for (size_t index = 0; index < count_; ++index) LinkQuickWay(steps_[index]);
    do {
      if (!RunUntilCodeRuns()) return loop_.after;
    } while (MayRunStatements() && IsQuiet());
    return next_->statement;
  }

 private:
  struct Step {
    Statement* statement = nullptr;
    std::optional<PlacedShortcut> placed;
    uint32_t placedIn = 0;  // the stretch that its places were looked up in
    bool isPlaced = false;
    // The quick way, for a statement that is nothing but its placed form: that form runs, and its
    // value picks the next step.
    bool hasQuickWay = false;
    bool decides = false;                   // a While or an If, whose value picks the next step
    bool isPassedOver = false;              // an Else If or an Else, at the end of a branch
    const PlacedShortcut* ready = nullptr;  // once placed in this stretch
    Step* whenTrue = nullptr;
    Step* whenFalse = nullptr;
  };

  Step& StepOf(const Statement& statement) { return steps_[statement.indexInLoop]; }
  Step& End() { return steps_[WordLoop::kEnd]; }
  size_t IndexOf(const Step& step) const { return static_cast<size_t>(&step - steps_.data()); }

  void Add(Statement& statement) {
    StepOf(statement) = {&statement, statement.placed};
    ++count_;
  }

  // A While, a Set, an If without Else Ifs, or an Else If or an Else that is passed over, each of
  // whose next statements is in the loop. The loop runs on registers only when all of its steps
  // take the quick way and compute in words.
  void LinkQuickWay(Step& step) {
    LinkQuickStep(step);
    if (!step.hasQuickWay) {
      hasWords_ = false;
    } else if (step.isPassedOver) {
      words_.AddPassOver(IndexOf(step), IndexOf(*step.whenTrue));
    } else if (!words_.Add(IndexOf(step), *step.placed, IndexOf(*step.whenTrue),
                           IndexOf(*step.whenFalse))) {
      hasWords_ = false;
    }
  }

  void LinkQuickStep(Step& step) {
    Statement& statement = *step.statement;
    const bool isPassedOver =
        statement.type == ItemType::kElseIf || statement.type == ItemType::kElse;
    if (isPassedOver && statement.after) {
      step.isPassedOver = true;
      return Link(step, StepOf(*statement.after), StepOf(*statement.after));
    }
    if (!step.placed) return;
    step.decides = statement.type == ItemType::kWhile || statement.type == ItemType::kIf;
    if (statement.type == ItemType::kWhile) return Link(step, StepOf(*statement.firstChild), End());
    if (statement.type == ItemType::kSet && statement.after) {
      return Link(step, StepOf(*statement.after), StepOf(*statement.after));
    }
    if (statement.type != ItemType::kIf) return;
    Statement* branch = statement.nextSibling;
    if (branch && branch->type == ItemType::kElseIf) return;
    const Statement* otherwise =
        branch && branch->type == ItemType::kElse ? Enter(*branch) : statement.after;
    const Statement* inside = Enter(statement);
    if (otherwise && inside) Link(step, StepOf(*inside), StepOf(*otherwise));
  }

  static void Link(Step& step, Step& whenTrue, Step& whenFalse) {
    step.hasQuickWay = true;
    step.whenTrue = &whenTrue;
    step.whenFalse = &whenFalse;
  }

  // Null when the statement has no placed form, or it cannot be placed in this stretch.
  const PlacedShortcut* Placed(Step& step) {
    if (!step.placed) return nullptr;
    if (step.placedIn != stretch_) {
      step.placedIn = stretch_;
      step.isPlaced = step.placed->Place();
    }
    return step.isPlaced ? &*step.placed : nullptr;
  }

  // The places of every statement are to be looked up again, when it next runs.
  void BeginStretch() {
    ++stretch_;
    words_.Unbind();
    for (size_t index = 0; index < count_; ++index) steps_[index].ready = nullptr;
  }

  // Those of the statements that go the quick way are looked up at once, as most passes run them.
  void PlaceQuickWays() {
    bool isReady = true;
    for (size_t index = 0; index < count_; ++index) {
      Step& step = steps_[index];
      if (step.hasQuickWay) step.ready = step.isPassedOver ? &kPassOver : Placed(step);
      isReady = isReady && step.ready;
    }
    if (hasWords_ && isReady) words_.Bind(count_);
  }

  // A stretch runs until other code may have run. False when the loop ends.
  bool RunUntilCodeRuns() {
    BeginStretch();
    PlaceQuickWays();
    changes_ = vm.changes;
    pumps_ = vm.pump.isEnabled;
    Step* step = next_;
    for (bool ranCode = false; !ranCode;) {
      const Halt halt =
          hasWords_ ? RunQuickly<true>(*step, ranCode) : RunQuickly<false>(*step, ranCode);
      step = halt.step ? Visit(halt, ranCode) : nullptr;
      if (!step) return false;
    }
    next_ = step;
    return true;
  }

  // Where the quick way stopped.
  struct Halt {
    Step* step = nullptr;    // that goes the other way; null at the end of the loop
    bool hasPumped = false;  // the pump has been called before it
  };

  // Runs the steps that can go the quick way, as the statement loop would, until one cannot. Such a
  // step stops for no debugger and meets no error, so the running statement is named only where
  // another looks: for a pass of the pump, at the statement that goes the other way, and at the end
  // of the loop. A placed form that gives up has changed nothing, and runs again on the other way,
  // which then takes the nodes. A loop that can run on registers does so wherever they serve; any
  // other asks nothing of them.
  template <bool UsesWords>
  Halt RunQuickly(Step& first, bool& ranCode) {
    // The calls of the pump until the one that makes a pass, counted in a register; the pump's own
    // count is where the other way and any code look.
    int64_t untilPass =
        pumps_ ? kCallsPerPumpPass - vm.pump.calls : std::numeric_limits<int64_t>::max();
    const auto pumpBefore = [this](size_t index, int64_t& count) {
      return PumpBefore(steps_[index], count);
    };
    Halt halt{&first};
    while (halt.step->ready) {
      bool ranCodeHere = false;
      if (UsesWords && words_.IsTrying() && words_.Take()) {
        const WordLoop::Stop stop = words_.Run(IndexOf(*halt.step), untilPass, pumpBefore);
        halt = {&steps_[stop.step], stop.hasPumped};
        ranCodeHere = stop.ranCode;
        if (!ranCodeHere && !halt.step->ready) break;  // The loop has ended.
      } else if (--untilPass == 0) {
        halt.hasPumped = true;
        ranCodeHere = PumpBefore(*halt.step, untilPass);
        words_.Retry();
      }
      if (ranCodeHere) {
        ranCode = true;
        BeginStretch();
        break;
      }
      Step& step = *halt.step;
      const ScaledNumber value = step.ready->Run();
      if (GaveUp(value)) {
        if (!halt.hasPumped) ++untilPass;  // The other way calls the pump for it.
        break;
      }
      halt = {TakesWhenTrue(step, value) ? step.whenTrue : step.whenFalse};
    }
    if (halt.step == &End()) {
      vm.context.statement = loop_.item;
      halt.step = nullptr;
    }
    if (pumps_) vm.pump.calls = static_cast<int>(kCallsPerPumpPass - untilPass);
    return halt;
  }

  // Whether a step goes on to its `whenTrue`. A Set's value picks nothing. The answer is a branch,
  // which the processor predicts, rather than a select, which would hold the next step back until
  // the value is known; a condition of a loop nearly always goes the way it went last.
  static bool TakesWhenTrue(const Step& step, ScaledNumber value) {
    constexpr double kLikely = 0.999;
    return __builtin_expect_with_probability(!step.decides || value.coefficient != 0, 1, kLikely);
  }

  // The call of the pump that makes a pass, before a step; whether the pass ran code. The count of
  // calls until the next starts again.
  bool PumpBefore(const Step& step, int64_t& untilPass) {
    vm.context.statement = step.statement->item;
    vm.pump.calls = kCallsPerPumpPass - 1;
    const bool ran = CallPump();
    untilPass = kCallsPerPumpPass - vm.pump.calls;
    return ran;
  }

  // Runs a statement as the statement loop would, and gives the next step; null at the end of the
  // loop.
  Step* Visit(const Halt& halt, bool& ranCode) {
    Statement& statement = *halt.step->statement;
    vm.context.statement = statement.item;
    if (!halt.hasPumped && pumps_ && CallPump()) {
      ranCode = true;
      BeginStretch();
    }
    Statement* next = Advance(statement, ranCode);
    return next ? &StepOf(*next) : nullptr;
  }

  // Whether nodes that ran may have changed what the stretch relies on. Most calls of built-ins
  // start no routine of the application, and leave every variable where it was.
  bool MayHaveChanged() const { return vm.changes != changes_ || !MayRunStatements(); }

  // Carries out a statement and gives the next one; null at the end of the loop.
  Statement* Advance(Statement& statement, bool& ranCode) {
    const auto holds = [&](const Statement& branch) { return Holds(branch, ranCode); };
    switch (statement.type) {
      case ItemType::kWhile: return holds(statement) ? statement.firstChild : nullptr;
      case ItemType::kSet:
        if (Set(statement) && MayHaveChanged()) ranCode = true;
        return statement.after;
      case ItemType::kIf: return ChooseBranch(statement, holds);
      default:
        // A Call; an Else If or an Else is passed over once a branch has run.
        if (statement.type == ItemType::kCall && Execute(statement) && MayHaveChanged()) {
          ranCode = true;
        }
        return statement.after;
    }
  }

  // Whether it took the nodes.
  bool Set(const Statement& statement) {
    const PlacedShortcut* placed = Placed(StepOf(statement));
    return (!placed || GaveUp(placed->Run())) && Execute(statement);
  }

  bool Holds(const Statement& statement, bool& ranCode) {
    if (!statement.code) return false;
    const PlacedShortcut* placed = Placed(StepOf(statement));
    const ScaledNumber value = placed ? placed->Run() : statement.code->TryShortcut();
    if (!GaveUp(value)) return value.coefficient != 0;
    const bool holds = NumIsTrue(Evaluate(*statement.code));
    // The Else Ifs after it are still tested, on places looked up afresh.
    if (MayHaveChanged()) {
      ranCode = true;
      BeginStretch();
    }
    return holds;
  }

  Statement& loop_;
  // The loop's own step first; the last is where the quick way goes when the loop ends.
  std::array<Step, WordLoop::kEnd + 1> steps_;
  WordLoop words_;
  bool hasWords_ = false;  // Every step can run on the registers.
  size_t count_ = 0;
  Step* next_;
  uint32_t stretch_ = 0;
  uint64_t changes_ = 0;  // when the stretch began
  bool pumps_ = false;    // in this stretch
};

// Out of line, so that every routine's frame on the stack stays small. Nothing when the debugger
// would stop in the loop, which the statement loop then takes statement by statement.
[[gnu::noinline]] std::optional<Statement*> RunTightLoop(Statement& loop) {
  TightLoop tight(loop);
  if (!tight.IsQuiet()) return std::nullopt;
  return tight.Run();
}

// Where the statement loop goes on after a statement.
struct Stepped {
  Statement* next = nullptr;  // null when the routine ends
  bool hasReturned = false;   // it ends in a Return
};

// A statement that the quick steps leave to the general way. Out of line, so that the quick steps
// keep few registers to save.
[[gnu::noinline]] Stepped StepGenerally(Statement& statement) {
  bool stepsOver = false;
  if (vm.gate.IsOpen() && !statement.marks.Any()) {
    vm.context.statement = statement.item;
  } else {
    if (!MayRunStatements()) return {};
    if (const auto next = statement.marks.isTightLoop ? RunTightLoop(statement) : std::nullopt) {
      return {*next};
    }
    vm.context.statement = statement.item;
    stepsOver = OfferToDebugger(statement);
  }
  if (vm.pump.isEnabled) CallPump();
  Statement* next = statement.hasQuickStep ? QuickStep(statement) : Step(statement);
  if (stepsOver) MarkStep(next);
  // Nothing follows a Return, nor the statement that ends the routine.
  return {next, !next && statement.type == ItemType::kReturn};
}

}  // namespace

std::unique_ptr<const Program> LoadCodeOfItem(HITEM item) {
  const auto code = ItemFindData(item, DataCode::kCode);
  return code ? std::make_unique<const Program>(*code) : nullptr;
}

bool IsConditionTrue(const Program& condition) { return IsTrue(condition); }

const Statement* EnterBlock(const Statement& owner) {
  if (owner.firstChild) return owner.firstChild;
  return IsLoop(owner) ? &owner : owner.after;
}

std::shared_ptr<Routine> Routine::Of(HITEM item) {
  return Cached(vm.caches.routines, item,
                [](HITEM owner) { return std::make_shared<Routine>(owner); });
}

Routine::Routine(HITEM item) : first_(ReadBlock(item, nullptr)) {
  // A parent lies before its children, so its own `after` is known by the time they need it.
  for (Statement& statement : statements_) {
    statement.after = statement.nextSibling;
    if (!statement.after && statement.parent) statement.after = EndOfBlock(*statement.parent);
    const Shortcut* shortcut = statement.code ? statement.code->shortcut() : nullptr;
    if (shortcut) statement.placed = PlacedShortcut::Of(*shortcut);
  }
  for (Statement& statement : statements_) {
    LinkQuickStep(statement);
    statement.marks.isTightLoop = IsTightLoop(statement);
  }
  ReadBreakPoints();
}

Statement* Routine::ReadBlock(HITEM item, Statement* parent) {
  CheckStack();
  Statement* first = nullptr;
  Statement** link = &first;
  for (const HITEM child : ItemChildren(item)) {
    Statement& statement = statements_.emplace_back(Statement{
        .item = child,
        .type = ItemGetType(child),
        .code = LoadCodeOfItem(child),
        .operand = ItemGetNumber(child, DataCode::kLong),
        .parent = parent,
    });
    // The SQL layer runs a When block as a routine of its own.
    if (statement.type != ItemType::kWhen) statement.firstChild = ReadBlock(child, &statement);
    *link = &statement;
    link = &statement.nextSibling;
  }
  return first;
}

void Routine::ReadBreakPoints() {
  ++vm.changes;
  for (Statement& statement : statements_)
    statement.marks.hasBreakPoint = ItemHasFlag(statement.item, ItemFlag::kBreakpoint);
}

bool Routine::Run() const {
  CheckStack();
  ++vm.changes;
  KeepLentStrings();  // A debugger's stop may change variables too.
  for (Statement* statement = first_; statement;) {
    // Most statements are unmarked, and run while nothing holds the run or steps through it; those
    // with a quick step run one after another.
    while (statement->hasQuickStep && vm.gate.IsOpen() && !statement->marks.Any()) {
      vm.context.statement = statement->item;
      if (vm.pump.isEnabled) CallPump();
      Statement* next = QuickStep(*statement);
      if (!next) return statement->type == ItemType::kReturn;
      statement = next;
    }
    const Stepped stepped = StepGenerally(*statement);
    if (!stepped.next) return stepped.hasReturned;
    statement = stepped.next;
  }
  return false;
}

}  // namespace parlotte::exec
