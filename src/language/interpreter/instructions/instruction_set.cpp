/*
 * Builds a single table of instructions, indexed by opcode, from what each family's Define
 * function enters, and answers questions about a node from it. The operands a node needs are the
 * table's fixed least plus those its type byte calls for. An entry without a handler stands for an
 * opcode with no meaning, so a lookup ends as damaged data before a null handler could be called.
 */
#include "language/interpreter/instructions/instruction_set.h"

#include <bit>

namespace parlotte::exec {
namespace {

using enum Opcode;

void DoNothing(const Node&, Frame&) {}

InstructionSet MakeInstructionSet() {
  InstructionSet set;
  set[kLeaf] = {DoNothing};
  set[kSharedValue] = {DoNothing};
  DefineOperators(set);
  DefineVariableAccess(set);
  DefineElementAccess(set);
  DefineWindowAccess(set);
  DefineBaseSwitches(set);
  DefineFunctionCalls(set);
  DefineExternalCalls(set);
  return set;
}

bool IsBetween(Opcode opcode, Opcode first, Opcode last) {
  return opcode >= first && opcode <= last;
}

size_t CountFlags(uint8_t typeByte, unsigned flags) { return std::popcount(typeByte & flags); }

// Counts what comes on top of the table's operandCount. A kStoreString to a window's variable at
// an offset gets 1 for the window and 1 for the offset here, so with the stored value it needs 3.
size_t OperandsOfTypeByte(const Node& node) {
  const Opcode opcode = node.opcode;
  if (IsBetween(opcode, kReadDate, kStoreString) ||
      IsBetween(opcode, kMakeObjectReference, kReadObjectReference)) {
    return HasHolderOperand(KindOfVariable(node)) + CountFlags(node.typeByte, kVariableOffsetFlag);
  }
  if (IsBetween(opcode, kReadFieldNumber, kSetScrollPosition) ||
      IsBetween(opcode, kReadCheck, kChildWindow)) {
    if (ContainerOfWindow(node) == WindowContainer::kCurrentItem) return 0;
    return ContainerOfWindow(node) == WindowContainer::kOperand ? 2 : 1;
  }
  switch (opcode) {
    case kSwitchScope:
      return HasWindowOperand(KindOfSwitch(node)) +
             CountFlags(node.typeByte,
                        kSwitchObjectOffsetFlag | kSwitchItemFlag | kSwitchClassOffsetFlag);
    case kLateBound: return node.typeByte == kLateBoundThroughWindow ? 2 : 0;
    case kElementMember: return node.typeByte & kMemberReadFlag ? 0 : 1;
    case kCallExternal:
    // The division in ArgumentCount rounds down, so five operands make 2 arguments and give 4
    // here: the operand at index 0 is left out.
    case kCallFunction: return 2 * ArgumentCount(node);
    default: return 0;
  }
}

}  // namespace

const Instruction& InstructionOf(Opcode opcode) {
  static const InstructionSet set = MakeInstructionSet();
  // The range is tested first, because the table's at() would throw std::out_of_range for a larger
  // opcode instead.
  if (Raw(opcode) >= kOpcodeCount || !set[opcode].handler) ThrowDamagedData();
  return set[opcode];
}

size_t OperandsNeeded(const Node& node) {
  return InstructionOf(node.opcode).operandCount + OperandsOfTypeByte(node);
}

bool YieldsString(const Node& node) {
  switch (node.opcode) {
    case kConcatenate:
    case kReadString:
    case kReadStringElement:
    case kReadFieldString:
    case kResultString:
    case kCopyString: return true;
    case kElementMember:
      return (node.typeByte & kMemberReadFlag) &&
             TypeByteClass(node.typeByte) == ValueClass::kString;
    default: return IsBetween(node.opcode, kReceiveHString, kReceiveBuffer);
  }
}

}  // namespace parlotte::exec
