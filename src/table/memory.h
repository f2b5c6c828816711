// The table's global blocks. They come from the owner's allocation hooks where it has set them,
// else from the system; a block that cannot be had is told to the owner as TBN_OutOfMemory.
#pragma once

#include <cstdint>

#include "table/model/instance.h"

namespace parlotte::table {

TableBlock TblGlobalAlloc(TableInstance& table, uint32_t size);
// The block keeps its size and contents when it cannot grow.
bool TblGlobalReAlloc(TableInstance& table, TableBlock& block, uint32_t size);

// The header and row entries of a new row store; the old store's blocks are freed first. False,
// with none kept, when memory is short.
bool TblAllocateRowStore(TableInstance& table);
// Room in the pane's gap list for one more run of missing row numbers.
bool TblReserveGap(TableInstance& table, TablePane pane);
void TblFreeGaps(TableInstance& table);

}  // namespace parlotte::table
