#include "support/database/sqlite_memory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace parlotte {
namespace {

// A block's room lies in the 8 bytes before what the library sees, as with the library's own
// system allocator, which keeps its alignment of 8.
using Header = uint64_t;
constexpr size_t kGrain = 16;
constexpr size_t kLargestKept = 512;
constexpr size_t kKinds = kLargestKept / kGrain;
constexpr int kMostKeptOfAKind = 64;
constexpr size_t kLargeAlignment = 8;

struct FreeBlock {
  FreeBlock* next;
};

struct FreeLists {
  std::array<FreeBlock*, kKinds> first{};
  std::array<int, kKinds> count{};
};

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

// Small blocks come in whole grains, so that the blocks of a kind can stand in for each other.
size_t RoomFor(int size) {
  const auto bytes = static_cast<size_t>(std::max(size, 1));
  if (bytes > kLargestKept) return (bytes + kLargeAlignment - 1) & ~(kLargeAlignment - 1);
  return (bytes + kGrain - 1) / kGrain * kGrain;
}

size_t KindOf(size_t room) { return room / kGrain - 1; }

// Plain data, which can be read until the thread is gone; the owner empties the lists first.
thread_local FreeLists* threadLists = nullptr;
thread_local bool threadEnded = false;

struct ListsOwner {
  FreeLists* lists = nullptr;
  ListsOwner() = default;
  ListsOwner(const ListsOwner&) = delete;
  ListsOwner& operator=(const ListsOwner&) = delete;
  ~ListsOwner() {
    threadLists = nullptr;
    threadEnded = true;  // Blocks given back from now on go to the system.
    if (!lists) return;
    for (FreeBlock* block : lists->first) {
      while (block) std::free(HeaderOf(std::exchange(block, block->next)));
    }
    delete lists;
  }
};
thread_local ListsOwner threadOwner;

FreeLists* NewThreadLists() {
  if (!threadEnded) threadLists = threadOwner.lists = new FreeLists;
  return threadLists;
}

// Every block that the library takes or gives asks for them.
inline FreeLists* ThreadLists() { return threadLists ? threadLists : NewThreadLists(); }

// The large blocks that were given back, kept for their room up to a limit and shared by every
// thread. The pages of a database's cache come with each connection and go with it, and the system
// would give them back in fresh memory, each page of which costs a fault when it is first touched:
// more than reading the database's page into it. Larger blocks, and those past the limit, go back
// to the system.
class LargeBlocks {
 public:
  static constexpr size_t kMostRoom = size_t{128} << 10;
  static constexpr size_t kMostBytes = size_t{16} << 20;

  // A block of just that room, or null.
  Header* Take(size_t room) {
    const std::lock_guard lock(mutex_);
    const auto kind = first_.find(room);
    if (kind == first_.end() || !kind->second) return nullptr;
    FreeBlock* block = std::exchange(kind->second, kind->second->next);
    bytes_ -= room;
    return HeaderOf(block);
  }

  // False when the block is not kept.
  bool Give(Header* header) {
    const size_t room = *header;
    if (room > kMostRoom) return false;
    const std::lock_guard lock(mutex_);
    if (bytes_ + room > kMostBytes) return false;
    auto* block = reinterpret_cast<FreeBlock*>(header + 1);
    FreeBlock*& first = first_[room];
    block->next = std::exchange(first, block);
    bytes_ += room;
    return true;
  }

 private:
  std::mutex mutex_;
  std::map<size_t, FreeBlock*> first_;  // of each room
  size_t bytes_ = 0;
};

// Never destroyed, since the library may give back blocks while the program ends.
LargeBlocks& Large() {
  static auto* blocks = new LargeBlocks;
  return *blocks;
}

int Start(void* /*data*/) { return SQLITE_OK; }
void Stop(void* /*data*/) {}
int Roundup(int size) { return static_cast<int>(RoomFor(size)); }

}  // namespace

void* SqliteMemoryTake(int size) {
  const size_t room = RoomFor(size);
  if (room <= kLargestKept) {
    FreeLists* lists = ThreadLists();
    const size_t kind = KindOf(room);
    if (FreeBlock* block = lists ? lists->first[kind] : nullptr) {
      lists->first[kind] = block->next;
      --lists->count[kind];
      return block;
    }
  } else if (Header* kept = Large().Take(room)) {
    return kept + 1;
  }
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + room));
  if (!header) return nullptr;
  *header = room;
  return header + 1;
}

void SqliteMemoryGive(void* block) {
  if (!block) return;
  const size_t room = *HeaderOf(block);
  if (room <= kLargestKept) {
    FreeLists* lists = ThreadLists();
    const size_t kind = KindOf(room);
    if (lists && lists->count[kind] < kMostKeptOfAKind) {
      auto* free = static_cast<FreeBlock*>(block);
      free->next = lists->first[kind];
      lists->first[kind] = free;
      ++lists->count[kind];
      return;
    }
  } else if (Large().Give(HeaderOf(block))) {
    return;
  }
  std::free(HeaderOf(block));
}

void* SqliteMemoryResize(void* block, int size) {
  const size_t room = *HeaderOf(block);
  if (static_cast<size_t>(std::max(size, 1)) <= room) return block;
  void* larger = SqliteMemoryTake(size);
  if (!larger) return nullptr;
  std::memcpy(larger, block, room);
  SqliteMemoryGive(block);
  return larger;
}

int SqliteMemoryRoom(void* block) { return block ? static_cast<int>(*HeaderOf(block)) : 0; }

bool UseKeptSqliteMemory() {
  static const sqlite3_mem_methods kMethods = {
      SqliteMemoryTake,
      SqliteMemoryGive,
      SqliteMemoryResize,
      SqliteMemoryRoom,
      Roundup,
      Start,
      Stop,
      nullptr,
  };
  return sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK;
}

}  // namespace parlotte
