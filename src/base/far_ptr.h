// Addresses that fit a stored 4-byte place: a block number and an offset, checked when used.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/handle_table.h"
#include "base/words.h"

namespace parlotte {

enum class BlockId : uint16_t { kNone = 0 };

struct FarPtr {
  BlockId block = BlockId::kNone;
  uint16_t offset = 0;

  static constexpr FarPtr Unpack(uint32_t packed) {
    return {BlockId{HighWord(packed)}, LowWord(packed)};
  }
  constexpr uint32_t Pack() const { return MakeLong(offset, Raw(block)); }

  constexpr explicit operator bool() const { return block != BlockId::kNone; }
  constexpr bool operator==(const FarPtr&) const = default;

  // Moves within the block; the offset wraps at 16 bits.
  constexpr FarPtr operator+(int distance) const {
    return {block, static_cast<uint16_t>(offset + distance)};
  }
};

// The blocks that far addresses can name. It does not own their bytes.
class BlockTable {
 public:
  // Answers kNone when the table is full.
  BlockId Add(Bytes bytes);

  // Follows a block whose bytes have moved or grown.
  void Update(BlockId block, Bytes bytes);

  void Remove(BlockId block);

  bool IsLive(BlockId block) const { return Raw(block) < blocks_.size() && blocks_[Raw(block)]; }

  // The bytes at an address; nothing if its block is gone or too short.
  std::optional<Bytes> Resolve(FarPtr address, size_t size) const {
    if (!IsLive(address.block)) return std::nullopt;
    const Bytes bytes = *blocks_[Raw(address.block)];
    if (!bytes.Holds(address.offset, size)) return std::nullopt;
    return Bytes(bytes.data() + address.offset, size);
  }

 private:
  HandleNumbers numbers_;
  std::vector<std::optional<Bytes>> blocks_;
};

}  // namespace parlotte
