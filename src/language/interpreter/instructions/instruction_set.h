// What the interpreter knows of each opcode. The handlers are grouped by family, a file each.
#pragma once

#include <array>

#include "base/words.h"
#include "language/interpreter/program.h"

namespace parlotte::exec {

enum class Operands : uint8_t {
  kComputedFirst,  // all of them, in order, before the handler is called
  kRunByHandler,
};

struct Instruction {
  Handler handler = nullptr;
  uint8_t operandCount = 0;  // the least, not counting those that the type byte calls for
  Operands operands = Operands::kComputedFirst;
  // Works out, when the node is linked, what the handler would otherwise find each time it runs.
  void (*prepare)(Node& node) = nullptr;
};

class InstructionSet {
 public:
  Instruction& operator[](Opcode opcode) { return instructions_.at(Raw(opcode)); }
  const Instruction& operator[](Opcode opcode) const { return instructions_.at(Raw(opcode)); }

 private:
  std::array<Instruction, kOpcodeCount> instructions_;
};

void DefineOperators(InstructionSet& set);
void DefineVariableAccess(InstructionSet& set);
void DefineElementAccess(InstructionSet& set);
void DefineWindowAccess(InstructionSet& set);
void DefineBaseSwitches(InstructionSet& set);
void DefineFunctionCalls(InstructionSet& set);
void DefineExternalCalls(InstructionSet& set);

// Throws DamagedData for an opcode that has no meaning.
const Instruction& InstructionOf(Opcode opcode);

// How many operands the node's handler reads.
size_t OperandsNeeded(const Node& node);

// Whether the operand at that index is the copy-back of a call's argument, which may be absent.
constexpr bool IsCopyBack(Opcode opcode, size_t index) {
  const bool isCall = opcode == Opcode::kCallExternal || opcode == Opcode::kCallFunction;
  return isCall && index > 0 && index % 2 == 0;
}

// Whether the node leaves a reference to a string in its place. A call does too, but the record
// above it takes that over at once.
bool YieldsString(const Node& node);

// The operands of a call node.
inline size_t ArgumentCount(const Node& call) { return call.operands.size() / 2; }
inline const Node& Argument(const Node& call, size_t index) { return call[2 * index + 1]; }
// Null for an argument that has none.
inline const Node* CopyBackOf(const Node& call, size_t index) {
  return call.operands[2 * index + 2];
}

inline VariableKind KindOfVariable(const Node& node) {
  return static_cast<VariableKind>(node.typeByte & kTypeByteKindMask);
}

// variable_access.cpp: the place of the variable that a read or store node names, when it is not
// a local at a fixed place (transfer.h has PlaceOfVariable for any).
Bytes FindPlace(const Node& node, const Frame& frame, size_t size);

// Reading a literal or a variable computes nothing, so a node whose operands are all such can read
// them itself, when it runs: no code can run in between.
inline bool IsPlainRead(const Node& operand) {
  return operand.isLeaf() || (operand.opcode >= Opcode::kReadDate &&
                              operand.opcode <= Opcode::kReadLong && operand.computed.empty());
}

// Locals and globals outlive any statement of the code that names them, so their strings can be
// lent without a reference while no code runs.
inline bool IsLendableString(const Node& operand) {
  const VariableKind kind = KindOfVariable(operand);
  return operand.opcode == Opcode::kReadString && operand.computed.empty() &&
         (kind == VariableKind::kLocal || kind == VariableKind::kGlobal);
}

// operators.cpp: lets a store of a join build the string in the variable's own, when it can.
void PrepareStoreOfJoin(Node& store);

// Whether the first operand of a variable's node gives the window or address that holds it.
constexpr bool HasHolderOperand(VariableKind kind) {
  return kind == VariableKind::kWindow || kind == VariableKind::kAddress ||
         kind == VariableKind::kChildObject;
}

inline WindowContainer ContainerOfWindow(const Node& node) {
  return static_cast<WindowContainer>(node.typeByte & kWindowContainerMask);
}

inline ScopeSwitch KindOfSwitch(const Node& node) {
  return static_cast<ScopeSwitch>(node.typeByte & kTypeByteKindMask);
}

constexpr bool HasWindowOperand(ScopeSwitch kind) {
  return kind == ScopeSwitch::kChildWindow || kind == ScopeSwitch::kWindow ||
         kind == ScopeSwitch::kWindowClassPart;
}

}  // namespace parlotte::exec
