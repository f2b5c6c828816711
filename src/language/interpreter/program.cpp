#include "language/interpreter/program.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "language/interpreter/calls/call_expression.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/machine.h"

namespace parlotte::exec {
namespace {

// Every operator has a temporary of its own, so no sound tree is deeper than this.
constexpr size_t kMaxDepth = kEvalFrameSize / 2;
// Records may be shared, which lets a small block describe a vast tree.
constexpr size_t kMaxTreeSize = 50'000;

}  // namespace

class Program::Linker {
 public:
  Linker(Program& program, CodeBlock block) : program_(program), block_(block) {}

  struct Subtree {
    const Node* node = nullptr;
    size_t depth = 1;
    size_t size = 1;
  };

  // A circle of records shows as a tree that is too deep.
  Subtree Link(size_t offset, size_t depthAbove) {
    const auto known = linked_.find(offset);
    const Subtree tree = known != linked_.end() ? known->second : Make(offset, depthAbove);
    if (depthAbove + tree.depth > kMaxDepth || tree.size > kMaxTreeSize) ThrowDamagedData();
    return linked_[offset] = tree;
  }

 private:
  Subtree Make(size_t offset, size_t depthAbove) {
    if (offset < CodeBlock::kHeaderSize || depthAbove >= kMaxDepth) ThrowDamagedData();
    const InstrRecord record = block_.RecordAt(offset);
    const Instruction& instruction = InstructionOf(record.opcode());
    Node& node = program_.nodes_.emplace_back(
        Node{instruction.handler, record.opcode(), record.typeByte(), record.resultOffset()});
    Subtree tree{&node};
    for (size_t i = 0; i < record.operandCount(); ++i) {
      const size_t operandOffset = record.operandOffset(i);
      const bool isAbsent = operandOffset == 0 && IsCopyBack(node.opcode, i);
      const Subtree operand = isAbsent ? Subtree{} : Link(operandOffset, depthAbove + 1);
      node.operands.push_back(operand.node);
      tree.depth = std::max(tree.depth, operand.depth + 1);
      tree.size += operand.size;
      if (instruction.operands == Operands::kComputedFirst && !operand.node->isLeaf()) {
        node.computed.push_back(operand.node);
      }
    }
    if (node.operands.size() < OperandsNeeded(node)) ThrowDamagedData();
    Place(node);
    if (instruction.prepare) instruction.prepare(node);
    node.shortcut = MakeShortcut(node, program_.shortcuts_);
    return tree;
  }

  void Place(Node& node) {
    const size_t room = node.isLeaf() ? block_.bytes().size() : program_.frameSize_;
    if (node.resultOffset > room) ThrowDamagedData();
    if (node.isLeaf()) node.literal = block_.bytes().From(node.resultOffset);
    if (YieldsString(node)) program_.stringPlaces_.push_back(node.resultOffset);
  }

  Program& program_;
  CodeBlock block_;
  std::unordered_map<size_t, Subtree> linked_;
};

Program::Program(ConstBytes block) : bytes_(CodeBlock(block).bytes().ToVector()) {
  const size_t size = bytes_.size();
  bytes_.resize(size + kPlaceSize);
  const CodeBlock copy(ConstBytes(bytes_).First(size));
  frameSize_ = copy.frameSize();
  if (frameSize_ >= kEvalFrameSize) ThrowDamagedData();
  root_ = Linker(*this, copy).Link(copy.rootOffset(), 0).node;
  KeepOutermostShortcuts();
  KeepPlacesThatHoldStrings();
  if (!shortcut_ && !SharesPlaces()) {
    callExpression_ = CallExpressionOf(*this);
    shortcut_ = callExpression_.get();
  }
}

// Only the temporaries of nodes that run can be left holding a string.
void Program::KeepPlacesThatHoldStrings() {
  std::unordered_set<uint16_t> run;
  for (const Node& node : nodes_) {
    if (YieldsString(node) && !node.isDoneAbove) run.insert(node.resultOffset);
  }
  std::erase_if(stringPlaces_, [&](uint16_t offset) { return !run.contains(offset); });
}

// When a shortcut has given up, those inside it need not be tried. And a shortcut leaves the
// temporaries inside it empty, so there can be none where a record shares the place of another.
bool Program::SharesPlaces() const {
  return std::ranges::count(nodes_, Opcode::kSharedValue, &Node::opcode) > 0;
}

void Program::KeepOutermostShortcuts() {
  const bool sharesPlaces = SharesPlaces();
  shortcut_ = root_->shortcut;
  std::unordered_set<const Node*> inner{root_};
  for (const Node& node : nodes_) {
    if (node.shortcut) inner.insert(node.operands.begin(), node.operands.end());
  }
  for (Node& node : nodes_) {
    if (sharesPlaces || node.isLeaf() || inner.contains(&node)) node.shortcut = nullptr;
  }
}

bool Program::IsConstant() const {
  return std::ranges::all_of(nodes_, IsConstantOpcode, &Node::opcode);
}

}  // namespace parlotte::exec
