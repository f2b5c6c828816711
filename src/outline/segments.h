// Plain segments of the current outline: blocks of bytes that are saved and paged with it.
#pragma once

#include <cstddef>

#include "base/bytes.h"
#include "outline/handles.h"

namespace parlotte {

// A segment with that many zero bytes of data; kNone when the outline can take no more.
SegmentId OutSegCreatePlain(size_t dataSize);

// The data, which stays where it is until the segment is freed. Empty for a segment not in use.
Bytes OutSegData(SegmentId segment);

void OutSegFree(SegmentId segment);

// The stored symbol table has a segment for each bucket that is not empty.
inline constexpr size_t kSymbolSegmentCount = 47;
SegmentId OutSymbolSegment(size_t bucket);
void OutSetSymbolSegment(size_t bucket, SegmentId segment);

}  // namespace parlotte
