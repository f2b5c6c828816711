#include "language/interpreter/calls/pure_function.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "language/interpreter/calls/function.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/program.h"
#include "language/interpreter/statements.h"
#include "language/interpreter/word_operations.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

// Of one function: its parameters, then the locals that it uses.
constexpr size_t kMostVariables = 16;

// The stack that the statements take for each call at most, beyond what this form takes. The
// quick way runs only where they would find room for every call that it may nest.
constexpr uintptr_t kMostStackOfCall = uintptr_t{16} << 10;

struct PureRoutine;

struct Expression {
  enum class Kind : uint8_t {
    kConstant,
    kVariable,
    kOperator,
    kOnVariableAndConstant,  // the commonest operator, as in "n - 1" or "n < 2"
    kCall,
  };

  Kind kind = Kind::kConstant;
  uint8_t slot = 0;       // of a variable
  Opcode opcode = kLeaf;  // of an operator
  int64_t constant = 0;
  const Expression* left = nullptr;
  const Expression* right = nullptr;
  const PureRoutine* callee = nullptr;
  std::vector<const Expression*> arguments;
};

// A statement, with the statements that it goes on to; a null one ends the routine.
struct Step {
  enum class Kind : uint8_t {
    kSet,
    kReturn,
    kTest,  // an If or a While: a nonzero value picks `whenTrue`
    kPass,  // an Else that the end of a branch comes to
  };

  Kind kind = Kind::kPass;
  uint8_t target = 0;  // the variable that a Set stores in
  const Expression* value = nullptr;
  const Step* whenTrue = nullptr;
  const Step* whenFalse = nullptr;
};

struct PureRoutine {
  const Step* first = nullptr;
  size_t parameterCount = 0;
  std::vector<int64_t> startingLocals;
};

// What hands a call back, from however deep in it.
struct HandBack {};

template <WordOperation Word>
int64_t Checked(int64_t a, int64_t b) {
  int64_t result = 0;
  if (!Word(a, b, result)) throw HandBack{};
  return result;
}

// What an operator's handler gives for two integers of a word.
inline int64_t Apply(Opcode opcode, int64_t a, int64_t b) {
  switch (opcode) {
    case kAdd: return Checked<WordSum>(a, b);
    case kSubtract: return Checked<WordDifference>(a, b);
    case kMultiply: return Checked<WordProduct>(a, b);
    case kNumberLess: return a < b;
    case kNumberGreater: return a > b;
    case kNumberEqual: return a == b;
    case kNumberLessOrEqual: return a <= b;
    case kNumberGreaterOrEqual: return a >= b;
    case kNumberNotEqual: return a != b;
    default: throw HandBack{};
  }
}

// Those that Apply takes: a division is left to its handler, which reports one by zero.
constexpr Opcode kOperators[] = {
    kAdd,           kSubtract,    kMultiply,          kNumberLess,
    kNumberGreater, kNumberEqual, kNumberLessOrEqual, kNumberGreaterOrEqual,
    kNumberNotEqual};

bool IsOperator(const Node& node) {
  return std::ranges::find(kOperators, node.opcode) != std::end(kOperators) &&
         node.operands.size() == 2 && node.operands[0] && node.operands[1];
}

}  // namespace

struct PureFunction {
  const PureRoutine* root = nullptr;
  std::vector<const Statement*> statements;  // of every routine, which the debugger may mark
  std::deque<PureRoutine> routines;
  std::deque<Step> steps;
  std::deque<Expression> expressions;
};

namespace {

// The parameters and locals of one function, each in a slot of its own.
class Slots {
 public:
  explicit Slots(const Function& function, PureRoutine& routine)
      : function_(function), routine_(routine) {
    for (const Parameter& parameter : function.parameters) {
      places_.push_back({VariableKind::kParameter, parameter.offset});
    }
    routine.parameterCount = places_.size();
  }

  // Nothing for a variable of another function, or one that is not a Number of one word.
  std::optional<uint8_t> SlotOf(const Shortcut& variable) {
    if (variable.bindContext ||
        (variable.kind != VariableKind::kLocal && variable.kind != VariableKind::kParameter)) {
      return std::nullopt;
    }
    const Place place{variable.kind, variable.offset};
    for (size_t slot = 0; slot < places_.size(); ++slot) {
      if (places_[slot] == place) return static_cast<uint8_t>(slot);
      if (places_[slot].Overlaps(place)) return std::nullopt;
    }
    return place.kind == VariableKind::kLocal ? AddLocal(place) : std::nullopt;
  }

 private:
  struct Place {
    VariableKind kind{};
    uint16_t offset = 0;

    bool operator==(const Place&) const = default;
    bool Overlaps(const Place& other) const {
      const int distance = static_cast<int>(offset) - other.offset;
      return kind == other.kind && distance < static_cast<int>(NumberValue::kSize) &&
             -distance < static_cast<int>(NumberValue::kSize);
    }
  };

  std::optional<uint8_t> AddLocal(const Place& place) {
    const ConstBytes start = function_.locals.startingValues();
    if (places_.size() == kMostVariables || place.offset + NumberValue::kSize > start.size()) {
      return std::nullopt;
    }
    const NumberPieces value = NumberPieces::Load(start.data() + place.offset);
    if (!value.HoldsWord()) return std::nullopt;
    routine_.startingLocals.push_back(value.low);
    places_.push_back(place);
    return static_cast<uint8_t>(places_.size() - 1);
  }

  const Function& function_;
  PureRoutine& routine_;
  std::vector<Place> places_;
};

// Makes the form of a function and of every function that it calls. Each part gives null for
// anything that it cannot take, which leaves the whole without a form.
class Compiler {
 public:
  explicit Compiler(PureFunction& form) : form_(form) {}

  const PureRoutine* RoutineOf(HITEM item) {
    if (const auto found = routines_.find(item); found != routines_.end()) return found->second;
    const Function& function = *CachedFunction(item);
    if (!function.isOnNumbers || function.holdsReferences || !function.actions ||
        function.parameters.size() > kMostPureParameters) {
      return nullptr;
    }
    PureRoutine& routine = form_.routines.emplace_back();
    routines_[item] = &routine;  // before its statements, which may call it
    Slots slots(function, routine);
    const Statement* first = function.actions->first();
    const size_t firstStep = form_.statements.size();
    AddSteps(first);
    for (size_t index = firstStep; index < form_.statements.size(); ++index) {
      const Statement& statement = *form_.statements[index];
      if (!Compile(statement, *steps_.at(&statement), slots)) return nullptr;
    }
    routine.first = StepOf(first);
    return &routine;
  }

 private:
  // A step for each statement of a block and all under them, before any is linked.
  void AddSteps(const Statement* first) {
    for (const Statement* statement = first; statement; statement = statement->nextSibling) {
      steps_[statement] = &form_.steps.emplace_back();
      form_.statements.push_back(statement);
      AddSteps(statement->firstChild);
    }
  }

  const Step* StepOf(const Statement* statement) const {
    return statement ? steps_.at(statement) : nullptr;
  }

  bool Compile(const Statement& statement, Step& step, Slots& slots) {
    const Statement* next = statement.nextSibling;
    switch (statement.type) {
      case ItemType::kElse: step.kind = Step::Kind::kPass; break;
      case ItemType::kWhile: step.kind = Step::Kind::kTest; break;
      case ItemType::kIf:
        if (next && next->type == ItemType::kElseIf) return false;
        step.kind = Step::Kind::kTest;
        break;
      case ItemType::kSet: step.kind = Step::Kind::kSet; break;
      case ItemType::kReturn: step.kind = Step::Kind::kReturn; break;
      default: return false;
    }
    step.whenTrue = step.whenFalse = StepOf(statement.after);
    if (step.kind == Step::Kind::kPass) return true;
    if (!statement.code) return false;
    const Node& root = statement.code->root();
    if (step.kind == Step::Kind::kSet) return CompileSet(root, step, slots);
    if (step.kind == Step::Kind::kReturn) {
      step.whenTrue = step.whenFalse = nullptr;
      const bool returns =
          root.opcode == kReturnNumber && !root.operands.empty() && root.operands[0];
      return returns && (step.value = ExpressionOf(root[0], slots));
    }
    step.whenTrue = StepOf(EnterBlock(statement));
    if (statement.type == ItemType::kIf && next && next->type == ItemType::kElse) {
      step.whenFalse = StepOf(EnterBlock(*next));
    }
    return (step.value = ExpressionOf(root, slots));
  }

  // The variable is one that needs nothing computed to be found.
  bool CompileSet(const Node& store, Step& step, Slots& slots) {
    const auto isValue = [&](const Node* computed) { return computed == store.operands.back(); };
    if (store.opcode != kStoreNumber || !std::ranges::all_of(store.computed, isValue)) {
      return false;
    }
    const std::optional<Shortcut> variable = ShortcutOfVariable(store);
    const std::optional<uint8_t> slot = variable ? slots.SlotOf(*variable) : std::nullopt;
    if (!slot) return false;
    step.target = *slot;
    return (step.value = ExpressionOf(store.last(), slots));
  }

  const Expression* ExpressionOf(const Node& node, Slots& slots) {
    Expression expression;
    if (node.isLeaf()) {
      const NumberPieces value = NumberPieces::Load(node.literal.data());
      if (!value.HoldsWord()) return nullptr;
      expression.constant = value.low;
    } else if (node.opcode == kReadNumber) {
      const std::optional<Shortcut> variable = ShortcutOfVariable(node);
      const std::optional<uint8_t> slot = variable ? slots.SlotOf(*variable) : std::nullopt;
      if (!slot) return nullptr;
      expression = {.kind = Expression::Kind::kVariable, .slot = *slot};
    } else if (IsOperator(node)) {
      const Expression* left = ExpressionOf(node[0], slots);
      const Expression* right = left ? ExpressionOf(node[1], slots) : nullptr;
      if (!right) return nullptr;
      expression = {
          .kind = Expression::Kind::kOperator, .opcode = node.opcode, .left = left, .right = right};
      if (left->kind == Expression::Kind::kVariable && right->kind == Expression::Kind::kConstant) {
        expression.kind = Expression::Kind::kOnVariableAndConstant;
        expression.slot = left->slot;
        expression.constant = right->constant;
      }
    } else if (!CompileCall(node, expression, slots)) {
      return nullptr;
    }
    return &form_.expressions.emplace_back(std::move(expression));
  }

  bool CompileCall(const Node& call, Expression& expression, Slots& slots) {
    const LastCallee& last = call.lastCallee;
    if (call.opcode != kCallFunction || !last.named || last.named->nothingToRun ||
        last.hasCopyBacks) {
      return false;
    }
    expression.kind = Expression::Kind::kCall;
    expression.callee = RoutineOf(last.named->function);
    if (!expression.callee || expression.callee->parameterCount != ArgumentCount(call)) {
      return false;
    }
    for (size_t i = 0; i < ArgumentCount(call); ++i) {
      const Expression* argument = ExpressionOf(Argument(call, i), slots);
      if (!argument) return false;
      expression.arguments.push_back(argument);
    }
    return true;
  }

  PureFunction& form_;
  std::unordered_map<HITEM, const PureRoutine*> routines_;
  std::unordered_map<const Statement*, Step*> steps_;
};

std::shared_ptr<const PureFunction> MakeForm(HITEM item) {
  auto form = std::make_shared<PureFunction>();
  try {
    form->root = Compiler(*form).RoutineOf(item);
  } catch (const DamagedData&) {
    // A function that it may call is damaged: the statements report it, if they ever call it.
    return nullptr;
  }
  return form->root ? form : nullptr;
}

using Variables = std::array<int64_t, kMostVariables>;

// One call in this form, with the calls that it makes.
class PureRun {
 public:
  explicit PureRun(int nestingLeft) : nestingLeft_(nestingLeft), pumps_(vm.pump.isEnabled) {}

  // The variables begin with the arguments, and have room for the locals.
  int64_t Call(const PureRoutine& routine, Variables& variables) {
    if (--nestingLeft_ < 0) throw HandBack{};
    for (size_t i = 0; i < routine.startingLocals.size(); ++i) {
      variables[routine.parameterCount + i] = routine.startingLocals[i];
    }
    int64_t result = 0;  // of a function that ends without a Return
    for (const Step* step = routine.first; step;) {
      CountStatement();
      const Step& current = *step;
      switch (current.kind) {
        case Step::Kind::kSet:
          variables[current.target] = Evaluate(*current.value, variables);
          break;
        case Step::Kind::kReturn: result = Evaluate(*current.value, variables); break;
        case Step::Kind::kTest:
          if (Evaluate(*current.value, variables) == 0) {
            step = current.whenFalse;
            continue;
          }
          break;
        case Step::Kind::kPass: break;
      }
      step = current.whenTrue;
    }
    ++nestingLeft_;
    return result;
  }

 private:
  // The commonest operands are computed in place.
  [[gnu::always_inline]] int64_t Evaluate(const Expression& expression,
                                          const Variables& variables) {
    switch (expression.kind) {
      case Expression::Kind::kConstant: return expression.constant;
      case Expression::Kind::kVariable: return variables[expression.slot];
      case Expression::Kind::kOnVariableAndConstant:
        return Apply(expression.opcode, variables[expression.slot], expression.constant);
      default: return EvaluateNested(expression, variables);
    }
  }

  [[gnu::noinline]] int64_t EvaluateNested(const Expression& expression,
                                           const Variables& variables) {
    if (expression.kind != Expression::Kind::kCall) {
      const int64_t left = Evaluate(*expression.left, variables);
      return Apply(expression.opcode, left, Evaluate(*expression.right, variables));
    }
    Variables callee;
    for (size_t i = 0; i < expression.arguments.size(); ++i) {
      callee[i] = Evaluate(*expression.arguments[i], variables);
    }
    return Call(*expression.callee, callee);
  }

  // As the statement loop calls the pump before each statement.
  void CountStatement() {
    if (!pumps_ || ++vm.pump.calls < kCallsPerPumpPass) return;
    if (!RunQuietPumpPass()) throw HandBack{};
  }

  int nestingLeft_;
  bool pumps_;
};

// As deep as the calls may nest before the statements would meet the limit of calls or of
// evaluations, each call counting one of both, with one to spare.
int NestingLeft() { return kMaxNesting - std::max(vm.callDepth, vm.evaluationDepth) - 1; }

bool HasStackForNesting() {
  static const uintptr_t least = StackLimit() + kMaxNesting * kMostStackOfCall;
  const char here = 0;
  return reinterpret_cast<uintptr_t>(&here) >= least;
}

bool MayStopIn(const PureFunction& function) {
  return std::ranges::any_of(function.statements, [](const Statement* statement) {
    return statement->marks.hasBreakPoint || statement->marks.hasStepMark;
  });
}

}  // namespace

const PureFunction* PureFormOf(HITEM function) {
  return Cached(vm.caches.pureFunctions, function, MakeForm).get();
}

std::optional<int64_t> RunPurely(const PureFunction& function, std::span<const int64_t> arguments) {
  if (!vm.gate.IsOpen() || MayStopIn(function) || !HasStackForNesting()) {
    return std::nullopt;
  }
  ++vm.changes;
  KeepLentStrings();
  const int calls = vm.pump.calls;
  PureRun run(NestingLeft());
  Variables variables;
  std::ranges::copy(arguments, variables.begin());
  try {
    return run.Call(*function.root, variables);
  } catch (const HandBack&) {
    vm.pump.calls = calls;  // The statements count again from the start.
    return std::nullopt;
  }
}

}  // namespace parlotte::exec
