/*
 * Keeps the views that far addresses resolve to, under numbers drawn from a shared pool.
 */
#include "base/far_ptr.h"

namespace parlotte {

BlockId BlockTable::Add(Bytes bytes) {
  const uint16_t number = numbers_.Take();
  if (number == 0) return BlockId::kNone;
  if (number >= blocks_.size()) blocks_.resize(number + size_t{1});
  blocks_[number] = bytes;
  return BlockId{number};
}

void BlockTable::Update(BlockId block, Bytes bytes) {
  if (IsLive(block)) blocks_[Raw(block)] = bytes;
}

void BlockTable::Remove(BlockId block) {
  if (!IsLive(block)) return;
  // Old addresses to this block stop resolving until Add gives its number out again.
  blocks_[Raw(block)].reset();
  numbers_.GiveBack(Raw(block));
}

}  // namespace parlotte
