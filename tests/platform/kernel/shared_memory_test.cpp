// Global atoms and global memory blocks, as DDE partners share them.
#include <gtest/gtest.h>

#include "platform/kernel/atoms.h"
#include "platform/kernel/global_memory.h"

namespace parlotte {
namespace {

TEST(GlobalAtoms, AreCountedAndFoundWithoutRegardToCase) {
  const ATOM atom = GlobalAddAtom("Orders");
  ASSERT_GE(atom, 0xC000);
  // Adds a second use to the same atom; the name keeps the spelling of the first.
  EXPECT_EQ(GlobalAddAtom("ORDERS"), atom);
  EXPECT_EQ(GlobalFindAtom("orders"), atom);
  EXPECT_EQ(GlobalGetAtomName(atom), "Orders");
  // Zero means success, and the atom itself means failure, as the calls with a stale and an
  // unknown atom show further down.
  EXPECT_EQ(GlobalDeleteAtom(atom), ATOM{});
  EXPECT_EQ(GlobalFindAtom("Orders"), atom);  // Its second user still has it.
  EXPECT_EQ(GlobalDeleteAtom(atom), ATOM{});
  EXPECT_EQ(GlobalFindAtom("Orders"), ATOM{});
  EXPECT_EQ(GlobalGetAtomName(atom), "");
  EXPECT_EQ(GlobalDeleteAtom(atom), atom);
  EXPECT_NE(GlobalAddAtom("Orders"), atom);  // A stale atom is not soon given out again.
  EXPECT_EQ(GlobalAddAtom(""), ATOM{});
  // A name can have 255 characters at most.
  EXPECT_EQ(GlobalAddAtom(std::string(256, 'x')), ATOM{});
  EXPECT_EQ(GlobalDeleteAtom(ATOM{12}), ATOM{12});
}

TEST(GlobalMemory, LockedBlocksStayPutAndFreedOnesAreGone) {
  // A block of size zero has a valid handle but no memory until it is given a size.
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 0);
  ASSERT_TRUE(block);
  EXPECT_FALSE(GlobalLock(block));  // Nothing to lock yet.
  ASSERT_EQ(GlobalReAlloc(block, 4, GMEM_MOVEABLE), block);
  {
    const LockedBlock locked(block);
    ASSERT_TRUE(locked);
    locked.bytes().SetU32(0, 0x12345678);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1);
    // While `locked` holds its lock, the block can neither grow nor be freed; GlobalFree tells so
    // by returning the handle.
    EXPECT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), HGLOBAL{});
    EXPECT_EQ(GlobalFree(block), block);
  }
  EXPECT_EQ(GlobalFlags(block), 0);
  ASSERT_EQ(GlobalReAlloc(block, 6, GMEM_MOVEABLE), block);
  EXPECT_EQ(GlobalSize(block), 6u);
  const LockedBlock grown(block);
  EXPECT_EQ(grown.bytes().U32(0), 0x12345678u);
  // The two bytes gained by growing from 4 to 6 read as zero, and the first four keep their value.
  EXPECT_EQ(grown.bytes().U16(4), 0);
  // False means that no lock is left: this gives up the one that `grown` took, so that the block
  // can be freed below.
  EXPECT_FALSE(GlobalUnlock(block));

  EXPECT_EQ(GlobalFree(block), HGLOBAL{});
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_FALSE(GlobalLock(block));
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kLargestGlobalBlock + 1), HGLOBAL{});
}

}  // namespace
}  // namespace parlotte
