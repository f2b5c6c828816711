#include "language/interpreter/calls/call_expression.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/program.h"
#include "language/interpreter/word_operations.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

// A frame for some of the nodes, which counts as the evaluation under way in its place.
class FrameInPlace {
 public:
  explicit FrameInPlace(const Program& program) : frame_(program) {}

  Frame& operator*() { return frame_; }

 private:
  struct Uncounted {
    Uncounted() { --vm.evaluationDepth; }
    ~Uncounted() { ++vm.evaluationDepth; }
  };

  Uncounted uncounted_;  // before the frame, and after it
  Frame frame_;
};

HeldNumber ValueIn(const Frame& frame, const Node& node) {
  return HeldNumber::Of(NumberPieces::Load(frame.In(node).data()));
}

// The operator's handler, on the values of its operands.
[[gnu::noinline]] HeldNumber OperateInFrame(const Program& program, const Node& node,
                                            HeldNumber left, HeldNumber right) {
  FrameInPlace frame(program);
  if (!node[0].isLeaf()) left.pieces().Store((*frame).Out(node[0]).data());
  if (!node[1].isLeaf()) right.pieces().Store((*frame).Out(node[1]).data());
  node.handler(node, *frame);
  return ValueIn(*frame, node);
}

// One node of the expression, as the quick way computes it.
struct Term : NumberTerm {
  const Term* left = nullptr;  // of an operator
  const Term* right = nullptr;
  bool calls = false;  // it or a term under it is a call
};

const Term& TermOf(const NumberTerm& term) { return static_cast<const Term&>(term); }

HeldNumber Literal(const NumberTerm& term, const Program&) {
  return HeldNumber::Of(NumberPieces::Load(TermOf(term).node->literal.data()));
}

HeldNumber ByShortcut(const NumberTerm& term, const Program& program) {
  const Node& node = *TermOf(term).node;
  const ScaledNumber value = node.shortcut->Run();
  return GaveUp(value) ? RunInFrame(program, node) : HeldNumber::Of(PiecesOf(value));
}

// The commonest operands of a call's arguments: a variable of the running function and a whole
// number, as in "n - 1". On integers of a machine word it gives what their shortcut gives, which it
// runs for anything else.
template <WordOperation Word>
HeldNumber OnFrameVariableAndInteger(const NumberTerm& term, const Program& program) {
  const Shortcut& shortcut = *TermOf(term).node->shortcut;
  if (const uint8_t* variable = shortcut.left->FrameVariable()) {
    const NumberPieces pieces = NumberPieces::Load(variable);
    int64_t result = 0;
    if (pieces.HoldsWord() && Word(pieces.low, shortcut.right->constant.coefficient, result)) {
      return HeldNumber::Of(NumberPieces::Of(result));
    }
  }
  return ByShortcut(term, program);
}

template <WordOperation Word>
HeldNumber Operate(const NumberTerm& term, const Program& program) {
  const Term& operation = TermOf(term);
  const HeldNumber left = operation.left->Evaluate(program);
  const HeldNumber right = operation.right->Evaluate(program);
  const NumberPieces a = left.pieces();
  const NumberPieces b = right.pieces();
  int64_t result = 0;
  if (!a.HoldsWord() || !b.HoldsWord() || !Word(a.low, b.low, result)) {
    return OperateInFrame(program, *operation.node, left, right);
  }
  return HeldNumber::Of(NumberPieces::Of(result));
}

HeldNumber OperateByHandler(const NumberTerm& term, const Program& program) {
  const Term& operation = TermOf(term);
  const HeldNumber left = operation.left->Evaluate(program);
  const HeldNumber right = operation.right->Evaluate(program);
  return OperateInFrame(program, *operation.node, left, right);
}

HeldNumber ByNodes(const NumberTerm& term, const Program& program) {
  return RunInFrame(program, *TermOf(term).node);
}

using Evaluator = HeldNumber (*)(const NumberTerm&, const Program&);

// The operators that an expression over calls takes, each with the way that gives what its
// handler gives for two integers of a machine word. A division is left to its handler, which
// reports one by zero.
struct QuickOperator {
  Opcode opcode = kLeaf;
  Evaluator evaluate = nullptr;
  Evaluator onFrameVariableAndInteger = nullptr;
};

template <Opcode Code, WordOperation Word>
constexpr QuickOperator kQuick{Code, Operate<Word>, OnFrameVariableAndInteger<Word>};

template <Opcode Code, typename Relation>
constexpr QuickOperator kQuickRelation = kQuick<Code, WordRelation<Relation>>;

constexpr QuickOperator kOperators[] = {
    kQuick<kAdd, WordSum>,
    kQuick<kSubtract, WordDifference>,
    kQuick<kMultiply, WordProduct>,
    {kDivide, OperateByHandler},
    kQuickRelation<kNumberLess, std::less<>>,
    kQuickRelation<kNumberGreater, std::greater<>>,
    kQuickRelation<kNumberEqual, std::equal_to<>>,
    kQuickRelation<kNumberLessOrEqual, std::less_equal<>>,
    kQuickRelation<kNumberGreaterOrEqual, std::greater_equal<>>,
    kQuickRelation<kNumberNotEqual, std::not_equal_to<>>,
};

const QuickOperator* OperatorOf(const Node& node) {
  const auto* found = std::ranges::find(kOperators, node.opcode, &QuickOperator::opcode);
  const bool takes = found != std::end(kOperators) && node.operands.size() == 2 &&
                     node.operands[0] && node.operands[1];
  return takes ? found : nullptr;
}

bool IsComparison(Opcode opcode) { return opcode >= kNumberLess && opcode <= kNumberNotEqual; }

// The shortcut of the program's root.
struct CallExpression : Shortcut {
  explicit CallExpression(const Program& code) : program(code) {}

  const Program& program;
  const Term* value = nullptr;       // of the Return or the Set, or the comparison itself
  std::optional<Shortcut> variable;  // that a Set stores in
  std::deque<Term> terms;

  const Term* TermOf(const Node& node) {
    Term& term = terms.emplace_back();
    term.node = &node;
    term.evaluate = ByNodes;
    if (node.isLeaf()) {
      term.evaluate = Literal;
    } else if (node.shortcut) {
      term.evaluate = ByShortcut;
      const Shortcut& shortcut = *node.shortcut;
      const QuickOperator* quick = OperatorOf(node);
      if (quick && quick->onFrameVariableAndInteger && shortcut.left &&
          shortcut.left->IsFrameVariable() && shortcut.right && shortcut.right->IsInteger()) {
        term.evaluate = quick->onFrameVariableAndInteger;
      }
    } else if (const QuickOperator* quick = OperatorOf(node)) {
      term.left = TermOf(node[0]);
      term.right = TermOf(node[1]);
      term.calls = term.left->calls || term.right->calls;
      // Nodes that call nothing run in one frame.
      if (term.calls) term.evaluate = quick->evaluate;
    } else if (node.opcode == kCallFunction && node.lastCallee.named &&
               !node.lastCallee.hasCopyBacks) {
      term.evaluate = CallNumberFunction;
      term.calls = true;
      for (size_t i = 0; i < ArgumentCount(node); ++i) {
        term.arguments.push_back(TermOf(Argument(node, i)));
      }
    }
    return &term;
  }
};

// As a frame counts, once the program's shortcut has seen that one more evaluation may nest.
class Evaluation {
 public:
  Evaluation() {
    KeepLentStrings();  // The callees may store into a variable.
    ++vm.evaluationDepth;
  }
  ~Evaluation() { --vm.evaluationDepth; }
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;
};

const CallExpression& ExpressionOf(const Shortcut& shortcut) {
  return static_cast<const CallExpression&>(shortcut);
}

ScaledNumber ReturnOfCalls(const Shortcut& shortcut) {
  const CallExpression& expression = ExpressionOf(shortcut);
  const Evaluation evaluation;
  const HeldNumber value = expression.value->Evaluate(expression.program);
  if (!vm.returnValue) ThrowDamagedData();
  value.pieces().Store(vm.returnValue->number.bytes().data());
  return {};
}

// The store's handler, on the value that it stores.
[[gnu::noinline]] void StoreInFrame(const Program& program, HeldNumber value) {
  const Node& store = program.root();
  FrameInPlace frame(program);
  value.pieces().Store((*frame).Out(store.last()).data());
  store.handler(store, *frame);
}

// The variable is looked up once the value has been computed, as the nodes look it up.
ScaledNumber StoreOfCalls(const Shortcut& shortcut) {
  const CallExpression& expression = ExpressionOf(shortcut);
  const Evaluation evaluation;
  const HeldNumber value = expression.value->Evaluate(expression.program);
  if (uint8_t* place = expression.variable->Variable(NumberValue::kSize)) {
    value.pieces().Store(place);
  } else {
    StoreInFrame(expression.program, value);
  }
  return {};
}

// A comparison gives 0 or 1, which is always a small integer.
ScaledNumber ComparisonOfCalls(const Shortcut& shortcut) {
  const CallExpression& expression = ExpressionOf(shortcut);
  const Evaluation evaluation;
  return {expression.value->Evaluate(expression.program).pieces().SmallInteger(), 0};
}

}  // namespace

// Out of line, so that the quick way keeps its stack frames small.
[[gnu::noinline]] HeldNumber RunInFrame(const Program& program, const Node& node) {
  FrameInPlace frame(program);
  (*frame).Run(node);
  return ValueIn(*frame, node);
}

std::shared_ptr<const Shortcut> CallExpressionOf(const Program& program) {
  const Node& root = program.root();
  auto expression = std::make_shared<CallExpression>(program);
  if (root.opcode == kReturnNumber && !root.operands.empty() && root.operands[0]) {
    expression->compute = ReturnOfCalls;
    expression->value = expression->TermOf(root[0]);
  } else if (root.opcode == kStoreNumber && root.computed.size() == 1 &&
             root.computed[0] == root.operands.back()) {
    expression->variable = ShortcutOfVariable(root);
    if (expression->variable) {
      expression->compute = StoreOfCalls;
      expression->value = expression->TermOf(root.last());
    }
  } else if (IsComparison(root.opcode) && OperatorOf(root)) {
    expression->compute = ComparisonOfCalls;
    expression->value = expression->TermOf(root);
  }
  if (!expression->value || !expression->value->calls) return nullptr;
  return expression;
}

}  // namespace parlotte::exec
