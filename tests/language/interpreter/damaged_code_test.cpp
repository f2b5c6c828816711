// Code blocks as a damaged file may hold them.
#include <gmock/gmock.h>

#include "harness/language/vex_app.h"
#include "language/compiler/text_compiler.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/evaluator.h"
#include "language/model/code_block.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

// A block whose root is the first of these records.
ByteVector BlockOf(const ByteVector& records, uint16_t frameSize = 26) {
  // These are the header fields of a compiled block: a zero byte, the root offset, the size of the
  // whole block and the frame size. The root offset equals the header size, so the first record is
  // the root.
  ByteVector block{0};
  AppendU16(block, CodeBlock::kHeaderSize);
  AppendU16(block, CodeBlock::kHeaderSize + records.size());
  AppendU16(block, frameSize);
  AppendBytes(block, records);
  return block;
}

// Additions that each take the next record as both operands.
ByteVector DoublingChain(size_t length) {
  ByteVector records;
  for (size_t i = 0; i < length; ++i) {
    AppendBytes(records, ByteVector{0, 0, Raw(Opcode::kAdd), 0, 2});
    // The first operand is whatever follows the record, and this offset names the same place as
    // the second operand. The first addition is at 7 and takes 7 bytes, so it stores 14.
    AppendU16(records, CodeBlock::kHeaderSize + records.size() + 2);
  }
  AppendBytes(records, ByteVector{0, 0, 0});
  return records;
}

class DamagedCode : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.Run()) << app_.errors(); }

  // A damaged block leaves a halt behind, which has to be cleared before the next one can run.
  // Taking the boxes also empties them, so each result belongs to one block only.
  std::string BoxesFromRunning(ConstBytes block) {
    ExecClearHalt();
    ExcCatch([&] { LoadedCode(block).Evaluate(); });
    return app_.TakeBoxes();
  }

  VexApp app_{R"(
    Variables
      Number: n
      String: s[3]
    Internal Functions
      Function: Tag
        Returns
          String:
        Parameters
          Receive Number: count
          String: text
        Actions
          Set count = count + 1
          Return text || '!'
  )"};
};

TEST_F(DamagedCode, IsReportedBeforeItRuns) {
  // Apart from the first, each block has a sound header, so the fault lies in what its name says.
  // For "its own operand" the second offset is 7, the root itself. The last block has only 283
  // bytes of records, but walking it as a tree would take about 2^40 steps.
  const std::pair<const char*, ByteVector> cases[] = {
      {"no header", {0, 7, 0}},
      {"opcode 148", BlockOf({0, 0, 148, 0, 0})},
      {"opcode 164", BlockOf({0, 0, 164, 0, 0})},
      {"too few operands", BlockOf({0, 0, 1, 0, 1, 0, 0, 0})},
      {"absent operand", BlockOf({0, 0, 1, 0, 2, 0, 0, 0, 0, 0})},
      {"its own operand", BlockOf({0, 0, 1, 0, 2, 7, 0, 0, 0, 0})},
      {"result beyond the frame", BlockOf({99, 0, 8, 0, 1, 0, 0, 0})},
      {"literal beyond the block", BlockOf({0, 1, 0})},
      {"frame too large", BlockOf({0, 0, 0}, 1120)},
      {"a tree of 2^40 nodes", BlockOf(DoublingChain(40))},
  };
  for (const auto& [name, block] : cases) {
    EXPECT_THAT(BoxesFromRunning(block), HasSubstr("is damaged")) << name;
    EXPECT_TRUE(ExecStopRequested()) << name;
  }
  // A short chain runs without a box, so sharing an operand is allowed and only the size of the
  // tree is refused.
  EXPECT_EQ(BoxesFromRunning(BlockOf(DoublingChain(4))), "");
}

TEST_F(DamagedCode, CannotReachBeyondAVariableBlock) {
  const auto readNumber = [](uint8_t kind) {
    // The literal record at 12 points to byte 15, where the words 0xFFF0 and 0x1234 stand. The
    // first is an offset far beyond any variable of this small program.
    return BlockOf({0, 0, Raw(Opcode::kReadNumber), kind, 1, 15, 0, 0, 0xF0, 0xFF, 0x34, 0x12});
  };
  for (const auto kind : {VariableKind::kLocal, VariableKind::kGlobal, VariableKind::kForm}) {
    EXPECT_THAT(BoxesFromRunning(readNumber(Raw(kind) | kVariableOffsetFlag)),
                HasSubstr("does not belong to the window handle"));
  }
  EXPECT_THAT(BoxesFromRunning(readNumber(Raw(VariableKind::kAddress))),
              HasSubstr("A Variable reference problem"));
}

TEST_F(DamagedCode, NoChangeOfOneByteCrashes) {
  const auto compiled = CmpCompileText("s[n & 1] = Tag(n, s[0] || 'x')", TextKind::kSet, {});
  ByteVector block = std::get<CompiledText>(compiled).block;
  for (uint8_t& byte : block) {
    // Every value below kOpcodeCount is tried, then every thirteenth. The counter is wider than a
    // byte, which could never reach 256 and end the loop.
    for (size_t value = 0; value < 256; value += value < kOpcodeCount ? 1 : 13) {
      // The old byte returns at the end of each round, so the block differs from the compiled one
      // in a single place. Boxes are not checked, as surviving the run is the whole test.
      const ScopedValue<uint8_t> changed(byte, value);
      BoxesFromRunning(block);
    }
  }
}

}  // namespace
}  // namespace parlotte
