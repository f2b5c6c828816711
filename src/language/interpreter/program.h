// The form in which code runs: a stored block, checked once and linked into nodes.
//
// The checks make any block safe to run. Every opcode has a handler and the operands that it reads,
// the tree is finite and of bounded depth, and every value place has room for the largest value.
#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "language/interpreter/shortcut.h"
#include "language/interpreter/string_place.h"
#include "language/interpreter/value.h"
#include "language/model/code_block.h"

namespace parlotte::exec {

// No value is larger than this.
inline constexpr size_t kPlaceSize = 16;

class Frame;
struct ExternalCall;
struct Node;

using Handler = void (*)(const Node& node, Frame& frame);

// The function that a call reached last, which is nearly always the one that it reaches next.
struct LastCallee {
  HITEM item{};
  uint32_t runNumber = 0;
  const std::shared_ptr<const Function>* function = nullptr;  // in the caches of that run
  // Of a call that names its function by a literal, and so stays in the caller's window.
  std::optional<FunctionReference> named;
  bool isPlain = false;       // named, and the function holds no strings or arrays
  bool hasCopyBacks = false;  // of the call itself: it passes a variable to a receive parameter
  bool isOnNumbers = false;   // plain, without copy-backs, and the function is on Numbers alone
  const PureFunction* pure = nullptr;  // its form on machine words, of a call on Numbers alone
};

struct Node {
  Handler handler = nullptr;
  Opcode opcode = Opcode::kLeaf;
  uint8_t typeByte = 0;
  uint16_t resultOffset = 0;
  // Of a node whose work the node above does itself: it never runs, and its temporary stays empty.
  mutable bool isDoneAbove = false;
  ConstBytes literal;                 // of a leaf: the block from its value on
  std::vector<const Node*> operands;  // null for an absent copy-back
  std::vector<const Node*> computed;  // the operands that run before the handler does

  const Shortcut* shortcut = nullptr;
  mutable LastCallee lastCallee;
  std::optional<uint16_t> localOffset;         // of a local variable that lies at a fixed place
  std::shared_ptr<ExternalCall> externalCall;  // of a kCallExternal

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

  // Of the whole program, if it has one.
  const Shortcut* shortcut() const { return shortcut_; }
  // Whether the shortcut calls functions of the application, and so runs their code.
  bool runsFunctions() const { return callExpression_ != nullptr; }

  // Runs the whole program without a frame if it can, and gives its value; else kGivesUp.
  ScaledNumber TryShortcut() const {
    return shortcut_ && vm.evaluationDepth < kMaxNesting ? shortcut_->Run() : kGivesUp;
  }

 private:
  class Linker;

  bool SharesPlaces() const;
  void KeepOutermostShortcuts();
  void KeepPlacesThatHoldStrings();

  ByteVector bytes_;
  std::deque<Node> nodes_;
  std::deque<Shortcut> shortcuts_;
  const Shortcut* shortcut_ = nullptr;
  std::shared_ptr<const Shortcut> callExpression_;  // the shortcut of a root that calls functions
  const Node* root_ = nullptr;
  size_t frameSize_ = 0;
  std::vector<uint16_t> stringPlaces_;
};

// One evaluation of a program, with its temporaries. Strings left in them are released at the end.
class Frame {
 public:
  // Runs nothing yet. One evaluation too many in a nest is a fatal error. Made where it is used, as
  // every statement that the shortcuts cannot take makes one.
  explicit Frame(const Program& program) : program_(program) {
    if (vm.evaluationDepth == kMaxNesting) FailTooDeep();
    KeepLentStrings();  // The code may store into a variable.
    ++vm.evaluationDepth;
    const size_t size = program.frameSize() + kPlaceSize;
    for (size_t offset = 0; offset < size; offset += kClearingStep) {
      std::memset(&temporaries_[offset], 0, kClearingStep);
    }
  }
  ~Frame() {
    for (const uint16_t offset : program_.stringPlaces()) {
      ReleaseStringIn({&temporaries_[offset], kPlaceSize});
    }
    --vm.evaluationDepth;
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  // Leaves the node's value in its place.
  void Run(const Node& node) {
    if (node.shortcut && SetScaled(node, node.shortcut->Run())) return;
    for (const Node* operand : node.computed) Run(*operand);
    node.handler(node, *this);
  }

  ConstBytes In(const Node& node) const {
    return {node.isLeaf() ? node.literal.data() : &temporaries_[node.resultOffset], kPlaceSize};
  }
  // Not for a leaf.
  Bytes Out(const Node& node) { return {&temporaries_[node.resultOffset], kPlaceSize}; }

  NumberValue Number(const Node& node) const { return LoadNumber(In(node)); }
  int64_t Small(const Node& node) const {
    return NumberPieces::Load(In(node).data()).SmallInteger();
  }
  ScaledNumber Scaled(const Node& node) const { return ScaledOf(In(node).data()); }
  bool IsTrue(const Node& node) const {
    return Small(node) == kNotSmall ? NumIsTrue(Number(node)) : Small(node) != 0;
  }
  uint16_t Word(const Node& node) const { return In(node).U16(0); }
  uint32_t Long(const Node& node) const { return In(node).U32(0); }
  HITEM Item(const Node& node) const { return HITEM{Long(node)}; }

  void SetNumber(const Node& node, const NumberValue& value) { StoreNumber(Out(node), value); }
  // False, with nothing set, for kNotSmall.
  bool SetSmall(const Node& node, int64_t value) {
    if (value != kNotSmall) NumberPieces::Of(value).Store(Out(node).data());
    return value != kNotSmall;
  }
  // False, with nothing set, for a number that is not scaled.
  bool SetScaled(const Node& node, ScaledNumber value) {
    if (value.exponent != kNotScaled) PiecesOf(value).Store(Out(node).data());
    return value.exponent != kNotScaled;
  }
  void SetTruth(const Node& node, bool value) { SetSmall(node, value); }

  // Moves a string out of a temporary, or shares that of a literal.
  HSTRING TakeHandle(const Node& node) {
    return node.isLeaf() ? Share(HandleIn(In(node))) : TakeHandleFrom(Out(node));
  }
  StringRef TakeString(const Node& node) { return StringRef::Adopt(TakeHandle(node)); }
  // For reading while the node's place keeps the string: a literal's is lent, a temporary's taken.
  StringRef ReadString(const Node& node) {
    return node.isLeaf() ? StringRef(StringRef::Lent{HandleIn(In(node))}) : TakeString(node);
  }
  void SetString(const Node& node, StringRef string) { PutHandleIn(Out(node), string.Detach()); }
  void MoveString(const Node& from, Bytes to) { PutHandleIn(to, TakeHandle(from)); }

 private:
  // Most frames are small, and a few steps of a fixed size clear them faster than a library call.
  static constexpr size_t kClearingStep = 64;

  const Program& program_;
  std::array<uint8_t, kEvalFrameSize + kPlaceSize + kClearingStep> temporaries_;
};

// external_call.cpp: runs a program whose value goes nowhere, as its frame would, when the program
// is nothing but a call of a built-in that reads its arguments where they lie: constants, and
// variables that hold no String. False, with nothing done, where only the nodes can run it.
bool CallWithoutFrame(const Node& root);

}  // namespace parlotte::exec
