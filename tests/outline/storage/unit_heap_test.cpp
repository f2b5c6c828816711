/*
 * Tests a heap that lies inside a segment image, with a record area that grows upward and blocks
 * of variable size. The heap works on the byte vector it is given and enlarges it when needed, so
 * the tests read header fields straight from the bytes and watch the image's size. Places are
 * counted in units, and the image is divided into tiles that a record does not cross.
 */
#include "outline/storage/unit_heap.h"

#include <gtest/gtest.h>

namespace parlotte::store {
namespace {

constexpr size_t kFreeListHead = 12;

const UnitHeap::Evacuator kNothingToMove = [](size_t) {};

TEST(UnitHeap, StartsSmallestWithTheEndMarkerAfterItsHeader) {
  // Requests of 1 and 21 bytes both end at the smallest image of 20, and the huge one below is
  // held to kMaxSegmentSize.
  for (const size_t size : {size_t{1}, size_t{20}, size_t{21}}) {
    ByteVector image = UnitHeap::Create(4, size);
    ASSERT_EQ(image.size(), 20u) << size;
    const ConstBytes bytes(image);
    EXPECT_EQ(bytes.U16(8), 4);   // Record area end.
    EXPECT_EQ(bytes.U16(10), 4);  // Block area start.
    EXPECT_EQ(bytes.U16(kFreeListHead), 0);
    EXPECT_EQ(bytes.U16(16), 0);
    EXPECT_EQ(bytes.U16(18), 0x7F83);
  }
  EXPECT_EQ(UnitHeap::Create(4, 1 << 20).size(), kMaxSegmentSize);
}

TEST(UnitHeap, GivesABlockOfNoBytesNoRoomAndFreesNothingForIt) {
  ByteVector image = UnitHeap::Create(4, 256);
  UnitHeap heap(image);
  heap.Allocate(10);
  const ByteVector before = image;
  EXPECT_EQ(heap.Allocate(0), kEmptyBlock);
  heap.Free(kEmptyBlock);
  heap.Free(0);
  EXPECT_EQ(image, before);
}

TEST(UnitHeap, StartsARecordThatWouldCrossATileAfterTheTileHeader) {
  ByteVector image = UnitHeap::Create(4, 70000);
  UnitHeap heap(image);
  Unit last = 0;
  for (Unit record = heap.Bump(5, kNothingToMove); record && record < kTileUnits;
       record = heap.Bump(5, kNothingToMove)) {
    last = record;
  }
  // The last record of five units ends exactly where the tile does. The next one starts after the
  // one-unit header of the second tile, so the record area ends at kTileUnits + 1 + 5.
  EXPECT_EQ(last, kTileUnits - 5);
  EXPECT_EQ(heap.recordAreaEnd(), kTileUnits + 1 + 5);
  EXPECT_EQ(ConstBytes(image).U16(kTileUnits * kUnitSize + 2), 1);  // The tile's index.
}

TEST(UnitHeap, ListsAFreedBlockOnlyBelowTheHeadAndFindsTheOthersLater) {
  ByteVector image = UnitHeap::Create(4, 256);
  UnitHeap heap(image);
  const Unit first = heap.Allocate(16);
  const Unit second = heap.Allocate(16);
  const Unit third = heap.Allocate(16);
  const Unit rest = ConstBytes(image).U16(kFreeListHead);
  // The second block becomes the head of the list. The third lies above it and is not linked; the
  // first lies below it and becomes the new head.
  heap.Free(second);
  heap.Free(third);
  EXPECT_EQ(ConstBytes(image).U16(kFreeListHead), second);
  heap.Free(first);
  EXPECT_EQ(ConstBytes(image).U16(kFreeListHead), first);

  EXPECT_EQ(heap.Allocate(16), first);
  EXPECT_EQ(heap.Allocate(16), second);
  EXPECT_EQ(heap.Allocate(16), rest);
  // The unlisted block is found when the list runs dry, before the heap grows.
  const size_t size = image.size();
  Unit block = 0;
  // The loop also ends when the image grows, so a heap that grew before it searched would fail the
  // test.
  do {
    block = heap.Allocate(16);
  } while (block != third && image.size() == size);
  EXPECT_EQ(block, third);
  EXPECT_EQ(image.size(), size);
}

TEST(UnitHeap, SplitsABlockThatShrinksAndMovesOneThatGrows) {
  ByteVector image = UnitHeap::Create(4, 256);
  UnitHeap heap(image);
  const Unit block = heap.Allocate(30);
  heap.Data(block).Put(0, AsBytes("abcdefghij"));
  EXPECT_EQ(heap.Reallocate(block, 6), block);
  EXPECT_EQ(heap.Data(block).size(), 6u);
  EXPECT_EQ(heap.Data(block).Chars(), "abcdef");
  const Unit rest = heap.Allocate(20);
  EXPECT_EQ(rest, block + 2);  // The freed part, which lies first.

  // The block allocated from the freed part now lies right behind this one, which therefore has to
  // move to grow.
  const Unit grown = heap.Reallocate(block, 100);
  EXPECT_NE(grown, block);
  // The byte after the six that were kept reads as zero, not as the g written earlier.
  EXPECT_EQ(heap.Data(grown).First(7).Chars(), std::string_view("abcdef\0", 7));
}

TEST(UnitHeap, RefusesToGrowBeyondFourTiles) {
  ByteVector image = UnitHeap::Create(4, 256);
  UnitHeap heap(image);
  size_t blocks = 0;
  while (heap.Allocate(1000)) ++blocks;
  EXPECT_EQ(image.size(), kMaxSegmentSize);
  // Each of the four tiles takes 65 blocks of 1000 bytes, 260 in all.
  EXPECT_EQ(blocks, 4 * 65u);
  EXPECT_TRUE(heap.Allocate(100));  // The ends of the tiles still take small blocks.
  EXPECT_EQ(heap.Bump(5, kNothingToMove), 0);
  EXPECT_EQ(heap.CheckedBlocks().size(), blocks + 1);
}

}  // namespace
}  // namespace parlotte::store
