// Checked code as a tree of instructions, and its flattening into a CodeBlock.
#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "language/model/opcode.h"
#include "language/model/value_class.h"
#include "outline/handles.h"
#include "support/numbers/number.h"

namespace parlotte::compiler {

struct Code;
using CodePtr = std::shared_ptr<const Code>;

struct Code {
  bool isLeaf() const { return opcode == Opcode::kLeaf; }

  Opcode opcode = Opcode::kLeaf;
  uint8_t typeByte = 0;
  size_t valueSize = 0;           // of an instruction's place among the temporaries
  std::vector<CodePtr> operands;  // null for an absent one
  ByteVector literal;             // of a leaf
  CodePtr sharedWith;             // of a kSharedValue
};

inline constexpr size_t kWordSize = 2;
inline constexpr size_t kLongSize = 4;

CodePtr Leaf(ByteVector literal);
CodePtr WordLeaf(uint16_t value);
CodePtr LongLeaf(uint32_t value);
CodePtr ItemLeaf(HITEM item);
CodePtr NumberLeaf(const NumberValue& value);

// The value of a leaf that holds a Number.
NumberValue NumberOfLeaf(const Code& leaf);

CodePtr Instruction(Opcode opcode, size_t valueSize, std::vector<CodePtr> operands = {},
                    uint8_t typeByte = 0);

inline CodePtr Instruction(Opcode opcode, ValueClass result, std::vector<CodePtr> operands = {},
                           uint8_t typeByte = 0) {
  return Instruction(opcode, ValueSize(result), std::move(operands), typeByte);
}

// Stands for the value of code that has run earlier in the same statement.
CodePtr ValueOfEarlier(const CodePtr& code);

// Throws CompileError when the code or its temporaries are too large.
ByteVector CmpFlattenToCode(const Code& root);

}  // namespace parlotte::compiler
