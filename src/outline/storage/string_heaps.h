// Where strings are kept. Only strings.cpp looks inside.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "outline/storage/records.h"

namespace parlotte::store {

class Outline;

// A string of heaps 12 to 31. These are never saved, so they need no image.
struct RunString {
  ByteVector bytes = {};
  int references = 0;
  bool isLive = false;
};

// Where a string of heaps 0 to 11 was last found. It holds while nothing in the outlines changes.
struct StoredLookup {
  uint32_t handle = 0;
  uint64_t changeCount = 0;
  const Outline* outline = nullptr;
  Bytes bytes;
};

struct StringHeaps {
  static constexpr size_t kLookupCount = 64;

  std::vector<RunString> run;
  std::vector<uint32_t> freeRun;  // Indexes of dead strings.

  // Heaps 0 to 11 are segments of an outline, or else a compile has them to itself.
  Outline* storedIn = nullptr;
  std::optional<std::array<ByteVector, OutlineBlock::kStringSegmentCount>> detached;
  size_t nextDetached = 0;

  // Code reads its literals again and again, and searching their heaps costs more than the rest.
  std::array<StoredLookup, kLookupCount> lookups = {};

  int emptyReferences = 0;
  uint8_t emptyText = 0;
};

}  // namespace parlotte::store
