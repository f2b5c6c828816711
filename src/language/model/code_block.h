// The compiled code of one statement or expression, as it is stored with its item.
//
// A block is a header followed by records and literal values. The records form a tree in prefix
// order, and every offset counts from the start of the block, so a block can lie anywhere.
#pragma once

#include "base/bytes.h"
#include "language/model/opcode.h"

namespace parlotte {

// The temporaries of a block take fewer bytes than this.
inline constexpr size_t kEvalFrameSize = 1120;

// One node of the tree. A leaf is only a result offset and opcode 0.
class InstrRecord {
 public:
  static constexpr size_t kResultOffset = 0;
  static constexpr size_t kOpcode = 2;
  static constexpr size_t kTypeByte = 3;
  static constexpr size_t kOperandCount = 4;
  static constexpr size_t kOperandOffsets = 5;  // of the second and later operands
  static constexpr size_t kLeafSize = 3;

  static constexpr size_t SizeFor(size_t operandCount) {
    return kOperandOffsets + (operandCount > 0 ? 2 * (operandCount - 1) : 0);
  }

  InstrRecord(ConstBytes block, size_t offset) : bytes_(block.From(offset)), offset_(offset) {}

  Opcode opcode() const { return Opcode{bytes_.U8(kOpcode)}; }
  bool isLeaf() const { return opcode() == Opcode::kLeaf; }

  // Where the value lies: in the block for a leaf, among the temporaries otherwise.
  uint16_t resultOffset() const { return bytes_.U16(kResultOffset); }

  uint8_t typeByte() const { return isLeaf() ? 0 : bytes_.U8(kTypeByte); }
  size_t operandCount() const { return isLeaf() ? 0 : bytes_.U8(kOperandCount); }

  // The offset of an operand's record, or 0 for an absent one. The first follows this record.
  size_t operandOffset(size_t index) const {
    if (index == 0) return offset_ + SizeFor(operandCount());
    return bytes_.U16(kOperandOffsets + 2 * (index - 1));
  }

 private:
  ConstBytes bytes_;
  size_t offset_;
};

class CodeBlock {
 public:
  static constexpr size_t kFlags = 0;  // always 0
  static constexpr size_t kRootOffset = 1;
  static constexpr size_t kBlockSize = 3;
  static constexpr size_t kFrameSize = 5;
  static constexpr size_t kHeaderSize = 7;

  explicit CodeBlock(ConstBytes bytes) : bytes_(bytes.First(bytes.U16(kBlockSize))) {}

  ConstBytes bytes() const { return bytes_; }
  uint16_t rootOffset() const { return bytes_.U16(kRootOffset); }
  uint16_t frameSize() const { return bytes_.U16(kFrameSize); }

  InstrRecord RecordAt(size_t offset) const { return {bytes_, offset}; }
  InstrRecord root() const { return RecordAt(rootOffset()); }

 private:
  ConstBytes bytes_;
};

}  // namespace parlotte
