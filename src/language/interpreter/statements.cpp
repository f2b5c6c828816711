#include "language/interpreter/statements.h"

#include <algorithm>
#include <array>

#include "language/interpreter/machine.h"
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

[[gnu::noinline]] void RunNodes(const Program& code) { Frame(code).Run(code.root()); }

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

// A While of no more than this many Sets, Ifs and Calls runs as a tight loop.
constexpr size_t kMaxTightStatements = 16;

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

// A tight loop runs its statements as the statement loop would, but makes the checks of that loop,
// and looks up the places of its variables, only when other code may have changed them: after a
// pass of the pump, or nodes (such as a call of a built-in) that started a routine, stopped in the
// debugger, moved variables, or left the run unable to go on.
class TightLoop {
 public:
  explicit TightLoop(Statement& loop) : loop_(loop), next_(&loop) {
    Add(loop);
    AllUnder(loop, [this](Statement& statement) {
      Add(statement);
      return true;
    });
  }

  // Whether the debugger would stop at none of the statements.
  bool IsQuiet() const {
    return std::none_of(steps_.begin(), steps_.begin() + count_,
                        [](const Step& step) { return StopsAt(*step.statement); });
  }

  // Gives the statement where the statement loop carries on.
  Statement* Run() {
    do {
      if (!RunUntilCodeRuns()) return loop_.after;
    } while (MayRunStatements() && IsQuiet());
    return next_;
  }

 private:
  struct Step {
    Statement* statement = nullptr;
    std::optional<PlacedShortcut> placed;
    uint32_t placedIn = 0;  // the stretch that its places were looked up in
    bool isPlaced = false;
  };

  void Add(Statement& statement) {
    steps_[statement.indexInLoop] = {&statement, statement.placed};
    ++count_;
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

  // A stretch runs until other code may have run. False when the loop ends.
  bool RunUntilCodeRuns() {
    ++stretch_;
    changes_ = vm.changes;
    const bool pumps = vm.pump.isEnabled;
    for (bool ranCode = false; !ranCode;) {
      Statement& statement = *next_;
      vm.context.statement = statement.item;
      if (pumps && CallPump()) {
        ranCode = true;
        ++stretch_;
      }
      next_ = Advance(statement, ranCode);
      if (!next_) return false;
    }
    return true;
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
    const PlacedShortcut* placed = Placed(steps_[statement.indexInLoop]);
    return (!placed || GaveUp(placed->Run())) && Execute(statement);
  }

  bool Holds(const Statement& statement, bool& ranCode) {
    if (!statement.code) return false;
    const PlacedShortcut* placed = Placed(steps_[statement.indexInLoop]);
    const ScaledNumber value = placed ? placed->Run() : statement.code->TryShortcut();
    if (!GaveUp(value)) return value.coefficient != 0;
    const bool holds = NumIsTrue(Evaluate(*statement.code));
    // The Else Ifs after it are still tested, on places looked up afresh.
    if (MayHaveChanged()) {
      ranCode = true;
      ++stretch_;
    }
    return holds;
  }

  Statement& loop_;
  std::array<Step, kMaxTightStatements + 1> steps_;  // the loop's own first
  size_t count_ = 0;
  Statement* next_;
  uint32_t stretch_ = 0;
  uint64_t changes_ = 0;  // when the stretch began
};

// Out of line, so that every routine's frame on the stack stays small. Nothing when the debugger
// would stop in the loop, which the statement loop then takes statement by statement.
[[gnu::noinline]] std::optional<Statement*> RunTightLoop(Statement& loop) {
  TightLoop tight(loop);
  if (!tight.IsQuiet()) return std::nullopt;
  return tight.Run();
}

}  // namespace

std::unique_ptr<const Program> LoadCodeOfItem(HITEM item) {
  const auto code = ItemFindData(item, DataCode::kCode);
  return code ? std::make_unique<const Program>(*code) : nullptr;
}

bool IsConditionTrue(const Program& condition) { return IsTrue(condition); }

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
  for (Statement& statement : statements_) statement.marks.isTightLoop = IsTightLoop(statement);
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
    bool stepsOver = false;
    // Most statements are unmarked, and run while nothing holds the run or steps through it.
    if (vm.gate.IsOpen() && !statement->marks.Any()) {
      vm.context.statement = statement->item;
    } else {
      if (!MayRunStatements()) break;
      if (const auto next =
              statement->marks.isTightLoop ? RunTightLoop(*statement) : std::nullopt) {
        statement = *next;
        continue;
      }
      vm.context.statement = statement->item;
      stepsOver = OfferToDebugger(*statement);
    }
    if (vm.pump.isEnabled) CallPump();
    Statement* next = Step(*statement);
    if (stepsOver) MarkStep(next);
    // Nothing follows a Return, nor the statement that ends the routine.
    if (!next) return statement->type == ItemType::kReturn;
    statement = next;
  }
  return false;
}

}  // namespace parlotte::exec
