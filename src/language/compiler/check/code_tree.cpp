#include "language/compiler/check/code_tree.h"

#include <limits>
#include <unordered_map>

#include "base/words.h"
#include "language/compiler/compile_error.h"
#include "language/model/code_block.h"

namespace parlotte::compiler {
namespace {

constexpr size_t kLargestBlock = 32000;

// Writes records in prefix order, so that each is followed by its first operand.
class BlockWriter {
 public:
  ByteVector Write(const Code& root) && {
    Reserve(CodeBlock::kHeaderSize);
    SetWord(CodeBlock::kRootOffset, Emit(root));
    SetWord(CodeBlock::kBlockSize, block_.size());
    SetWord(CodeBlock::kFrameSize, frameSize_);
    return std::move(block_);
  }

 private:
  size_t Emit(const Code& code) { return code.isLeaf() ? EmitLeaf(code) : EmitInstruction(code); }

  size_t EmitLeaf(const Code& leaf) {
    const size_t record = Reserve(InstrRecord::kLeafSize);
    auto [place, isNew] = places_.try_emplace(&leaf);
    if (isNew) {
      place->second = Reserve(leaf.literal.size());
      Bytes(block_).Put(place->second, leaf.literal);
    }
    SetWord(record + InstrRecord::kResultOffset, place->second);
    return record;
  }

  size_t EmitInstruction(const Code& code) {
    const size_t count = code.operands.size();
    if (count > std::numeric_limits<uint8_t>::max()) FailTooComplex();
    const size_t record = Reserve(InstrRecord::SizeFor(count));
    SetWord(record + InstrRecord::kResultOffset,
            Temporary(code.sharedWith ? *code.sharedWith : code));
    block_[record + InstrRecord::kOpcode] = Raw(code.opcode);
    block_[record + InstrRecord::kTypeByte] = code.typeByte;
    block_[record + InstrRecord::kOperandCount] = static_cast<uint8_t>(count);

    for (size_t index = 0; index < count; ++index) {
      if (!code.operands[index]) continue;
      const size_t operand = Emit(*code.operands[index]);
      if (index > 0) SetWord(record + InstrRecord::SizeFor(index), operand);
    }
    return record;
  }

  size_t Temporary(const Code& code) {
    const auto [place, isNew] = places_.try_emplace(&code, frameSize_);
    if (isNew) frameSize_ += code.valueSize;
    if (frameSize_ >= kEvalFrameSize) FailTooComplex();
    return place->second;
  }

  size_t Reserve(size_t size) {
    const size_t start = block_.size();
    if (start + size > kLargestBlock) FailTooComplex();
    block_.resize(start + size);
    return start;
  }

  void SetWord(size_t offset, size_t value) {
    Bytes(block_).SetU16(offset, static_cast<uint16_t>(value));
  }

  [[noreturn]] static void FailTooComplex() { FailAt(0, StringId::kStatementTooComplex); }

  ByteVector block_;
  size_t frameSize_ = 0;
  std::unordered_map<const Code*, size_t> places_;  // in the block for a leaf, else in the frame
};

}  // namespace

CodePtr Leaf(ByteVector literal) {
  return std::make_shared<Code>(Code{.literal = std::move(literal)});
}

CodePtr WordLeaf(uint16_t value) { return Leaf({LowByte(value), HighByte(value)}); }

CodePtr LongLeaf(uint32_t value) {
  ByteVector literal;
  AppendU32(literal, value);
  return Leaf(std::move(literal));
}

CodePtr ItemLeaf(HITEM item) { return LongLeaf(Raw(item)); }

CodePtr NumberLeaf(const NumberValue& value) { return Leaf(ConstBytes(value.bytes()).ToVector()); }

NumberValue NumberOfLeaf(const Code& leaf) {
  NumberValue value;
  Bytes(value.bytes()).Put(0, leaf.literal);
  return value;
}

CodePtr Instruction(Opcode opcode, size_t valueSize, std::vector<CodePtr> operands,
                    uint8_t typeByte) {
  return std::make_shared<Code>(Code{opcode, typeByte, valueSize, std::move(operands)});
}

CodePtr ValueOfEarlier(const CodePtr& code) {
  if (code->isLeaf() || code->sharedWith) return code;
  return std::make_shared<Code>(Code{.opcode = Opcode::kSharedValue, .sharedWith = code});
}

ByteVector CmpFlattenToCode(const Code& root) { return BlockWriter().Write(root); }

}  // namespace parlotte::compiler
