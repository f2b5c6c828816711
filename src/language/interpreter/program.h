// The form in which code runs: a stored block, checked once and linked into nodes.
//
// The checks make any block safe to run. Every opcode has a handler and the operands that it reads,
// the tree is finite and of bounded depth, and every value place has room for the largest value.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "language/interpreter/value.h"
#include "language/model/code_block.h"

namespace parlotte::exec {

// No value is larger than this.
inline constexpr size_t kPlaceSize = 16;

class Frame;
struct Node;

using Handler = void (*)(const Node& node, Frame& frame);

struct Node {
  Handler handler = nullptr;
  Opcode opcode = Opcode::kLeaf;
  uint8_t typeByte = 0;
  uint16_t resultOffset = 0;
  ConstBytes literal;                 // of a leaf: the block from its value on
  std::vector<const Node*> operands;  // null for an absent copy-back
  std::vector<const Node*> computed;  // the operands that run before the handler does

  bool isLeaf() const { return opcode == Opcode::kLeaf; }
  const Node& operator[](size_t index) const { return *operands[index]; }
  const Node& last() const { return *operands.back(); }
};

class Program {
 public:
  // Throws DamagedData.
  explicit Program(ConstBytes block);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const Node& root() const { return *root_; }
  size_t frameSize() const { return frameSize_; }
  // The offsets of the temporaries that may hold a reference to a string.
  std::span<const uint16_t> stringPlaces() const { return stringPlaces_; }

  bool IsConstant() const;

 private:
  class Linker;

  ByteVector bytes_;
  std::deque<Node> nodes_;
  const Node* root_ = nullptr;
  size_t frameSize_ = 0;
  std::vector<uint16_t> stringPlaces_;
};

// One evaluation of a program, with its temporaries. Strings left in them are released at the end.
class Frame {
 public:
  // Runs nothing yet. One evaluation too many in a nest is a fatal error.
  explicit Frame(const Program& program);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Leaves the node's value in its place.
  void Run(const Node& node) {
    for (const Node* operand : node.computed) Run(*operand);
    node.handler(node, *this);
  }

  ConstBytes In(const Node& node) const {
    return {node.isLeaf() ? node.literal.data() : &temporaries_[node.resultOffset], kPlaceSize};
  }
  // Not for a leaf.
  Bytes Out(const Node& node) { return {&temporaries_[node.resultOffset], kPlaceSize}; }

  NumberValue Number(const Node& node) const { return LoadNumber(In(node)); }
  bool IsTrue(const Node& node) const { return NumIsTrue(Number(node)); }
  uint16_t Word(const Node& node) const { return In(node).U16(0); }
  uint32_t Long(const Node& node) const { return In(node).U32(0); }
  HITEM Item(const Node& node) const { return HITEM{Long(node)}; }

  void SetNumber(const Node& node, const NumberValue& value) { StoreNumber(Out(node), value); }
  void SetTruth(const Node& node, bool value) { SetNumber(node, NumFromBool(value)); }

  // Moves a string out of a temporary, or shares that of a literal.
  StringRef TakeString(const Node& node);
  void SetString(const Node& node, StringRef string);

 private:
  const Program& program_;
  std::array<uint8_t, kEvalFrameSize + kPlaceSize> temporaries_;
};

}  // namespace parlotte::exec
