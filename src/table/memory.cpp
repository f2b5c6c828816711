#include "table/memory.h"

namespace parlotte::table {
namespace {

constexpr uint16_t kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;
// Owner, counts and mode, three gap lists, the limits, 40 heap selectors, the temporary row, three
// entry blocks with their places and capacities, and the part selection.
constexpr uint32_t kRowStoreHeaderSize = 150;
constexpr uint32_t kRowEntrySize = 8;
// A gap list starts at this size and grows by it.
constexpr uint32_t kGapBlockStep = 100;
constexpr uint32_t kGapEntrySize = 4;

size_t PaneIndex(TablePane pane) { return pane == TablePane::kSplit; }

}  // namespace

TableBlock TblGlobalAlloc(TableInstance& table, uint32_t size) {
  const HGLOBAL handle = table.hooks.globalAlloc ? table.hooks.globalAlloc(kBlockFlags, size)
                                                 : GlobalAlloc(kBlockFlags, size);
  if (handle == HGLOBAL{}) {
    TblNotifyParent(table, TBN_OutOfMemory);
    return {};
  }
  return {handle, size};
}

bool TblGlobalReAlloc(TableInstance& table, TableBlock& block, uint32_t size) {
  const HGLOBAL handle = table.hooks.globalReAlloc
                             ? table.hooks.globalReAlloc(block.handle(), size, kBlockFlags)
                             : GlobalReAlloc(block.handle(), size, kBlockFlags);
  if (handle == HGLOBAL{}) {
    TblNotifyParent(table, TBN_OutOfMemory);
    return false;
  }
  block.Replace(handle, size);
  return true;
}

bool TblAllocateRowStore(TableInstance& table) {
  table.storeBlocks = {};
  RowStoreBlocks blocks;
  const uint32_t entries = static_cast<uint32_t>(table.rows.limit()) * kRowEntrySize;
  blocks.header = TblGlobalAlloc(table, kRowStoreHeaderSize);
  if (!blocks.header) return false;
  for (TableBlock& pane : blocks.entries) {
    pane = TblGlobalAlloc(table, entries);
    if (!pane) return false;
  }
  table.storeBlocks = std::move(blocks);
  return true;
}

bool TblReserveGap(TableInstance& table, TablePane pane) {
  TableBlock& gaps = table.storeBlocks.gaps[PaneIndex(pane)];
  const uint32_t needed = static_cast<uint32_t>(table.rows.GapCount(pane) + 1) * kGapEntrySize;
  if (!gaps) {
    gaps = TblGlobalAlloc(table, kGapBlockStep);
    return static_cast<bool>(gaps);
  }
  return needed <= gaps.size() || TblGlobalReAlloc(table, gaps, gaps.size() + kGapBlockStep);
}

void TblFreeGaps(TableInstance& table) {
  for (TableBlock& gaps : table.storeBlocks.gaps) gaps = {};
}

}  // namespace parlotte::table
