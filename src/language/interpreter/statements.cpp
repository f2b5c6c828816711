#include "language/interpreter/statements.h"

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

NumberValue Evaluate(const Program& code) {
  Frame frame(code);
  frame.Run(code.root());
  return frame.Number(code.root());
}

void Execute(const Statement& statement) {
  const Program* code = statement.code.get();
  if (code && GaveUp(code->TryShortcut())) Frame(*code).Run(code->root());
}

bool Holds(const Statement& statement) {
  return statement.code && IsConditionTrue(*statement.code);
}

Statement* ChooseBranch(Statement& first) {
  if (Holds(first)) return Enter(first);
  Statement* branch = first.nextSibling;
  for (; branch && branch->type == ItemType::kElseIf; branch = branch->nextSibling) {
    if (Holds(*branch)) return Enter(*branch);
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

// Carries out a statement and gives the next one.
Statement* Step(Statement& statement) {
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

bool MayRunStatements() { return vm.isRunning && !vm.inErrorState && !vm.debugger.holdsRun; }

// Whether the debugger stopped here, and was told to step over this statement.
bool OfferToDebugger(Statement& statement) {
  const bool isStepping = vm.debugger.singleStep && !vm.debugger.runsOwnAction;
  if (!statement.hasBreakPoint && !statement.hasStepMark && !isStepping) return false;
  if (vm.options.ignoreBreakPoints) return false;
  statement.hasStepMark = false;
  return ExecDebugStop() == DebugCommand::kStepOver;
}

// Beyond the last statement of a routine, the next one is whichever runs next.
void MarkStep(Statement* next) { (next ? next->hasStepMark : vm.debugger.singleStep) = true; }

}  // namespace

std::unique_ptr<const Program> LoadCodeOfItem(HITEM item) {
  const auto code = ItemFindData(item, DataCode::kCode);
  return code ? std::make_unique<const Program>(*code) : nullptr;
}

bool IsConditionTrue(const Program& condition) {
  const ScaledNumber value = condition.TryShortcut();
  return GaveUp(value) ? NumIsTrue(Evaluate(condition)) : value.coefficient != 0;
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
  for (Statement& statement : statements_)
    statement.hasBreakPoint = ItemHasFlag(statement.item, ItemFlag::kBreakpoint);
}

bool Routine::Run() const {
  CheckStack();
  KeepLentStrings();  // A debugger's stop may change variables too.
  for (Statement* statement = first_; statement && MayRunStatements();) {
    vm.context.statement = statement->item;
    const bool stepsOver = OfferToDebugger(*statement);
    if (vm.pump.isEnabled) CallPump();
    Statement* next = Step(*statement);
    if (stepsOver) MarkStep(next);
    if (statement->type == ItemType::kReturn) return true;
    statement = next;
  }
  return false;
}

}  // namespace parlotte::exec
