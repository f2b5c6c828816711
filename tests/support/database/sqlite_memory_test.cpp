#include "support/database/sqlite_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <ranges>
#include <thread>
#include <vector>

namespace parlotte {
namespace {

TEST(SqliteMemory, GivesRoomForWhatIsAskedAndKeepsItThroughAResize) {
  constexpr int kSizes[] = {0, 1, 8, 15, 16, 17, 100, 511, 512, 513, 4000, 70000};
  for (const int size : kSizes) {
    auto* block = static_cast<unsigned char*>(SqliteMemoryTake(size));
    ASSERT_NE(block, nullptr) << size;
    EXPECT_GE(SqliteMemoryRoom(block), size) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 8, 0u) << size;
    const int room = SqliteMemoryRoom(block);
    std::iota(block, block + room, static_cast<unsigned char>(size));
    std::vector<unsigned char> before(block, block + room);
    for (const int larger : {room, room + 1, 3 * room + 700}) {
      block = static_cast<unsigned char*>(SqliteMemoryResize(block, larger));
      ASSERT_NE(block, nullptr) << size << " to " << larger;
      EXPECT_GE(SqliteMemoryRoom(block), larger);
      EXPECT_EQ(std::memcmp(block, before.data(), before.size()), 0) << size << " to " << larger;
    }
    SqliteMemoryGive(block);
  }
  SqliteMemoryGive(nullptr);
  EXPECT_EQ(SqliteMemoryRoom(nullptr), 0);
}

// A block given back serves the next of its size on that thread; one given back on a thread
// that then ends goes back with the thread's lists.
TEST(SqliteMemory, ServesAGivenBackBlockAgainOnlyForItsOwnSize) {
  void* small = SqliteMemoryTake(40);
  SqliteMemoryGive(small);
  void* other = SqliteMemoryTake(200);
  EXPECT_NE(other, small);
  EXPECT_EQ(SqliteMemoryTake(33), small);
  SqliteMemoryGive(other);
  SqliteMemoryGive(small);

  std::vector<void*> blocks(200);
  for (void*& block : blocks) block = SqliteMemoryTake(64);
  std::thread([&] {
    for (void* block : blocks) SqliteMemoryGive(block);
  }).join();
}

// Large blocks, such as the pages of a connection's cache, are shared: those that one thread gives
// back serve the next of their room on another, the last given first.
TEST(SqliteMemory, ServesGivenBackLargeBlocksAgainOnAnyThread) {
  constexpr int kPageBlock = 6000;
  std::vector<void*> pages(4);
  for (void*& page : pages) page = SqliteMemoryTake(kPageBlock);
  std::thread([&] {
    for (void* page : pages) SqliteMemoryGive(page);
  }).join();
  void* other = SqliteMemoryTake(kPageBlock + 8);
  std::vector<void*> again(pages.size());
  std::thread([&] {
    for (void*& page : again) page = SqliteMemoryTake(kPageBlock);
  }).join();
  EXPECT_TRUE(std::ranges::equal(again, std::views::reverse(pages)));
  EXPECT_EQ(std::ranges::count(again, other), 0);
  for (void* page : again) SqliteMemoryGive(page);
  SqliteMemoryGive(other);
}

}  // namespace
}  // namespace parlotte
