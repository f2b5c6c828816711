// Memory for the embedded database library. The library is built without pools of its own, so a
// statement takes small blocks from the system and gives them back on every run; these come from
// lists that each thread keeps of the blocks it was given back. Large blocks, such as the pages of
// a connection's cache, are kept in lists that all threads share.
#pragma once

#include <cstddef>

namespace parlotte {

// Before the library's first use; false once it has been used.
bool UseKeptSqliteMemory();

// The library's own calls, for the tests. A block has room for at least the size asked for.
void* SqliteMemoryTake(int size);
void SqliteMemoryGive(void* block);
void* SqliteMemoryResize(void* block, int size);
int SqliteMemoryRoom(void* block);

}  // namespace parlotte
